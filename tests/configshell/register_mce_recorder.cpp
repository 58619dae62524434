// Stands in for Media Center's "RegisterMCEApp.exe": appends a line for its start to
// "calls.log" beside itself ("<dwFlags> <wShowWindow> <command line>", the first two of its
// start-up information), then, while a test holds the gate event closed, waits for it.
#include <windows.h>

#include <stdio.h>
#include <string.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH - 16)
        return 1;
    strcpy(strrchr(path, '\\') + 1, "calls.log");

    STARTUPINFOA si;
    GetStartupInfoA(&si);
    const char* commandLine = GetCommandLineA();
    size_t size = strlen(commandLine) + 32;
    char* line = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, size));
    if (line == NULL)
        return 1;
    int length = snprintf(line, size, "%lu %u %s\n", static_cast<unsigned long>(si.dwFlags),
                          static_cast<unsigned>(si.wShowWindow), commandLine);
    if (length < 0)
        return 1;

    // One write per line: a reader sees whole lines, and at most a last one without its end.
    HANDLE hLog = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_ALWAYS, 0, NULL);
    if (hLog == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(hLog, line, static_cast<DWORD>(length), &written, NULL);
    CloseHandle(hLog);

    HANDLE hGate = OpenEventA(SYNCHRONIZE, FALSE, "VdkTestRegisterMCEGate");
    if (hGate != NULL) {
        WaitForSingleObject(hGate, 60000);
        CloseHandle(hGate);
    }
    return 0;
}
