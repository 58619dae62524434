// A stand-in program for the cross-process test of the d3d8 double: runs the probe the way
// the main dialog does and reports through its exit code (1 accepted, 0 refused), with the
// adapter's vendor id above bit 8 so the test sees what the program saw.
#include <windows.h>

#include "D3DProbe.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    HWND hWnd = CreateWindowExA(0, "STATIC", "D3D", WS_POPUP, 0, 0, 64, 48, NULL, NULL, NULL, NULL);
    BOOL bAccepted = CreateD3DProbe(hWnd, 640, 480, FALSE, FALSE);
    if (!bAccepted) {
        DestroyD3DProbe();
        bAccepted = CreateD3DProbe(hWnd, 640, 480, FALSE, TRUE) && g_pD3DProbe->m_bSoftwareVPOk;
    }
    int nResult = (bAccepted ? 1 : 0) | static_cast<int>(g_pD3DProbe->m_ident.VendorId << 8);
    DestroyD3DProbe();
    DestroyWindow(hWnd);
    return nResult;
}
