// Stands in for the gamepad tool beside VELDRAKE Config in tests. It records how it was
// started in "standin.txt" beside itself (command line, start-up show flags, current
// folder, one per line), then waits until the test signals the named event, and ends with
// the exit code written in "standin-exit.txt" beside it (0 when there is none).
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "JoyStandIn.h"

static void OwnFolderFile(const char* name, char* path, DWORD size)
{
    DWORD n = GetModuleFileNameA(NULL, path, size);
    char* slash = strrchr(path, '\\');
    if (n == 0 || slash == NULL) {
        path[0] = '\0';
        return;
    }
    slash[1] = '\0';
    strncat(path, name, size - strlen(path) - 1);
}

static void WriteRecord()
{
    STARTUPINFOA si;
    GetStartupInfoA(&si);
    char cwd[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, cwd);

    char path[MAX_PATH];
    OwnFolderFile(kStandInRecordFile, path, MAX_PATH);
    // Written under another name and renamed, so that the test never reads half a record.
    char temp[MAX_PATH + 8];
    snprintf(temp, sizeof temp, "%s.tmp", path);
    FILE* f = fopen(temp, "wb");
    if (f == NULL)
        return;
    fprintf(f, "%s\n%lu %u\n%s\n", GetCommandLineA(), static_cast<unsigned long>(si.dwFlags),
            static_cast<unsigned>(si.wShowWindow), cwd);
    fclose(f);
    MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING);
}

static UINT ExitCodeAsked()
{
    char path[MAX_PATH];
    OwnFolderFile(kStandInExitFile, path, MAX_PATH);
    FILE* f = fopen(path, "rb");
    if (f == NULL)
        return 0;
    unsigned long code = 0;
    if (fscanf(f, "%lu", &code) != 1)
        code = 0;
    fclose(f);
    return static_cast<UINT>(code);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    HANDLE hEnd = CreateEventA(NULL, TRUE, FALSE, kStandInEndEvent);
    WriteRecord();
    // Never outlives a test that forgot it by much.
    if (hEnd != NULL) {
        WaitForSingleObject(hEnd, 120000);
        CloseHandle(hEnd);
    }
    ExitProcess(ExitCodeAsked());
}
