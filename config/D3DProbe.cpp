/*
 * Probes Direct3D 8 on the default adapter. CreateD3DProbe runs Init, which runs CreateDevice: it
 * makes the Direct3D object and builds the list of display sizes, then tries table 0 and, failing
 * that, table 1. For each table row, CheckFormats screens the row before TryCreateDevice attempts
 * a device, and the first device created is kept in m_pDevice. After a success Init reads the
 * adapter ids, and with software vertex processing the adapter rule may set m_bSoftwareVPOk.
 * DestroyD3DProbe frees the probe together with its device, Direct3D object and mode array.
 */
#include "D3DProbe.h"

#include <new>

CD3DProbe* g_pD3DProbe = NULL;

// Rows are tried in order and the first row that passes wins; every row here pairs a 32-bit or
// display-format back buffer with a 24-bit depth and 8-bit stencil buffer.
const D3DFormatPair g_aFormatPairs32[] = {
    {D3DFMT_X8R8G8B8, D3DFMT_D24S8},
    {D3DFMT_A8R8G8B8, D3DFMT_D24S8},
    {D3DFMT_UNKNOWN, D3DFMT_D24S8},
    {D3DFMT_UNKNOWN, D3DFMT_UNKNOWN},
};

// The fallback table uses 16-bit back buffers with 16-bit depth; it is reached only when no row of
// table 0 gives a device.
const D3DFormatPair g_aFormatPairs16[] = {
    {D3DFMT_X1R5G5B5, D3DFMT_D16},
    {D3DFMT_A1R5G5B5, D3DFMT_D16},
    {D3DFMT_R5G6B5, D3DFMT_D16},
    {D3DFMT_UNKNOWN, D3DFMT_D16},
    {D3DFMT_UNKNOWN, D3DFMT_UNKNOWN},
};

namespace {

const UINT kSdkVersion = 220; // D3D_SDK_VERSION of the Direct3D 8.1 headers

// Display sizes offered on the Screen size page: 32-bit modes from 640 x 480 to 2048 x 2048.
const UINT kMinWidth = 640;
// Bounds are inclusive: 640 x 480 and 2048 x 2048 both qualify, while 2560 x 1440 is left out
// because its width exceeds 2048.
const UINT kMaxWidth = 2048;
const UINT kMinHeight = 480;
const UINT kMaxHeight = 2048;

const DWORD kIntelVendorId = 0x8086;
// Intel device ids of the adapter rule; an id must stand in both lists to be refused.
const DWORD kAdapterListA[] = {0x2562, 0x1132, 0x7121, 0x7123, 0x7125, 0x7127, 0x3577, 0x3582};
const DWORD kAdapterListB[] = {0x2582, 0x2782, 0x2572, 0x3582, 0x2562, 0x3577};

template <size_t N>
bool InList(const DWORD (&list)[N], DWORD dwId)
{
    for (DWORD dwEntry : list) {
        if (dwEntry == dwId)
            return true;
    }
    return false;
}

bool IsListedMode(const D3DDISPLAYMODE& mode)
{
    // Only 32-bit modes are listed, so 800 x 600 X8R8G8B8 qualifies but 800 x 600 R5G6B5 does not,
    // even though the device itself may end up in a 16-bit format.
    return mode.Width >= kMinWidth && mode.Width <= kMaxWidth && mode.Height >= kMinHeight &&
           mode.Height <= kMaxHeight &&
           (mode.Format == D3DFMT_X8R8G8B8 || mode.Format == D3DFMT_A8R8G8B8);
}

// Only width and height are compared, so the same size at another refresh rate or in the other
// 32-bit format counts as a duplicate; the first one enumerated is kept.
bool HasSize(const D3DDISPLAYMODE* pModes, UINT nModes, const D3DDISPLAYMODE& mode)
{
    for (UINT i = 0; i < nModes; ++i) {
        if (pModes[i].Width == mode.Width && pModes[i].Height == mode.Height)
            return true;
    }
    return false;
}

// Software vertex processing is accepted on Intel adapters except the three ids that
// stand in both lists.
void ApplyAdapterRule(CD3DProbe* pProbe)
{
    const D3DADAPTER_IDENTIFIER8& ident = pProbe->m_ident;
    if (ident.VendorId == kIntelVendorId && !InList(kAdapterListA, ident.DeviceId))
        pProbe->m_bSoftwareVPOk = 1;
    if (ident.VendorId == kIntelVendorId && !InList(kAdapterListB, ident.DeviceId))
        pProbe->m_bSoftwareVPOk = 1;
}

} // namespace

