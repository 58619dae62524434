// Stands in for Media Center's "RegisterMCEApp.exe": appends its command line to
// "calls.log" beside itself, then, while a test holds the gate event closed, waits for it.
#include <windows.h>

#include <string.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH - 16)
        return 1;
    strcpy(strrchr(path, '\\') + 1, "calls.log");

    HANDLE hLog = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_ALWAYS, 0, NULL);
    if (hLog == INVALID_HANDLE_VALUE)
        return 1;
    const char* line = GetCommandLineA();
    DWORD written = 0;
    WriteFile(hLog, line, static_cast<DWORD>(strlen(line)), &written, NULL);
    WriteFile(hLog, "\n", 1, &written, NULL);
    CloseHandle(hLog);

    HANDLE hGate = OpenEventA(SYNCHRONIZE, FALSE, "VdkTestRegisterMCEGate");
    if (hGate != NULL) {
        WaitForSingleObject(hGate, 60000);
        CloseHandle(hGate);
    }
    return 0;
}
