#pragma once
// The game settings key, held open for the whole run with the best access obtainable.
#include <windows.h>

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

    HKEY m_hKey;
    int m_nMode;

private:
    CSettingsKey(const CSettingsKey&);
    CSettingsKey& operator=(const CSettingsKey&);

    BOOL CreateKey(REGSAM samDesired, int nMode);
    void Close();
};
