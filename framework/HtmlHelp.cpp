// HtmlHelpA from the system's help control, loaded at its first use so that the
// programs start and run where the help control is missing; the call then does nothing.

#include <windows.h>
#include <htmlhelp.h>

namespace {

typedef HWND(WINAPI* HtmlHelpAProc)(HWND, LPCSTR, UINT, DWORD_PTR);

HtmlHelpAProc LoadHtmlHelpA()
{
    static bool s_bTried = false;
    static HtmlHelpAProc s_pfn = nullptr;
    if (!s_bTried) {
        s_bTried = true;
        // The system folder only: a help control beside the program is not to be trusted.
        wchar_t path[MAX_PATH];
        UINT n = ::GetSystemDirectoryW(path, MAX_PATH - 16);
        if (n > 0 && n < MAX_PATH - 16) {
            lstrcatW(path, L"\\hhctrl.ocx");
            if (HMODULE hModule = ::LoadLibraryW(path))
                s_pfn = reinterpret_cast<HtmlHelpAProc>(reinterpret_cast<void*>(::GetProcAddress(hModule, "HtmlHelpA")));
        }
    }
    return s_pfn;
}

}  // namespace

HWND WINAPI HtmlHelpA(HWND hwndCaller, LPCSTR pszFile, UINT uCommand, DWORD_PTR dwData)
{
    HtmlHelpAProc pfn = LoadHtmlHelpA();
    return pfn ? pfn(hwndCaller, pszFile, uCommand, dwData) : NULL;
}
