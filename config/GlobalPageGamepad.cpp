// The Global page's gamepad button: starts the gamepad tool and keeps this tool hidden and
// deaf to input until it has ended.
#include "GlobalPage.h"

#include "ConfigDlg.h"

#include <string.h>

namespace {

// The gamepad tool, by bare file name: the system's program search finds it beside this
// tool first. It gets no arguments.
const char kGamepadToolCommand[] = "VdkJoyConfig.exe";

// How long one pass of the wait blocks on the started program.
const DWORD kWaitPassMs = 100;

// One pair for the whole program: nothing is dispatched during the wait, so no second
// start can come while one is in use.
STARTUPINFOA g_startupInfo;
PROCESS_INFORMATION g_processInfo;

void CloseProcessHandles()
{
    if (g_processInfo.hThread != NULL)
        CloseHandle(g_processInfo.hThread);
    if (g_processInfo.hProcess != NULL)
        CloseHandle(g_processInfo.hProcess);
    memset(&g_processInfo, 0, sizeof g_processInfo);
}

// Takes at most one message of this thread out of the queue and drops it; any message
// (at the latest the main dialog's timer tick) hides the main window.
void DropOneMessage()
{
    MSG msg;
    if (!PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        return;
    if (msg.message == WM_PAINT)
        UpdateWindow(g_hMainWnd);
    ShowWindow(g_hMainWnd, SW_HIDE);
}

} // namespace

void CGlobalPage::OnGamepadSettings()
{
    RunAndWait(kGamepadToolCommand);
}

int CGlobalPage::RunAndWait(const char* pszCommandLine)
{
    // CreateProcessA may write into the command line, so it gets a copy.
    char szCommandLine[MAX_PATH];
    if (pszCommandLine == NULL || strlen(pszCommandLine) >= sizeof szCommandLine)
        return 0;
    strcpy(szCommandLine, pszCommandLine);

    memset(&g_startupInfo, 0, sizeof g_startupInfo);
    g_startupInfo.cb = sizeof g_startupInfo;
    g_startupInfo.dwFlags = STARTF_USESHOWWINDOW;
    g_startupInfo.wShowWindow = SW_HIDE;
    if (!CreateProcessA(NULL, szCommandLine, NULL, NULL, FALSE, 0, NULL, NULL, &g_startupInfo,
                        &g_processInfo))
        return 0;  // a failed start is silent and leaves the window as it is

    DWORD dwExitCode = STILL_ACTIVE;
    Default();

    // The exit code alone cannot tell a program that ended with code 259 (STILL_ACTIVE)
    // from a running one, so the wait also ends once the process handle is signalled (or
    // cannot be waited on). Either way one last pass drops one more message.
    bool bEnded = false;
    do {
        if (!GetExitCodeProcess(g_processInfo.hProcess, &dwExitCode))
            dwExitCode = STILL_ACTIVE;
        bEnded = WaitForSingleObject(g_processInfo.hProcess, kWaitPassMs) != WAIT_TIMEOUT;
        DropOneMessage();
    } while (dwExitCode == STILL_ACTIVE && !bEnded);

    CloseProcessHandles();
    ::ShowWindow(g_hMainWnd, SW_SHOW);
    return 0;
}
