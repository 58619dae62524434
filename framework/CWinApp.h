#pragma once
// CWinApp: the program's one application object. A program defines a global
// "theApp" of a class derived from CWinApp; the framework's WinMain calls its
// InitInstance, and when that returns FALSE the program ends at once.

#include "CWnd.h"

class CWinApp
{
public:
    explicit CWinApp(const wchar_t* lpszAppName = NULL);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    virtual BOOL InitInstance();
    // Message loop for programs whose InitInstance returns TRUE; ends with ExitInstance.
    virtual int Run();
    virtual int ExitInstance();

    // Accepted for compatibility: current Windows draws 3D controls by itself.
    BOOL Enable3dControlsStatic() { return TRUE; }
    HICON LoadIcon(UINT nIDResource) const;

    CWnd* m_pMainWnd = NULL;      // the main window, owner of dialogs run without a parent
    HINSTANCE m_hInstance;
    CString m_strAppName;         // given name, else the program file's name without extension
    const wchar_t* m_pszAppName;  // points into m_strAppName
    int m_nCmdShow = SW_SHOWNORMAL;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// Accepted for compatibility: the framework hosts no ActiveX controls.
void AfxEnableControlContainer();
// Message boxes owned by the main window, with the program's name as caption.
int AfxMessageBox(const wchar_t* lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
