#pragma once
// The game settings key, held open for the whole run with the best access obtainable,
// through the framework's registry key.
#include <windows.h>

#include "CRegKey.h"

enum
{
    KEYMODE_CLOSED = 0,    // the key could not be opened
    KEYMODE_READWRITE = 1, // opened with full access
    KEYMODE_READONLY = 2,  // opened for reading only
};

class CSettingsKey
{
public:
    CSettingsKey();
    virtual ~CSettingsKey();

    BOOL Open();
    BOOL ReadDword(DWORD* pdwValue, const char* pszName);
    BOOL WriteDword(DWORD dwValue, const char* pszName);

    CRegKey m_key;
    int m_nMode;

private:
    CSettingsKey(const CSettingsKey&);
    CSettingsKey& operator=(const CSettingsKey&);

    BOOL CreateKey(REGSAM samDesired, int nMode);
};