// Every pointer starts NULL, so the destructor works even if Init never ran or stopped early.
CD3DProbe::CD3DProbe()
    : m_pD3D(NULL), m_pDevice(NULL), m_nModes(0), m_pModes(NULL), m_bSoftwareVPOk(0)
{
    ZeroMemory(&m_presentParams, sizeof m_presentParams);
    ZeroMemory(&m_ident, sizeof m_ident);
}

// The device is released before the Direct3D object it was created from.
CD3DProbe::~CD3DProbe()
{
    if (m_pDevice)
        m_pDevice->Release();
    ReleaseD3D();
    delete[] m_pModes;
}

void CD3DProbe::ReleaseD3D()
{
    // Clearing the pointer lets the destructor call this again after a failed CreateDevice without
    // a second Release.
    if (m_pD3D) {
        m_pD3D->Release();
        m_pD3D = NULL;
    }
}

BOOL CD3DProbe::Init(HWND hWnd, UINT nWidth, UINT nHeight, BOOL bFullScreen, BOOL bSoftwareVP)
{
    // This caps copy is only scratch space for TryCreateDevice; the capability snapshot later
    // reads its own caps from the device.
    D3DCAPS8 caps;
    ZeroMemory(&caps, sizeof caps);
    if (!CreateDevice(hWnd, nWidth, nHeight, bFullScreen, bSoftwareVP, &caps))
        return FALSE;
    // Only the ids are used; an identifier that cannot be read stays all zero.
    m_pD3D->GetAdapterIdentifier(D3DADAPTER_DEFAULT, D3DENUM_NO_WHQL_LEVEL, &m_ident);
    return TRUE;
}

BOOL CD3DProbe::CreateDevice(HWND hWnd, UINT nWidth, UINT nHeight, BOOL bFullScreen,
                             BOOL bSoftwareVP, D3DCAPS8* pCaps)
{
    m_pD3D = Direct3DCreate8(kSdkVersion);
    if (!m_pD3D)
        return FALSE;
    // Init fails only when the adapter reports no modes or the array cannot be allocated; a list
    // with no qualifying size still goes on to the device tries.
    if (BuildModeList()) {
        for (int nTable = 0; nTable < 2; ++nTable) {
            if (TryFormatTable(hWnd, nWidth, nHeight, bFullScreen, bSoftwareVP, pCaps, nTable))
                return TRUE;
        }
    }
    // On failure only the Direct3D object is dropped; m_pModes stays until the destructor.
    ReleaseD3D();
    return FALSE;
}

// The array has room for every mode the adapter reports, however many that is; a mode
// that cannot be enumerated is skipped.
BOOL CD3DProbe::BuildModeList()
{
    UINT nCount = m_pD3D->GetAdapterModeCount(D3DADAPTER_DEFAULT);
    if (nCount == 0)
        return FALSE;
    delete[] m_pModes;
    m_nModes = 0;
    // The array is sized for every reported mode, although fewer are usually kept; nothrow makes a
    // failed allocation return NULL instead of throwing.
    m_pModes = new (std::nothrow) D3DDISPLAYMODE[nCount];
    if (!m_pModes)
        return FALSE;
    for (UINT i = 0; i < nCount; ++i) {
        D3DDISPLAYMODE mode;
        if (FAILED(m_pD3D->EnumAdapterModes(D3DADAPTER_DEFAULT, i, &mode)))
            continue;
        if (IsListedMode(mode) && !HasSize(m_pModes, m_nModes, mode))
            m_pModes[m_nModes++] = mode;
    }
    return TRUE;
}

