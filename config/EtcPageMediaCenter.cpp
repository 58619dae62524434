// Media Center registration of the Etc page: the registration file and tile image in the
// install folder, the registration tool of Media Center, and the link that Media Center
// starts. Every step is silent; a path that does not fit its buffer skips the step
// rather than be cut into another path.
#include "EtcPage.h"

#include "InstallFolder.h"
#include "ShellLink.h"

#include <objbase.h>
#include <stdlib.h>
#include <string.h>

namespace {

const char kLinkFile[] = "\\WENBOOT.EXE.LNK";
const char kRegistrationFile[] = "\\VDK.XML";
const char kBootStub[] = "\\wenboot.exe";
const char kMediaCenterArgument[] = "/MediaCenter";

// Embedded files and where they go; the registration file's run attribute is rewritten.
struct EmbeddedFile
{
    const char* resourceName;
    const char* fileText;
};
const EmbeddedFile kEmbeddedFiles[] = {
    {"MCE_XML", "\\VDK.XML"},
    {"MCE_PNG", "\\VDK.PNG"},
    {NULL, NULL},
};
const char* const kFilesToDelete[] = {"\\VDK.XML", "\\VDK.PNG", NULL};

// Windows 5.x with the Media Center metric; later versions have Media Center built in
// and are not registered this way.
const DWORD kMediaCenterMajorVersion = 5;

// The install folder followed by suffix; FALSE without the folder or when it does not fit.
BOOL GetInstallPath(char* path, const char* suffix)
{
    return GetInstallFolder(path) && AppendPath(path, kPathBufferSize, suffix);
}

// Offset of the first run attribute's value in data, stepping over double-byte characters;
// size when there is none.
DWORD FindRunValue(const BYTE* data, DWORD size)
{
    static const char kRun[] = "run=\"";
    const DWORD nRun = sizeof(kRun) - 1;
    DWORD i = 0;
    while (i < size) {
        if (IsDBCSLeadByte(data[i])) {
            i += 2;
            continue;
        }
        if (size - i >= nRun && memcmp(data + i, kRun, nRun) == 0)
            return i + nRun;
        ++i;
    }
    return size;
}

// Offset of the closing quote at or after start; size when there is none.
DWORD FindClosingQuote(const BYTE* data, DWORD size, DWORD start)
{
    DWORD j = start;
    while (j < size) {
        if (IsDBCSLeadByte(data[j])) {
            j += 2;
            continue;
        }
        if (data[j] == '"')
            return j;
        ++j;
    }
    return size;
}

} // namespace

void CEtcPage::ApplyMediaCenter()
{
    if (m_bMediaCenter == 1) {
        ExtractMediaCenterFiles();
        RegisterMediaCenterApp();
        CreateMediaCenterLink();
    } else {
        // The link goes first and the files last: the tool still reads the registration
        // file while it unregisters.
        DeleteMediaCenterLink();
        UnregisterMediaCenterApp();
        DeleteMediaCenterFiles();
    }
}

bool CEtcPage::IsMediaCenterPC()
{
    OSVERSIONINFOA version;
    ZeroMemory(&version, sizeof(version));
    version.dwOSVersionInfoSize = sizeof(version);
    if (!GetVersionExA(&version))
        return false;
    return version.dwMajorVersion == kMediaCenterMajorVersion &&
           GetSystemMetrics(SM_MEDIACENTER) != 0;
}

