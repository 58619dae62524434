/*
 * Holds one registry key handle in m_hKey, closed by the destructor or before another handle
 * replaces it. Create and Open replace the held key only when the new one opened, so after a
 * failure the old key stays usable. Value reads and writes go through QueryValue and SetValue,
 * which return ERROR_INVALID_HANDLE when no key is held. The typed helpers add size, type and
 * terminator checks on top. After Detach the caller owns the handle and the object closes nothing.
 */
#include "CRegKey.h"

#include <cstring>

CRegKey::~CRegKey()
{
    Close();
}

LONG CRegKey::Create(HKEY hKeyParent, const char* lpszKeyName, char* lpszClass, DWORD dwOptions,
                     REGSAM samDesired, LPSECURITY_ATTRIBUTES lpSecAttr, LPDWORD lpdwDisposition)
{
    HKEY hKey = NULL;
    DWORD dwDisposition = 0;
    LONG lResult = ::RegCreateKeyExA(hKeyParent, lpszKeyName, 0, lpszClass, dwOptions, samDesired, lpSecAttr,
                                     &hKey, &dwDisposition);
    // The disposition is reported even on failure, as 0 then.
    if (lpdwDisposition != NULL)
        *lpdwDisposition = dwDisposition;
    if (lResult == ERROR_SUCCESS) {
        // The old key is closed only now, after the new one opened.
        Close();
        m_hKey = hKey;
    }
    return lResult;
}

LONG CRegKey::Open(HKEY hKeyParent, const char* lpszKeyName, REGSAM samDesired)
{
    HKEY hKey = NULL;
    LONG lResult = ::RegOpenKeyExA(hKeyParent, lpszKeyName, 0, samDesired, &hKey);
    if (lResult == ERROR_SUCCESS) {
        Close();
        m_hKey = hKey;
    }
    return lResult;
}

LONG CRegKey::Close()
{
    LONG lResult = ERROR_SUCCESS;
    if (m_hKey != NULL) {
        lResult = ::RegCloseKey(m_hKey);
        // m_hKey is cleared even when RegCloseKey fails, so the destructor never closes the same
        // handle again.
        m_hKey = NULL;
    }
    return lResult;
}

void CRegKey::Attach(HKEY hKey)
{
    Close();
    m_hKey = hKey;
}

HKEY CRegKey::Detach()
{
    HKEY hKey = m_hKey;
    m_hKey = NULL;
    return hKey;
}

LONG CRegKey::QueryValue(const char* pszValueName, DWORD* pdwType, void* pData, ULONG* pnBytes)
{
    if (m_hKey == NULL)
        return ERROR_INVALID_HANDLE;
    return ::RegQueryValueExA(m_hKey, pszValueName, NULL, pdwType, static_cast<LPBYTE>(pData), pnBytes);
}

LONG CRegKey::QueryStringValue(const char* pszValueName, char* pszValue, ULONG* pnChars)
{
    if (pszValue == NULL || pnChars == NULL || *pnChars == 0)
        return ERROR_INVALID_PARAMETER;
    ULONG nBufferSize = *pnChars;
    // Cleared first, so every failure after this point leaves an empty string.
    pszValue[0] = '\0';
    // The size first: the data is read only into a buffer known to hold it.
    DWORD nNeeded = 0;
    LONG lResult = QueryValue(pszValueName, NULL, NULL, &nNeeded);
    if (lResult != ERROR_SUCCESS)
        return lResult;
    // For example, an 8-byte buffer and 10 stored bytes return ERROR_MORE_DATA without reading any
    // data.
    if (nNeeded > nBufferSize)
        return ERROR_MORE_DATA;
    // The second read gets the full buffer size again, so a value that grew since the first query
    // fails here with the registry's own error.
    DWORD nBytes = nBufferSize;
    lResult = QueryValue(pszValueName, NULL, pszValue, &nBytes);
    if (lResult != ERROR_SUCCESS) {
        pszValue[0] = '\0';
        return lResult;
    }
    // An empty value, or data whose last byte is not zero, needs a terminator added: "hello" read
    // as 5 bytes into an 8-byte buffer is ended at index 5, while 8 such bytes leave no room.
    if (nBytes == 0 || pszValue[nBytes - 1] != '\0') {
        // Data without a terminator of its own: end it, when there is room.
        if (nBytes >= nBufferSize) {
            pszValue[0] = '\0';
            return ERROR_MORE_DATA;
        }
        pszValue[nBytes] = '\0';
    }
    *pnChars = static_cast<ULONG>(strlen(pszValue)) + 1;
    return ERROR_SUCCESS;
}

LONG CRegKey::QueryDWORDValue(const char* pszValueName, DWORD& dwValue)
{
    DWORD dwType = 0;
    DWORD dwData = 0;
    ULONG nBytes = sizeof(dwData);
    LONG lResult = QueryValue(pszValueName, &dwType, &dwData, &nBytes);
    if (lResult != ERROR_SUCCESS)
        return lResult;
    // Both the type and the exact size must match: for example, a 4-byte REG_BINARY fails with
    // ERROR_INVALID_DATA, and dwValue is then left unchanged.
    if (dwType != REG_DWORD || nBytes != sizeof(dwData))
        return ERROR_INVALID_DATA;
    dwValue = dwData;
    return ERROR_SUCCESS;
}

LONG CRegKey::SetValue(const char* pszValueName, DWORD dwType, const void* pValue, ULONG nBytes)
{
    if (m_hKey == NULL)
        return ERROR_INVALID_HANDLE;
    return ::RegSetValueExA(m_hKey, pszValueName, 0, dwType, static_cast<const BYTE*>(pValue), nBytes);
}

LONG CRegKey::SetStringValue(const char* pszValueName, const char* pszValue, DWORD dwType)
{
    if (pszValue == NULL)
        return ERROR_INVALID_PARAMETER;
    // The stored size counts the terminator, and dwType may be any string type such as
    // REG_EXPAND_SZ.
    return SetValue(pszValueName, dwType, pszValue, static_cast<ULONG>(strlen(pszValue)) + 1);
}

LONG CRegKey::SetDWORDValue(const char* pszValueName, DWORD dwValue)
{
    return SetValue(pszValueName, REG_DWORD, &dwValue, sizeof(dwValue));
}
