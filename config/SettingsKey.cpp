#include "SettingsKey.h"

#include <stdio.h>

static const char kSettingsRoot[] = "SOFTWARE\\Wendaloo\\MORLAN\\";
static const char kSettingsSubKey[] = "VeldrakeTestClient";

CSettingsKey::CSettingsKey()
    : m_hKey(NULL), m_nMode(KEYMODE_CLOSED)
{
    Open(); // the mode tells the outcome
}

CSettingsKey::~CSettingsKey()
{
    Close();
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
    HKEY hKey = NULL;
    DWORD dwDisposition = 0;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, szPath, 0, NULL, REG_OPTION_NON_VOLATILE, samDesired,
                        NULL, &hKey, &dwDisposition) != ERROR_SUCCESS)
        return FALSE;
    Close();
    m_hKey = hKey;
    m_nMode = nMode;
    return TRUE;
}

void CSettingsKey::Close()
{
    if (m_hKey) {
        RegCloseKey(m_hKey);
        m_hKey = NULL;
    }
}

// The type is not examined: a value of any type with at most four bytes of data is taken
// as the word's bytes. A shorter value fills the low bytes and leaves the rest zero, as a
// little-endian number reads; a longer one fails (ERROR_MORE_DATA).
BOOL CSettingsKey::ReadDword(DWORD* pdwValue, const char* pszName)
{
    if (!m_hKey)
        return FALSE;
    BYTE data[sizeof(DWORD)] = {0, 0, 0, 0};
    DWORD dwType = 0;
    DWORD cbData = sizeof data;
    if (RegQueryValueExA(m_hKey, pszName, NULL, &dwType, data, &cbData) != ERROR_SUCCESS)
        return FALSE;
    *pdwValue = data[0] | (data[1] << 8) | (data[2] << 16) | ((DWORD)data[3] << 24);
    return TRUE;
}

BOOL CSettingsKey::WriteDword(DWORD dwValue, const char* pszName)
{
    if (!m_hKey)
        return FALSE;
    return RegSetValueExA(m_hKey, pszName, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue),
                          sizeof dwValue) == ERROR_SUCCESS;
}
