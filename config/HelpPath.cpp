/*
 * Builds a help file path: FolderLength finds where the program path's folder ends, and
 * MakeHelpPath checks the size, then copies that folder, a backslash and the file name into the
 * caller's buffer.
 */
#include "HelpPath.h"

#include <string.h>

namespace {

// Length of the folder part of path, or of the whole path when it has no separator.
size_t FolderLength(const char* path, UINT codePage)
{
    const char* pBackslash = NULL;
    const char* pSlash = NULL;
    for (const char* p = path; *p != '\0'; p = CharNextExA(static_cast<WORD>(codePage), p, 0)) {
        if (*p == '\\')
            pBackslash = p;
        else if (*p == '/')
            pSlash = p;
    }
    // A backslash anywhere wins over a later slash: "a/b\c/d" keeps "a/b".
    const char* pCut = pBackslash != NULL ? pBackslash : pSlash;
    return pCut != NULL ? static_cast<size_t>(pCut - path) : strlen(path);
}

} // namespace

BOOL MakeHelpPath(const char* modulePath, const char* fileName, UINT codePage, char* out,
                  size_t outSize)
{
    size_t nFolder = FolderLength(modulePath, codePage);
    size_t nFile = strlen(fileName);
    // The two extra bytes are the backslash and the terminating zero.
    if (nFolder + 1 + nFile + 1 > outSize)
        return FALSE;

    memcpy(out, modulePath, nFolder);
    out[nFolder] = '\\';
    memcpy(out + nFolder + 1, fileName, nFile + 1);
    return TRUE;
}
