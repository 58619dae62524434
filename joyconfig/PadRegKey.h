#pragma once
// A registry key held for a short while, closed when asked or at the end of its scope.
#include <windows.h>

class CPadRegKey
{
public:
    CPadRegKey() = default;
    ~CPadRegKey();
    CPadRegKey(const CPadRegKey&) = delete;
    CPadRegKey& operator=(const CPadRegKey&) = delete;

    // Opens the key, creating it when it is missing and the rights allow.
    LONG Create(HKEY hParent, const char* pszPath, REGSAM access);
    void Close();
    bool IsOpen() const { return m_hKey != nullptr; }

    // Reads a value as text into `text`, which holds `capacity` bytes: at most
    // capacity - 1 bytes of data are accepted, and the text always ends with a NUL,
    // also when the stored data has none. The value's type is not looked at.
    // False (with an empty text) when there is no such value or it is too long.
    bool QueryText(const char* pszName, char* text, DWORD capacity) const;

    // Writes a REG_SZ value: the text and its NUL.
    bool SetText(const char* pszName, const char* text) const;

private:
    HKEY m_hKey = nullptr;
};
