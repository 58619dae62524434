// A program on the framework: its application object runs one dialog and ends with
// the dialog's result as exit code.

#include "Framework.h"
#include "resource.h"

class CTestApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        AfxEnableControlContainer();
        Enable3dControlsStatic();
        CDialog dlg(IDD_BASIC);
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
