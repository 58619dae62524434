// The Global page's desktop link: a link to the boot stub in the install folder, so that
// the platform then offers the game in its main menu.
#include "GlobalPage.h"

#include "ConfigMessage.h"
#include "InstallFolder.h"
#include "ShellLink.h"
#include "resource.h"

#include <objbase.h>
#include <stdio.h>
#include <string.h>

namespace {

const char kLinkName[] = "VELDRAKE Test Client";

// The windowed tool has no console: these lines are seen only when its standard output
// is redirected.
void PrintFailure(const char* format, HRESULT hr)
{
    DWORD error = GetLastError();
    printf(format, static_cast<unsigned int>(hr), static_cast<int>(error));
    fflush(stdout);
}

} // namespace

void CGlobalPage::OnCreateShortcut()
{
    if (ConfigMessage(this, IDS_ASK_CREATE_SHORTCUT, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    // Without the install folder there is nothing to link to, and nothing is said.
    char folder[kPathBufferSize];
    if (!GetInstallFolder(folder))
        return;

    if (CreateDesktopShortcut(folder))
        ConfigMessage(this, IDS_SHORTCUT_CREATED, MB_OK);
    else
        ConfigMessage(this, IDS_SHORTCUT_FAILED, MB_ICONWARNING);
}

// A path that does not fit its buffer fails the whole link rather than be cut short.
BOOL CGlobalPage::CreateDesktopShortcut(const char* folder)
{
    char target[kPathBufferSize] = "";
    if (!AppendPath(target, sizeof(target), folder) ||
        !AppendPath(target, sizeof(target), "\\wenboot.exe"))
        return FALSE;

    if (FAILED(CoInitialize(NULL)))
        return FALSE;

    char desktop[kPathBufferSize] = "";
    HRESULT hr = GetDesktopPathSH(desktop, sizeof(desktop));
    if (FAILED(hr)) {
        PrintFailure("GetDesktopPathSH code = 0x%X-%d\n", hr);
    } else {
        char linkFile[kPathBufferSize];
        if (strlen(desktop) + 1 + strlen(kLinkName) + sizeof(".LNK") > sizeof(linkFile)) {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            hr = HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
        } else {
            wsprintfA(linkFile, "%s\\%s.LNK", desktop, kLinkName);
            hr = CreateShortCut(target, linkFile, kLinkName, "", folder);
        }
        if (FAILED(hr))
            PrintFailure("CreateShortCut code = 0x%X-%d\n", hr);
    }

    CoUninitialize();
    return SUCCEEDED(hr);
}