BOOL CD3DProbe::TryFormatTable(HWND hWnd, UINT nWidth, UINT nHeight, BOOL bFullScreen,
                               BOOL bSoftwareVP, D3DCAPS8* pCaps, int nTable)
{
    static const D3DFormatPair* const s_apTables[] = {g_aFormatPairs32, g_aFormatPairs16};
    if (nTable < 0 || nTable >= static_cast<int>(sizeof s_apTables / sizeof s_apTables[0]))
        return FALSE;
    const D3DFormatPair* pRow = s_apTables[nTable];
    D3DDISPLAYMODE display;
    // The current display format serves as the adapter format in the checks and replaces
    // D3DFMT_UNKNOWN rows; on a 16-bit desktop, for example, {UNKNOWN, D24S8} becomes {R5G6B5,
    // D24S8}.
    if (FAILED(m_pD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &display)))
        return FALSE;
    // The loop stops at the first row whose depth format is D3DFMT_UNKNOWN, which is the
    // terminator row.
    for (; pRow->depthFormat != D3DFMT_UNKNOWN; ++pRow) {
        D3DFORMAT backBuffer =
            pRow->backBufferFormat != D3DFMT_UNKNOWN ? pRow->backBufferFormat : display.Format;
        if (CheckFormats(display.Format, backBuffer, pRow->depthFormat) &&
            TryCreateDevice(hWnd, backBuffer, pRow->depthFormat, nWidth, nHeight, bFullScreen,
                            bSoftwareVP, pCaps))
            return TRUE;
    }
    return FALSE;
}

// The back-buffer format gets no test of its own: device creation decides.
BOOL CD3DProbe::CheckFormats(D3DFORMAT displayFormat, D3DFORMAT backBufferFormat,
                             D3DFORMAT depthFormat)
{
    // The depth format must first be usable as a depth-stencil surface in the display format, and
    // then it must match the chosen back buffer.
    if (FAILED(m_pD3D->CheckDeviceFormat(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, displayFormat,
                                         D3DUSAGE_DEPTHSTENCIL, D3DRTYPE_SURFACE, depthFormat)))
        return FALSE;
    return SUCCEEDED(m_pD3D->CheckDepthStencilMatch(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL,
                                                    displayFormat, backBufferFormat, depthFormat));
}

BOOL CD3DProbe::TryCreateDevice(HWND hWnd, D3DFORMAT backBufferFormat, D3DFORMAT depthFormat,
                                UINT nWidth, UINT nHeight, BOOL bFullScreen, BOOL bSoftwareVP,
                                D3DCAPS8* pCaps)
{
    if (FAILED(m_pD3D->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, pCaps)))
        return FALSE;
    // The parameters are cleared on each attempt so that values from an earlier failed row do not
    // carry over.
    ZeroMemory(&m_presentParams, sizeof m_presentParams);
    m_presentParams.BackBufferWidth = nWidth;
    m_presentParams.BackBufferHeight = nHeight;
    m_presentParams.BackBufferFormat = backBufferFormat;
    m_presentParams.BackBufferCount = 1;
    m_presentParams.SwapEffect = D3DSWAPEFFECT_DISCARD;
    m_presentParams.hDeviceWindow = hWnd;
    m_presentParams.Windowed = !bFullScreen;
    m_presentParams.EnableAutoDepthStencil = TRUE;
    m_presentParams.AutoDepthStencilFormat = depthFormat;
    // Immediate presentation is requested only in full screen and only when the caps offer it;
    // windowed devices keep the default interval.
    if (bFullScreen && (pCaps->PresentationIntervals & D3DPRESENT_INTERVAL_IMMEDIATE))
        m_presentParams.FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_IMMEDIATE;
    else
        m_presentParams.FullScreen_PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;
    // There is no fallback between software and hardware vertex processing; the caller's flag
    // decides which one is used.
    DWORD dwBehaviour =
        bSoftwareVP ? D3DCREATE_SOFTWARE_VERTEXPROCESSING : D3DCREATE_HARDWARE_VERTEXPROCESSING;
    return SUCCEEDED(m_pD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, hWnd, dwBehaviour,
                                          &m_presentParams, &m_pDevice));
}

BOOL CreateD3DProbe(HWND hWnd, UINT nWidth, UINT nHeight, BOOL bFullScreen, BOOL bSoftwareVP)
{
    // The probe is stored before Init runs, so a failed probe stays reachable through g_pD3DProbe.
    g_pD3DProbe = new CD3DProbe;
    BOOL bResult = g_pD3DProbe->Init(hWnd, nWidth, nHeight, bFullScreen, bSoftwareVP);
    // With hardware vertex processing, or after a failed Init, m_bSoftwareVPOk keeps its
    // constructor value of 0.
    if (bResult && bSoftwareVP)
        ApplyAdapterRule(g_pD3DProbe);
    return bResult;
}

void DestroyD3DProbe()
{
    // Because the pointer is cleared, a second call does nothing.
    if (g_pD3DProbe) {
        delete g_pD3DProbe;
        g_pD3DProbe = NULL;
    }
}
