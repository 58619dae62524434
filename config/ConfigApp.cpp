#include "ConfigApp.h"

#include "ConfigDlg.h"
#include "ConfigSettings.h"
#include "resource.h"

CConfigApp theApp;

HANDLE g_hInstanceMutex = NULL;
HANDLE g_hWarningMutex = NULL;

namespace {

const LCID kJapaneseLocale = MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), SORT_DEFAULT);

// Tells the user that a copy already runs, unless another copy is telling them already.
void WarnAlreadyRunning()
{
    g_hWarningMutex = CreateMutexA(NULL, TRUE, "VELDRAKE Config Mutex");
    if (GetLastError() == ERROR_ALREADY_EXISTS)
        return;

    CString text;
    CString caption;
    text.LoadString(IDS_ALREADY_RUNNING);
    caption.LoadString(IDS_CONFIG_CAPTION);
    MessageBox(NULL, text, caption, MB_ICONWARNING);
}

void ReleaseInstanceMutex(HANDLE& hMutex)
{
    if (hMutex == NULL)
        return;
    ReleaseMutex(hMutex);
    CloseHandle(hMutex);
    hMutex = NULL;
}

} // namespace

CConfigApp::CConfigApp()
    : CWinApp(NULL)
{
    g_pSettings = NULL;
}

CConfigApp::~CConfigApp()
{
    // The settings record outlives the dialog so that the key stays open to the very end.
    if (g_pSettings != NULL) {
        delete g_pSettings;
        g_pSettings = NULL;
    }
}

BOOL CConfigApp::InitInstance()
{
    SetThreadLocale(kJapaneseLocale);

    // The first copy owns "VELDRAKE Config" and releases both mutexes when its dialog has
    // closed. A second copy holds "VELDRAKE Config Mutex" while it shows its warning and
    // ends without releasing anything: the system lets a mutex go with the process that
    // held it, so the copy after it warns again.
    g_hInstanceMutex = CreateMutexA(NULL, TRUE, "VELDRAKE Config");
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        WarnAlreadyRunning();
        return FALSE;
    }

    g_bModified = 0;
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    {
        CConfigDlg dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();
        ReleaseInstanceMutex(g_hInstanceMutex);
        ReleaseInstanceMutex(g_hWarningMutex);
        m_pMainWnd = NULL;
    }
    return FALSE;
}
