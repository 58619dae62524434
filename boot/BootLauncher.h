#pragma once
#include <windows.h>

// Starts the platform launcher "wenboot.exe" that lies one folder above this program.
class CBootLauncher
{
public:
    virtual ~CBootLauncher() {}

    BOOL CanLaunch();
    BOOL Launch();
    // Writes this program's folder, upper-cased and without a trailing backslash,
    // into pszFolder (at least MAX_PATH bytes).
    BOOL GetBaseFolder(char* pszFolder);

    // The folder part of a module path, as GetBaseFolder makes it: upper-cases ASCII
    // letters, drops one trailing backslash, then cuts at the last backslash.
    // Works on the text in place; double-byte characters of the ANSI code page are
    // stepped over whole, so their second byte is never taken for a letter or a backslash.
    static void CutToFolder(char* pszPath, UINT nCodePage = CP_ACP);
};
