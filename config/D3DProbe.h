#pragma once
// Proof that Direct3D 8 works on the default adapter: the Direct3D object, the display
// sizes the Screen size page offers, one test device (never drawn with) for the capability
// snapshot, and the adapter's ids for the rule that accepts software vertex processing.
#include <windows.h>
#include <d3d8.h>

// A back-buffer format with the depth format tried with it; a back-buffer format of
// D3DFMT_UNKNOWN stands for the adapter's current display format. {0, 0} ends a table.
struct D3DFormatPair
{
    D3DFORMAT backBufferFormat;
    D3DFORMAT depthFormat;
};

extern const D3DFormatPair g_aFormatPairs32[]; // table 0
extern const D3DFormatPair g_aFormatPairs16[]; // table 1

class CD3DProbe
{
public:
    CD3DProbe();
    virtual ~CD3DProbe();

    BOOL Init(HWND hWnd, UINT nWidth, UINT nHeight, BOOL bFullScreen, BOOL bSoftwareVP);
    BOOL CreateDevice(HWND hWnd, UINT nWidth, UINT nHeight, BOOL bFullScreen, BOOL bSoftwareVP,
                      D3DCAPS8* pCaps);
    BOOL TryFormatTable(HWND hWnd, UINT nWidth, UINT nHeight, BOOL bFullScreen, BOOL bSoftwareVP,
                        D3DCAPS8* pCaps, int nTable);
    BOOL CheckFormats(D3DFORMAT displayFormat, D3DFORMAT backBufferFormat, D3DFORMAT depthFormat);
    BOOL TryCreateDevice(HWND hWnd, D3DFORMAT backBufferFormat, D3DFORMAT depthFormat, UINT nWidth,
                         UINT nHeight, BOOL bFullScreen, BOOL bSoftwareVP, D3DCAPS8* pCaps);

    IDirect3D8* m_pD3D;
    IDirect3DDevice8* m_pDevice;
    D3DPRESENT_PARAMETERS m_presentParams;
    UINT m_nModes;              // valid entries of m_pModes
    D3DDISPLAYMODE* m_pModes;   // each qualifying size once, in enumeration order
    D3DADAPTER_IDENTIFIER8 m_ident;
    BYTE m_bSoftwareVPOk;       // 1: a software vertex-processing probe is acceptable

private:
    CD3DProbe(const CD3DProbe&);
    CD3DProbe& operator=(const CD3DProbe&);

    BOOL BuildModeList();
    void ReleaseD3D();
};

// NULL until the main dialog's first probe; then the latest probe, also a failed one.
extern CD3DProbe* g_pD3DProbe;

// Makes a new probe in g_pD3DProbe (whatever the outcome) and runs it; the caller destroys
// a previous probe first. With bSoftwareVP the adapter rule sets m_bSoftwareVPOk.
BOOL CreateD3DProbe(HWND hWnd, UINT nWidth, UINT nHeight, BOOL bFullScreen, BOOL bSoftwareVP);
void DestroyD3DProbe();
