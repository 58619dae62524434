#pragma once
// CString: the framework's text type. It holds UTF-16 (wchar_t) so that Japanese
// texts show correctly whatever the system's ANSI code page; narrow (ANSI) text is
// converted at the edges with CA2W / CW2A or the char constructors.

#include <windows.h>
#include <string>

class CString
{
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(const wchar_t* psz);
    CString(const wchar_t* pch, int nLength);
    CString(wchar_t ch, int nRepeat = 1);
    // Narrow text in the system's ANSI code page.
    CString(const char* psz);

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const wchar_t* psz);
    CString& operator=(const char* psz);
    CString& operator=(wchar_t ch);

    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    wchar_t GetAt(int nIndex) const { return m_str[static_cast<size_t>(nIndex)]; }
    wchar_t operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, wchar_t ch) { m_str[static_cast<size_t>(nIndex)] = ch; }

    operator const wchar_t*() const { return m_str.c_str(); }
    const wchar_t* GetString() const { return m_str.c_str(); }

    // Loads string nID from the program's string table; FALSE (and empty) when missing.
    BOOL LoadString(UINT nID);
    // printf-style formatting with Microsoft semantics for wide formats:
    // %s takes a wchar_t string, %hs a char string.
    void Format(const wchar_t* pszFormat, ...);
    // Narrow format (%s takes a char string); the result is converted from ANSI.
    void Format(const char* pszFormat, ...);
    void FormatV(const wchar_t* pszFormat, va_list args);

    int Compare(const wchar_t* psz) const;
    int CompareNoCase(const wchar_t* psz) const;
    int Find(wchar_t ch, int nStart = 0) const;
    int Find(const wchar_t* pszSub, int nStart = 0) const;
    int ReverseFind(wchar_t ch) const;
    CString Left(int nCount) const;
    CString Mid(int nFirst, int nCount = -1) const;
    CString Right(int nCount) const;

    CString& operator+=(const CString& str);
    CString& operator+=(const wchar_t* psz);
    CString& operator+=(wchar_t ch);

    // Direct access for Win32 calls that fill a buffer; ReleaseBuffer(-1) takes the
    // length from the terminating zero.
    wchar_t* GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);

private:
    std::wstring m_str;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const wchar_t* b);
CString operator+(const wchar_t* a, const CString& b);
CString operator+(const CString& a, wchar_t b);
bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const wchar_t* b);
bool operator==(const wchar_t* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const wchar_t* b);
bool operator!=(const wchar_t* a, const CString& b);
bool operator<(const CString& a, const CString& b);

// Wide text to narrow text in a code page (ANSI by default), for the A functions:
//   RegSetValueExA(hKey, "name", 0, REG_SZ, ..., CW2A(str)) ...
class CW2A
{
public:
    explicit CW2A(const wchar_t* psz, UINT nCodePage = CP_ACP);
    operator const char*() const { return m_str.c_str(); }
    const char* c_str() const { return m_str.c_str(); }
    int GetLength() const { return static_cast<int>(m_str.size()); }

private:
    std::string m_str;
};

// Narrow text in a code page (ANSI by default) to wide text.
class CA2W
{
public:
    explicit CA2W(const char* psz, UINT nCodePage = CP_ACP);
    operator const wchar_t*() const { return m_str.c_str(); }
    const wchar_t* c_str() const { return m_str.c_str(); }

private:
    std::wstring m_str;
};
