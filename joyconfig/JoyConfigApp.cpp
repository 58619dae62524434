#include "JoyConfigApp.h"

#include "JoyConfigDlg.h"

CJoyConfigApp theApp;

BOOL CJoyConfigApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    CJoyConfigDlg dlg;
    // The focus-notifying buttons reach the dialog as the main window, so it must be
    // that before it runs.
    m_pMainWnd = &dlg;
    dlg.DoModal();
    // The framework ends the program; there is no message loop of our own.
    return FALSE;
}
