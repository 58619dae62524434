#pragma once
#include "Framework.h"

// The application object: Japanese thread locale, the single-instance guard and the modal
// run of the main dialog. InitInstance always returns FALSE, so the program ends when the
// dialog closes.
class CConfigApp : public CWinApp
{
public:
    CConfigApp();
    ~CConfigApp() override;

    BOOL InitInstance() override;
};

extern CConfigApp theApp;

// "VELDRAKE Config", held by the running copy for as long as its dialog is open.
extern HANDLE g_hInstanceMutex;
// "VELDRAKE Config Mutex", held by a second copy while it tells the user about the first;
// a third copy that finds it stays silent.
extern HANDLE g_hWarningMutex;
