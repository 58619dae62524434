#include "ScreenSizePage.h"

#include "ConfigSettings.h"
#include "D3DCaps.h"
#include "D3DProbe.h"
#include "Settings.h"
#include "resource.h"

int g_anBackBufferWidth[kBackBufferTableSize];
int g_anBackBufferHeight[kBackBufferTableSize];
int g_nBackBufferCount = 0;

namespace {

// Screen size held when the stored one is not among the adapter's modes.
const int kFallbackWidth = 640;
const int kFallbackHeight = 480;

// Square back-buffer sizes, offered in this order as far as the texture maxima allow.
const UINT kSquareSizes[] = {256, 512, 1024, 2048};

// The entry selected when the stored back-buffer size is not in the list.
const int kDefaultBackBufferEntry = 1;

void InsertSize(CWnd* pList, int nIndex, int nWidth, int nHeight)
{
    CString text;
    text.Format(L"%d x %d", nWidth, nHeight);
    pList->SendMessage(CB_INSERTSTRING, nIndex, reinterpret_cast<LPARAM>(text.GetString()));
}

} // namespace

BOOL IsLCD3DSupported()
{
    return FALSE;
}

const MessageMap* CScreenSizePage::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_PAINT, &CScreenSizePage::OnPaint),
        MapCommand(CBN_SELCHANGE, IDC_FRONTBUFFER, &CScreenSizePage::OnFrontBufferChange),
        MapCommand(CBN_SELCHANGE, IDC_BACKBUFFER, &CScreenSizePage::OnBackBufferChange),
    };
    static const MessageMap map(CConfigPage::GetMessageMap(), entries);
    return &map;
}

CScreenSizePage::CScreenSizePage(CWnd* pParent)
    : CConfigPage(IDD_PAGE_SCREENSIZE, pParent)
    , m_bLCD3DMode(0)
{
}

void CScreenSizePage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_LCD3DMODE, m_bLCD3DMode);
}

// Every paint lists what the adapter offers and selects the stored sizes; the corrections
// made here (no 3-D LCD mode, a screen size the adapter lacks) are not marked as changes.
void CScreenSizePage::OnPaint()
{
    CPaintDC dc(this);
    if (g_pSettings == NULL)
        return;
    ShowLCD3DMode();
    FillFrontBufferList();
    FillBackBufferList();
}

void CScreenSizePage::ShowLCD3DMode()
{
    if (!IsLCD3DSupported()) {
        m_bLCD3DMode = 0;
        LCD3DMode = 0;
    }
    CWnd* pCheck = GetDlgItem(IDC_LCD3DMODE);
    if (pCheck == NULL)
        return;
    pCheck->ShowWindow(SW_HIDE);
    pCheck->SendMessage(BM_SETCHECK, m_bLCD3DMode);
}

void CScreenSizePage::FillFrontBufferList()
{
    CWnd* pList = GetDlgItem(IDC_FRONTBUFFER);
    if (pList == NULL)
        return;
    pList->EnableWindow(TRUE);
    if (g_pD3DProbe == NULL)
        return;

    pList->SendMessage(CB_RESETCONTENT);
    const UINT nModes = g_pD3DProbe->m_nModes;
    const D3DDISPLAYMODE* pModes = g_pD3DProbe->m_pModes;
    UINT i;
    for (i = 0; i < nModes; ++i)
        InsertSize(pList, static_cast<int>(i), static_cast<int>(pModes[i].Width),
                   static_cast<int>(pModes[i].Height));

    for (i = 0; i < nModes; ++i) {
        if (static_cast<int>(pModes[i].Width) == FrontBufferWidth &&
            static_cast<int>(pModes[i].Height) == FrontBufferHeight)
            break;
    }
    if (i == nModes) {
        // Held in memory only: it reaches the registry with a save of other changes.
        FrontBufferWidth = kFallbackWidth;
        FrontBufferHeight = kFallbackHeight;
        i = 0;
    }
    pList->SendMessage(CB_SETCURSEL, i);
}

