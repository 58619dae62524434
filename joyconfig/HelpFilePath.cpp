/*
 * Builds the help file's path beside the program, walking the module path with CharNextExA and
 * keeping the last separator of each kind.
 */
#include "HelpFilePath.h"

#include <string.h>

const char PAD_HELP_FILE[] = "\\VdkJoyConfig.chm";

BOOL MakeHelpFilePath(const char* modulePath, UINT codePage, char* out, size_t outSize)
{
    const char* pBackslash = NULL;
    const char* pSlash = NULL;
    for (const char* p = modulePath; *p != '\0'; p = CharNextExA(static_cast<WORD>(codePage), p, 0)) {
        if (*p == '\\')
            pBackslash = p;
        else if (*p == '/')
            pSlash = p;
    }
    const char* pCut = pBackslash != NULL ? pBackslash : pSlash;
    const size_t nFolder = pCut != NULL ? static_cast<size_t>(pCut - modulePath) : strlen(modulePath);
    const size_t nFile = sizeof(PAD_HELP_FILE);  // with its NUL
    // For example, with "C:\Tool\a.exe" the cut falls at index 7, so nFolder is 7. The leading
    // backslash of PAD_HELP_FILE then supplies the separator.
    if (nFolder + nFile > outSize)
        return FALSE;
    memcpy(out, modulePath, nFolder);
    memcpy(out + nFolder, PAD_HELP_FILE, nFile);
    return TRUE;
}
