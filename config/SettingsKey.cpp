#include "SettingsKey.h"

#include <stdio.h>

static const char kSettingsRoot[] = "SOFTWARE\\Wendaloo\\MORLAN\\";
static const char kSettingsSubKey[] = "VeldrakeTestClient";

CSettingsKey::CSettingsKey()
    : m_nMode(KEYMODE_CLOSED)
{
    Open(); // the mode tells the outcome
}

CSettingsKey::~CSettingsKey()
{
}

// Full access when the user may write under HKEY_LOCAL_MACHINE, else reading only.
BOOL CSettingsKey::Open()
{
    return CreateKey(KEY_ALL_ACCESS, KEYMODE_READWRITE) || CreateKey(KEY_READ, KEYMODE_READONLY);
}

BOOL CSettingsKey::CreateKey(REGSAM samDesired, int nMode)
{
    char szPath[256];
    snprintf(szPath, sizeof szPath, "%s%s", kSettingsRoot, kSettingsSubKey);
    if (m_key.Create(HKEY_LOCAL_MACHINE, szPath, NULL, REG_OPTION_NON_VOLATILE, samDesired) != ERROR_SUCCESS)
        return FALSE;
    m_nMode = nMode;
    return TRUE;
}

// The type is not examined: a value of any type with at most four bytes of data is taken
// as the word's bytes. A shorter value fills the low bytes and leaves the rest zero, as a
// little-endian number reads; a longer one fails (ERROR_MORE_DATA).
BOOL CSettingsKey::ReadDword(DWORD* pdwValue, const char* pszName)
{
    if (m_key.m_hKey == NULL)
        return FALSE;
    BYTE data[sizeof(DWORD)] = {0, 0, 0, 0};
    DWORD dwType = 0;
    ULONG cbData = sizeof data;
    if (m_key.QueryValue(pszName, &dwType, data, &cbData) != ERROR_SUCCESS)
        return FALSE;
    *pdwValue = data[0] | (data[1] << 8) | (data[2] << 16) | ((DWORD)data[3] << 24);
    return TRUE;
}

BOOL CSettingsKey::WriteDword(DWORD dwValue, const char* pszName)
{
    if (m_key.m_hKey == NULL)
        return FALSE;
    return m_key.SetDWORDValue(pszName, dwValue) == ERROR_SUCCESS;
}
