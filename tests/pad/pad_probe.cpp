// A small program around the controller layer, started by the tests as a process of its
// own: it polls at the tool's rate, queues the test vibration when Button1 is newly pressed
// and shows the held mask in its title ("hold" and 16 hex digits).
#include "PadInput.h"

namespace {

const char kClassName[] = "VdkPadProbe";

void ShowMask(HWND hWnd)
{
    char title[64];
    wsprintfA(title, "hold %08lx%08lx", static_cast<DWORD>(g_padHold >> 32), static_cast<DWORD>(g_padHold));
    SetWindowTextA(hWnd, title);
}

LRESULT CALLBACK ProbeProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_TIMER:
        if (g_pPadInput) {
            g_pPadInput->Poll();
            if (g_padTrigger & 1)
                g_pPadInput->AddVibration(10000, 1000, 5);
            ShowMask(hWnd);
        }
        return 0;
    case WM_DESTROY:
        delete g_pPadInput;
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = hInstance;
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);
    HWND hWnd = CreateWindowA(kClassName, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 80, NULL, NULL,
                              hInstance, NULL);
    if (!hWnd)
        return 1;

    CPadInput* pPad = new CPadInput;
    g_pPadInput = pPad;
    pPad->m_hWndCoop = hWnd;
    pPad->Create(hInstance);
    SetTimer(hWnd, PAD_TIMER_ID, PAD_TIMER_MS, NULL);

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