bool CEtcPage::MediaCenterLinkExists()
{
    char path[kPathBufferSize];
    if (!GetInstallPath(path, kLinkFile))
        return false;
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// A Windows folder too long for the buffer counts as no Windows folder.
void CEtcPage::GetMediaCenterFolder(char* folder)
{
    folder[0] = '\0';
    DWORD n = GetEnvironmentVariableA("windir", folder, kPathBufferSize);
    if (n == 0 || n >= static_cast<DWORD>(kPathBufferSize))
        folder[0] = '\0';
    if (!AppendPath(folder, kPathBufferSize, "\\ehome"))
        strcpy(folder, "\\ehome");
}

bool CEtcPage::ExtractMediaCenterFiles()
{
    HMODULE hModule = GetModuleHandleA(NULL);
    for (const EmbeddedFile* pFile = kEmbeddedFiles; pFile->resourceName != NULL; ++pFile) {
        HRSRC hInfo = FindResourceA(hModule, pFile->resourceName, "BINARY");
        if (hInfo == NULL)
            continue;
        DWORD size = SizeofResource(hModule, hInfo);
        HGLOBAL hData = LoadResource(hModule, hInfo);
        const BYTE* data = static_cast<const BYTE*>(LockResource(hData));
        if (data == NULL)
            continue;

        char path[kPathBufferSize];
        if (!GetInstallPath(path, pFile->fileText))
            continue;
        if (strcmp(pFile->fileText, kRegistrationFile) == 0) {
            char linkPath[kPathBufferSize];
            if (GetInstallPath(linkPath, kLinkFile))
                ReplaceRunAttribute(data, size, linkPath, path);
        } else {
            WriteBinaryFile(data, size, path);
        }
    }
    return true;
}

// Builds "<ehome>\RegisterMCEApp.exe" options "<install folder>\VDK.XML" and starts it.
// A command line that does not fit is not started at all.
bool CEtcPage::RunRegistrationTool(const char* options, BOOL bWait)
{
    char registrationFile[kPathBufferSize];
    if (!GetInstallPath(registrationFile, kRegistrationFile))
        return false;
    char mediaCenterFolder[kPathBufferSize];
    GetMediaCenterFolder(mediaCenterFolder);

    char commandLine[kPathBufferSize] = "";
    const char* const parts[] = {
        "\"", mediaCenterFolder, "\\RegisterMCEApp.exe", "\"", options, " ",
        "\"", registrationFile, "\"",
    };
    for (const char* part : parts) {
        if (!AppendPath(commandLine, sizeof(commandLine), part))
            return false;
    }
    PROCESS_INFORMATION pi;
    return StartProcess(commandLine, &pi, bWait) != FALSE;
}

bool CEtcPage::RegisterMediaCenterApp()
{
    return RunRegistrationTool(" /allusers", FALSE);
}

bool CEtcPage::UnregisterMediaCenterApp()
{
    return RunRegistrationTool(" /u /allusers", TRUE);
}

bool CEtcPage::CreateMediaCenterLink()
{
    char target[kPathBufferSize];
    char linkFile[kPathBufferSize];
    if (!GetInstallPath(target, kBootStub) || !GetInstallPath(linkFile, kLinkFile))
        return true;

    if (FAILED(CoInitialize(NULL)))
        return false;
    CreateShortCut(target, linkFile, "", kMediaCenterArgument, "");
    CoUninitialize();
    return true;
}

bool CEtcPage::DeleteMediaCenterLink()
{
    char path[kPathBufferSize];
    if (GetInstallPath(path, kLinkFile))
        DeleteFileA(path);
    return true;
}

bool CEtcPage::DeleteMediaCenterFiles()
{
    for (const char* const* pEntry = kFilesToDelete; *pEntry != NULL; ++pEntry) {
        char path[kPathBufferSize];
        if (GetInstallPath(path, *pEntry))
            DeleteFileA(path);
    }
    return true;
}

// Only the first run attribute changes; every other byte is copied as it is. A file
// without the attribute, or without its closing quote, is written unchanged rather
// than be cut at its end.
int CEtcPage::ReplaceRunAttribute(const BYTE* data, DWORD size, const char* value,
                                  const char* path)
{
    DWORD start = FindRunValue(data, size);
    DWORD end = start < size ? FindClosingQuote(data, size, start) : size;
    if (end >= size)
        return WriteBinaryFile(data, size, path);

    DWORD nValue = static_cast<DWORD>(strlen(value));
    DWORD newSize = size - (end - start) + nValue;
    BYTE* buffer = static_cast<BYTE*>(malloc(newSize));
    if (buffer == NULL)
        return 1;
    memcpy(buffer, data, start);
    memcpy(buffer + start, value, nValue);
    memcpy(buffer + start + nValue, data + end, size - end);
    int result = WriteBinaryFile(buffer, newSize, path);
    free(buffer);
    return result;
}

int WriteBinaryFile(const BYTE* buffer, DWORD size, const char* path)
{
    HANDLE hFile = CreateFileA(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(hFile, buffer, size, &written, NULL);
        CloseHandle(hFile);
    }
    return 1;
}

BOOL StartProcess(char* commandLine, PROCESS_INFORMATION* pi, BOOL bWait)
{
    ZeroMemory(pi, sizeof(*pi));
    STARTUPINFOA si;
    ZeroMemory(&si, sizeof(si));
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWNORMAL;

    BOOL bStarted = CreateProcessA(NULL, commandLine, NULL, NULL, FALSE, 0, NULL, NULL, &si, pi);
    if (!bStarted)
        return FALSE;
    if (bWait == TRUE)
        WaitForSingleObject(pi->hProcess, INFINITE);
    CloseHandle(pi->hThread);
    CloseHandle(pi->hProcess);
    pi->hThread = NULL;
    pi->hProcess = NULL;
    return TRUE;
}
