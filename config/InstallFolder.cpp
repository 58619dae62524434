#include "InstallFolder.h"

#include <string.h>

namespace {

const char kInstallFolderKey[] = "SOFTWARE\\Wendaloo\\InstallFolder";
const char kInstallFolderValue[] = "0015";

// Drops one trailing backslash. The scan steps over double-byte characters, so the
// trail byte of a character such as 0x95 0x5C is never taken for a backslash.
void DropTrailingBackslash(char* path)
{
    char* pLast = NULL;
    for (char* p = path; *p != '\0'; p = CharNextA(p))
        pLast = p;
    if (pLast != NULL && *pLast == '\\' && pLast[1] == '\0')
        *pLast = '\0';
}

} // namespace

BOOL ReadRegistryPath(char* out, const char* subKey, const char* valueName)
{
    HKEY hKey;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKey, 0, KEY_ALL_ACCESS, &hKey) != ERROR_SUCCESS)
        return FALSE;

    char value[kPathBufferSize];
    DWORD type = 0;
    DWORD size = sizeof(value);
    LONG result = RegQueryValueExA(hKey, valueName, NULL, &type,
                                   reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(hKey);
    if (result != ERROR_SUCCESS)
        return FALSE;

    // A value stored without its terminating zero is terminated here; one that fills
    // the whole buffer without a zero has no room for it and counts as too long.
    if (memchr(value, '\0', size) == NULL) {
        if (size >= sizeof(value))
            return FALSE;
        value[size] = '\0';
    }

    DropTrailingBackslash(value);
    memcpy(out, value, strlen(value) + 1);
    return TRUE;
}

BOOL GetInstallFolder(char* folder)
{
    return ReadRegistryPath(folder, kInstallFolderKey, kInstallFolderValue);
}

BOOL AppendPath(char* buffer, size_t size, const char* suffix)
{
    size_t nHave = strlen(buffer);
    size_t nAdd = strlen(suffix);
    if (nHave + nAdd + 1 > size)
        return FALSE;
    memcpy(buffer + nHave, suffix, nAdd + 1);
    return TRUE;
}
