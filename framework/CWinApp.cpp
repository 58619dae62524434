/*
 * Provides the application object and the framework's WinMain. Constructing the one global
 * application object records it in g_pApp; WinMain then runs its InitInstance and, when that
 * succeeds, the message loop in Run. The global accessors and message boxes all read g_pApp, and
 * fall back to the module handle, no owner or an empty caption when it is null. Run offers each
 * message to the permanent objects of the target window and its ancestors before dispatching it.
 */
#include "CWinApp.h"

namespace {

// Set by the most recent CWinApp constructor and cleared only by that same object's destructor.
CWinApp* g_pApp = nullptr;

CString ProgramName()
{
    wchar_t path[MAX_PATH] = L"";
    DWORD n = ::GetModuleFileNameW(NULL, path, MAX_PATH);
    // A return of MAX_PATH means the path was cut short, so a truncated name is not used.
    if (n == 0 || n >= MAX_PATH)
        return CString();
    CString name(path);
    int nSlash = name.ReverseFind(L'\\');
    if (nSlash >= 0)
        name = name.Mid(nSlash + 1);
    int nDot = name.ReverseFind(L'.');
    // nDot > 0 keeps a name that starts with a dot whole; e.g. C:\tools\app.exe gives app.
    if (nDot > 0)
        name = name.Left(nDot);
    return name;
}

}  // namespace

CWinApp::CWinApp(const wchar_t* lpszAppName)
    : m_hInstance(::GetModuleHandleW(NULL)),
      m_strAppName(lpszAppName ? CString(lpszAppName) : ProgramName()),
      m_pszAppName(m_strAppName)
{
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    MSG msg;
    BOOL bGot;
    // GetMessageW returns 0 on WM_QUIT and -1 on error; both end the loop.
    while ((bGot = ::GetMessageW(&msg, NULL, 0, 0)) != 0 && bGot != -1) {
        BOOL bHandled = FALSE;
        // The walk stops at the first object that handles the message, so an ancestor's object,
        // such as a dialog's, sees messages aimed at its controls.
        for (HWND hWnd = msg.hwnd; hWnd != NULL && !bHandled; hWnd = ::GetParent(hWnd)) {
            CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
            bHandled = pWnd != nullptr && pWnd->PreTranslateMessage(&msg);
        }
        if (!bHandled) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        // Temporary window wrappers made while handling this message are freed once it is done.
        AfxDeleteTempWindows();
    }
    ExitInstance();
    // On WM_QUIT, wParam holds the exit code passed to PostQuitMessage; an error ends with -1.
    return bGot == 0 ? static_cast<int>(msg.wParam) : -1;
}

int CWinApp::ExitInstance()
{
    return 0;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource));
}

CWinApp* AfxGetApp() { return g_pApp; }
CWnd* AfxGetMainWnd() { return g_pApp ? g_pApp->m_pMainWnd : nullptr; }
HINSTANCE AfxGetInstanceHandle() { return g_pApp ? g_pApp->m_hInstance : ::GetModuleHandleW(NULL); }
HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }
void AfxEnableControlContainer() {}

int AfxMessageBoxCaptioned(HWND hWndOwner, const wchar_t* lpszText, const wchar_t* lpszCaption, UINT nType)
{
    if (lpszCaption == nullptr)
        lpszCaption = g_pApp ? g_pApp->m_pszAppName : L"";
    return ::MessageBoxW(hWndOwner, lpszText ? lpszText : L"", lpszCaption, nType);
}

int AfxMessageBox(const wchar_t* lpszText, UINT nType, UINT)
{
    CWnd* pMainWnd = AfxGetMainWnd();
    HWND hWndOwner = pMainWnd ? pMainWnd->m_hWnd : NULL;
    return AfxMessageBoxCaptioned(hWndOwner, lpszText, nullptr, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp);
}

// The program's entry point: everything happens in the application object. It lives
// in this file so that linking the application object brings it along.
int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return -1;
    // Replaces the handle taken in the constructor with the one Windows passes in.
    pApp->m_hInstance = hInstance;
    pApp->m_nCmdShow = nCmdShow;
    // When initialization fails, ExitInstance's return value becomes the exit code and Run is
    // never entered.
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
