// Stands in for the platform launcher: records how it was started in "started.txt" beside
// itself (its command line, then "<dwFlags> <wShowWindow>" of its start-up information,
// one per line), then ends.
#include <windows.h>

#include <stdio.h>
#include <string.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(NULL, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH - 16)
        return 1;
    strcpy(strrchr(path, '\\') + 1, "started.txt");

    STARTUPINFOA si;
    GetStartupInfoA(&si);
    // Written under another name and renamed, so that the test never reads half a record.
    char temp[MAX_PATH + 8];
    snprintf(temp, sizeof temp, "%s.tmp", path);
    FILE* f = fopen(temp, "wb");
    if (f == NULL)
        return 1;
    fprintf(f, "%s\n%lu %u\n", GetCommandLineA(), static_cast<unsigned long>(si.dwFlags),
            static_cast<unsigned>(si.wShowWindow));
    if (fclose(f) != 0 || !MoveFileExA(temp, path, MOVEFILE_REPLACE_EXISTING))
        return 1;
    return 0;
}
