#pragma once
// A hidden child window to make the test device on, as the main dialog's hidden static.
#include <windows.h>

class ProbeWindow
{
public:
    ProbeWindow()
    {
        m_hParent = CreateWindowExA(0, "STATIC", "probe parent", WS_POPUP, 0, 0, 640, 480, NULL,
                                    NULL, GetModuleHandleA(NULL), NULL);
        m_hChild = CreateWindowExA(0, "STATIC", "D3D", WS_CHILD | SS_SUNKEN, 0, 0, 64, 48, m_hParent,
                                   NULL, GetModuleHandleA(NULL), NULL);
    }
    ~ProbeWindow()
    {
        if (m_hParent)
            DestroyWindow(m_hParent);
    }
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;

    HWND Handle() const { return m_hChild; }

private:
    HWND m_hParent = NULL;
    HWND m_hChild = NULL;
};
