#pragma once
// CRegKey: an open registry key that closes itself. The calls pass their arguments
// straight to the ANSI registry functions (names of keys and values are ASCII).

#include <windows.h>

class CRegKey
{
public:
    HKEY m_hKey = NULL;

    CRegKey() = default;
    CRegKey(const CRegKey&) = delete;
    CRegKey& operator=(const CRegKey&) = delete;
    ~CRegKey();

    operator HKEY() const { return m_hKey; }

    // RegCreateKeyExA; a key already held is closed first. Returns the Win32 error code.
    LONG Create(HKEY hKeyParent, const char* lpszKeyName, char* lpszClass = NULL,
                DWORD dwOptions = REG_OPTION_NON_VOLATILE, REGSAM samDesired = KEY_READ | KEY_WRITE,
                LPSECURITY_ATTRIBUTES lpSecAttr = NULL, LPDWORD lpdwDisposition = NULL);
    // RegOpenKeyExA.
    LONG Open(HKEY hKeyParent, const char* lpszKeyName, REGSAM samDesired = KEY_READ | KEY_WRITE);
    LONG Close();
    void Attach(HKEY hKey);
    HKEY Detach();

    // RegQueryValueExA as it is: *pnBytes is the buffer size in, the data size out.
    LONG QueryValue(const char* pszValueName, DWORD* pdwType, void* pData, ULONG* pnBytes);
    // Text of any type, always zero-terminated inside the nChars buffer; ERROR_MORE_DATA
    // when the stored text does not fit. *pnChars is the buffer size in, the length out
    // (including the terminator).
    LONG QueryStringValue(const char* pszValueName, char* pszValue, ULONG* pnChars);
    LONG QueryDWORDValue(const char* pszValueName, DWORD& dwValue);

    LONG SetValue(const char* pszValueName, DWORD dwType, const void* pValue, ULONG nBytes);
    // REG_SZ with the terminating zero.
    LONG SetStringValue(const char* pszValueName, const char* pszValue, DWORD dwType = REG_SZ);
    LONG SetDWORDValue(const char* pszValueName, DWORD dwValue);
};