void CScreenSizePage::FillBackBufferList()
{
    CWnd* pList = GetDlgItem(IDC_BACKBUFFER);
    if (pList == NULL)
        return;
    pList->EnableWindow(FALSE);
    if (g_pD3DProbe == NULL)
        return;

    pList->EnableWindow(TRUE);
    pList->SendMessage(CB_RESETCONTENT);
    g_nBackBufferCount = 0;

    const CD3DCaps* pCaps = g_pD3DCaps;
    if (pCaps != NULL) {
        for (UINT s : kSquareSizes) {
            if (pCaps->m_nMaxTextureWidth >= s && pCaps->m_nMaxTextureHeight >= s)
                AppendBackBufferSize(static_cast<int>(s), static_cast<int>(s));
        }
        // Display sizes only for a device whose textures need neither powers of two
        // nor equal sides.
        if (!pCaps->m_bTexPow2 && !pCaps->m_bTexEqualSides) {
            for (UINT i = 0; i < g_pD3DProbe->m_nModes; ++i) {
                const D3DDISPLAYMODE& mode = g_pD3DProbe->m_pModes[i];
                if (pCaps->m_nMaxTextureWidth >= mode.Width && pCaps->m_nMaxTextureHeight >= mode.Height)
                    AppendBackBufferSize(static_cast<int>(mode.Width), static_cast<int>(mode.Height));
            }
        }
    }

    pList->SendMessage(CB_SETCURSEL, kDefaultBackBufferEntry);
    for (int i = 0; i < g_nBackBufferCount; ++i) {
        if (g_anBackBufferWidth[i] == BackBufferWidth && g_anBackBufferHeight[i] == BackBufferHeight) {
            pList->SendMessage(CB_SETCURSEL, i);
            break;
        }
    }
}

// Adds one size to the list and to the table at the same index. A list that would
// outgrow the table ends with the table, so every entry shown has its size.
void CScreenSizePage::AppendBackBufferSize(int nWidth, int nHeight)
{
    if (g_nBackBufferCount >= kBackBufferTableSize)
        return;
    InsertSize(GetDlgItem(IDC_BACKBUFFER), g_nBackBufferCount, nWidth, nHeight);
    g_anBackBufferWidth[g_nBackBufferCount] = nWidth;
    g_anBackBufferHeight[g_nBackBufferCount] = nHeight;
    ++g_nBackBufferCount;
}

void CScreenSizePage::OnFrontBufferChange()
{
    if (g_pD3DProbe == NULL || g_pD3DProbe->m_nModes == 0)
        return;
    CWnd* pList = GetDlgItem(IDC_FRONTBUFFER);
    int i = static_cast<int>(pList->SendMessage(CB_GETCURSEL));
    if (i == CB_ERR)
        return;
    if (static_cast<UINT>(i) >= g_pD3DProbe->m_nModes) {
        pList->SendMessage(CB_SETCURSEL, 0);
        i = 0;
    }
    FrontBufferWidth = static_cast<int>(g_pD3DProbe->m_pModes[i].Width);
    FrontBufferHeight = static_cast<int>(g_pD3DProbe->m_pModes[i].Height);
    g_bModified = 1;
}

void CScreenSizePage::OnBackBufferChange()
{
    if (g_nBackBufferCount <= 0)
        return;
    CWnd* pList = GetDlgItem(IDC_BACKBUFFER);
    int i = static_cast<int>(pList->SendMessage(CB_GETCURSEL));
    if (i == CB_ERR)
        return;
    if (static_cast<UINT>(i) >= static_cast<UINT>(g_nBackBufferCount)) {
        pList->SendMessage(CB_SETCURSEL, 0);
        i = 0;
    }
    BackBufferWidth = g_anBackBufferWidth[i];
    BackBufferHeight = g_anBackBufferHeight[i];
    g_bModified = 1;
}
