#include "BootLauncher.h"

#include <string.h>

namespace {

const char kLauncherName[] = "wenboot.exe";

// Steps to the next character of ANSI text, over both bytes of a double-byte one.
char* NextChar(char* p, UINT nCodePage)
{
    if (IsDBCSLeadByteEx(nCodePage, static_cast<BYTE>(*p)) && p[1] != '\0')
        return p + 2;
    return p + 1;
}

void UpperAscii(char* pszText, UINT nCodePage)
{
    for (char* p = pszText; *p != '\0'; p = NextChar(p, nCodePage)) {
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    }
}

char* FindLastBackslash(char* pszText, UINT nCodePage)
{
    char* pFound = NULL;
    for (char* p = pszText; *p != '\0'; p = NextChar(p, nCodePage)) {
        if (*p == '\\')
            pFound = p;
    }
    return pFound;
}

} // namespace

BOOL CBootLauncher::CanLaunch()
{
    return TRUE;
}

BOOL CBootLauncher::Launch()
{
    char szFolder[MAX_PATH];
    if (!GetBaseFolder(szFolder))
        return FALSE;

    // "<folder>\..\wenboot.exe" in quotes, and nothing of our own command line.
    char szCommand[MAX_PATH + 32];
    strcpy(szCommand, "\"");
    strcat(szCommand, szFolder);
    strcat(szCommand, "\\..\\");
    strcat(szCommand, kLauncherName);
    strcat(szCommand, "\"");
    WinExec(szCommand, SW_SHOW);
    return TRUE;
}

BOOL CBootLauncher::GetBaseFolder(char* pszFolder)
{
    HMODULE hModule = GetModuleHandleA(NULL);
    if (hModule == NULL)
        return FALSE;

    char szPath[MAX_PATH];
    DWORD nLength = GetModuleFileNameA(hModule, szPath, MAX_PATH);
    // A path that fills the buffer was cut short (and may lack its terminator):
    // its folder would be some other folder, so start nothing.
    if (nLength == 0 || nLength >= MAX_PATH)
        return FALSE;

    CutToFolder(szPath);
    strcpy(pszFolder, szPath);
    return TRUE;
}

void CBootLauncher::CutToFolder(char* pszPath, UINT nCodePage)
{
    UpperAscii(pszPath, nCodePage);
    char* pSlash = FindLastBackslash(pszPath, nCodePage);
    if (pSlash != NULL && pSlash[1] == '\0') {
        *pSlash = '\0';
        pSlash = FindLastBackslash(pszPath, nCodePage);
    }
    if (pSlash != NULL)
        *pSlash = '\0';
}
