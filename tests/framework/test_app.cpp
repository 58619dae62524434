// A program on the framework: its application object runs one dialog and ends with
// the dialog's result as exit code. The dialog's first edit box tells what HtmlHelpA's
// initialisation did: whether the help control was loaded before and after the call.

#include "Framework.h"
#include "resource.h"

class CTestAppDialog : public CDialog
{
public:
    explicit CTestAppDialog(const wchar_t* pszHelpState) : CDialog(IDD_BASIC), m_strHelpState(pszHelpState) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetDlgItemText(IDC_EDIT_TEXT, m_strHelpState);
        return TRUE;
    }

private:
    CString m_strHelpState;
};

class CTestApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        AfxEnableControlContainer();
        Enable3dControlsStatic();
        bool bLoadedBefore = ::GetModuleHandleW(L"hhctrl.ocx") != NULL;
        DWORD_PTR dwCookie = 0xC0DE;
        HWND hHelp = HtmlHelpA(NULL, NULL, HH_INITIALIZE, reinterpret_cast<DWORD_PTR>(&dwCookie));
        bool bLoadedAfter = ::GetModuleHandleW(L"hhctrl.ocx") != NULL;
        (void)hHelp;
        CString state;
        state.Format(L"%d%d", bLoadedBefore, bLoadedAfter);
        CTestAppDialog dlg(state);
        m_pMainWnd = &dlg;
        m_nResult = static_cast<int>(dlg.DoModal());
        m_pMainWnd = NULL;
        return FALSE;
    }
    int ExitInstance() override { return m_nResult; }

private:
    int m_nResult = 0;
};

CTestApp theApp;
