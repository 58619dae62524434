/*
 * Wraps one HKEY so that every path out closes it: Create drops any key already held before
 * opening another, Close and the destructor release it once and reset the handle, and the text
 * accessors do nothing while no key is held.
 */
#include "PadRegKey.h"

#include <string.h>

CPadRegKey::~CPadRegKey()
{
    Close();
}

LONG CPadRegKey::Create(HKEY hParent, const char* pszPath, REGSAM access)
{
    // Closing first keeps a second Create on the same object from leaking the earlier handle.
    Close();
    HKEY hKey = nullptr;
    LONG result = RegCreateKeyExA(hParent, pszPath, 0, nullptr, REG_OPTION_NON_VOLATILE, access,
                                  nullptr, &hKey, nullptr);
    if (result == ERROR_SUCCESS)
        m_hKey = hKey;
    return result;
}

void CPadRegKey::Close()
{
    if (m_hKey != nullptr) {
        RegCloseKey(m_hKey);
        m_hKey = nullptr;
    }
}

bool CPadRegKey::QueryText(const char* pszName, char* text, DWORD capacity) const
{
    if (capacity == 0)
        return false;
    text[0] = '\0';
    if (m_hKey == nullptr)
        return false;
    // One byte is kept back for the NUL that data written by another program may lack.
    DWORD size = capacity - 1;
    if (RegQueryValueExA(m_hKey, pszName, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size)
        != ERROR_SUCCESS) {
        text[0] = '\0';
        return false;
    }
    // With capacity 128, size starts at 127; stored data of 127 bytes without a NUL comes back
    // with size 127, so text[127] ends it.
    text[size < capacity ? size : capacity - 1] = '\0';
    return true;
}

bool CPadRegKey::SetText(const char* pszName, const char* text) const
{
    if (m_hKey == nullptr)
        return false;
    return RegSetValueExA(m_hKey, pszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                          static_cast<DWORD>(strlen(text) + 1)) == ERROR_SUCCESS;
}
