/*
 * Stores text as UTF-16 in a std::wstring and converts narrow text with the Win32 code-page
 * functions in Widen and Narrow, which also back the CW2A and CA2W adapters. Null pointers are
 * read as empty strings throughout, and the search and substring methods clamp or reject
 * out-of-range int positions instead of throwing. Wide formatting goes through the Microsoft C
 * run-time with a buffer that doubles until the result fits. LoadString reads from the module
 * given by AfxGetResourceHandle. GetBuffer pads the storage for Win32 calls to write into, and
 * ReleaseBuffer trims it back to the text that was written.
 */
#include "CString.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <vector>

// Declared here so LoadString can ask for the module that holds the string table; its definition
// returns the instance handle.
HINSTANCE AfxGetResourceHandle();

namespace {

std::wstring Widen(const char* psz, UINT nCodePage)
{
    if (psz == nullptr || *psz == '\0')
        return std::wstring();
    // With no output buffer the call returns the size needed in wchar_t, counting the terminating
    // zero because the length is -1; e.g. "abc" gives 4.
    int n = MultiByteToWideChar(nCodePage, 0, psz, -1, nullptr, 0);
    // A zero or negative count means the conversion failed, and the result is empty rather than
    // partial.
    if (n <= 0)
        return std::wstring();
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(nCodePage, 0, psz, -1, &out[0], n);
    // Drops the terminator the conversion wrote, so the 4-unit buffer for "abc" becomes a
    // 3-character string.
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

std::string Narrow(const wchar_t* psz, UINT nCodePage)
{
    if (psz == nullptr || *psz == L'\0')
        return std::string();
    // This is a byte count for the code page, terminator included; a multi-byte code page can need
    // more than one byte per character.
    int n = WideCharToMultiByte(nCodePage, 0, psz, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return std::string();
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(nCodePage, 0, psz, -1, &out[0], n, nullptr, nullptr);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

// The Microsoft C run-time's formatting, whose wide %s takes a wide string.
std::wstring FormatWide(const wchar_t* pszFormat, va_list args)
{
    // The last slot is held back so that an accepted result always ends with a terminator.
    std::vector<wchar_t> buffer(256);
    for (;;) {
        va_list copy;
        // Each attempt needs a fresh copy, because a va_list consumed by one call cannot be read
        // again by the next.
        va_copy(copy, args);
        int n = _vsnwprintf(buffer.data(), buffer.size() - 1, pszFormat, copy);
        va_end(copy);
        // _vsnwprintf returns -1 when the output does not fit, and a count equal to the limit
        // leaves no terminator, so only a count below size - 1 is taken; e.g. a 300-character
        // result fails at 256 (limit 255) and fits at 512.
        if (n >= 0 && static_cast<size_t>(n) < buffer.size() - 1)
            return std::wstring(buffer.data(), static_cast<size_t>(n));
        // The limit is 1,048,576 characters; beyond it the result is empty.
        if (buffer.size() > (1u << 20))
            return std::wstring();  // a runaway format; give up rather than grow without end
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

// A null pointer gives an empty string, as it does in the other pointer-taking members below.
CString::CString(const wchar_t* psz) : m_str(psz ? psz : L"") {}
// A null pointer or a non-positive length gives an empty string; otherwise exactly nLength
// characters are copied, zeros included.
CString::CString(const wchar_t* pch, int nLength)
    : m_str(pch && nLength > 0 ? std::wstring(pch, static_cast<size_t>(nLength)) : std::wstring()) {}
// A repeat count of zero or less gives an empty string.
CString::CString(wchar_t ch, int nRepeat) : m_str(nRepeat > 0 ? static_cast<size_t>(nRepeat) : 0, ch) {}
CString::CString(const char* psz) : m_str(Widen(psz, CP_ACP)) {}

CString& CString::operator=(const wchar_t* psz)
{
    m_str = psz ? psz : L"";
    return *this;
}

CString& CString::operator=(const char* psz)
{
    m_str = Widen(psz, CP_ACP);
    return *this;
}

CString& CString::operator=(wchar_t ch)
{
    m_str.assign(1, ch);
    return *this;
}

BOOL CString::LoadString(UINT nID)
{
    // With a zero buffer size LoadStringW hands out a pointer into the resource itself,
    // so strings of any length load whole.
    const wchar_t* pText = nullptr;
    // The returned count is the string's length, and string-table entries are not zero-terminated,
    // so the copy below takes exactly n characters.
    int n = ::LoadStringW(AfxGetResourceHandle(), nID, reinterpret_cast<LPWSTR>(&pText), 0);
    // A missing ID returns 0, and the string is emptied so that the caller does not see stale
    // text.
    if (n <= 0 || pText == nullptr) {
        m_str.clear();
        return FALSE;
    }
    m_str.assign(pText, static_cast<size_t>(n));
    return TRUE;
}

void CString::Format(const wchar_t* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::Format(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    va_list copy;
    va_copy(copy, args);
    // Measuring consumes a copy, which leaves args unread for the writing call.
    int n = vsnprintf(nullptr, 0, pszFormat, copy);
    va_end(copy);
    std::string text;
    // A negative result (an encoding error) or a zero length leaves text empty.
    if (n > 0) {
        // One extra byte holds the terminator that vsnprintf always writes; e.g. n = 5 writes 5
        // characters plus a zero into 6 bytes, and the zero is then cut off.
        text.resize(static_cast<size_t>(n) + 1);
        vsnprintf(&text[0], text.size(), pszFormat, args);
        text.resize(static_cast<size_t>(n));
    }
    va_end(args);
    m_str = Widen(text.c_str(), CP_ACP);
}

void CString::FormatV(const wchar_t* pszFormat, va_list args)
{
    // A null format yields empty text.
    m_str = FormatWide(pszFormat ? pszFormat : L"", args);
}

int CString::Compare(const wchar_t* psz) const
{
    // wcscmp compares UTF-16 code units, so the order follows code values and not the locale.
    return wcscmp(m_str.c_str(), psz ? psz : L"");
}

int CString::CompareNoCase(const wchar_t* psz) const
{
    return _wcsicmp(m_str.c_str(), psz ? psz : L"");
}

int CString::Find(wchar_t ch, int nStart) const
{
    // A start equal to the length is accepted and finds nothing; a negative start or one past the
    // end returns -1.
    if (nStart < 0 || nStart > GetLength())
        return -1;
    size_t pos = m_str.find(ch, static_cast<size_t>(nStart));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const wchar_t* pszSub, int nStart) const
{
    // A null substring returns -1, while an empty one matches at nStart.
    if (pszSub == nullptr || nStart < 0 || nStart > GetLength())
        return -1;
    size_t pos = m_str.find(pszSub, static_cast<size_t>(nStart));
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(wchar_t ch) const
{
    size_t pos = m_str.rfind(ch);
    return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int nCount) const
{
    if (nCount <= 0)
        return CString();
    // Counts past the end are clamped; e.g. Left(10) on "abc" gives "abc".
    return CString(m_str.c_str(), nCount < GetLength() ? nCount : GetLength());
}

CString CString::Mid(int nFirst, int nCount) const
{
    // A negative start counts as 0, and a start at or past the end gives an empty string.
    if (nFirst < 0)
        nFirst = 0;
    if (nFirst >= GetLength())
        return CString();
    int nAvailable = GetLength() - nFirst;
    // A negative count, including the default -1, means to the end; e.g. on "hello", Mid(2) gives
    // "llo" and Mid(1, 10) gives "ello".
    if (nCount < 0 || nCount > nAvailable)
        nCount = nAvailable;
    return CString(m_str.c_str() + nFirst, nCount);
}

CString CString::Right(int nCount) const
{
    if (nCount <= 0)
        return CString();
    if (nCount >= GetLength())
        return *this;
    // Right(2) on "hello" copies from index 3 and gives "lo".
    return CString(m_str.c_str() + (GetLength() - nCount), nCount);
}

CString& CString::operator+=(const CString& str)
{
    m_str += str.m_str;
    return *this;
}

CString& CString::operator+=(const wchar_t* psz)
{
    if (psz)
        m_str += psz;
    return *this;
}

CString& CString::operator+=(wchar_t ch)
{
    m_str += ch;
    return *this;
}

wchar_t* CString::GetBuffer(int nMinBufLength)
{
    // The storage only grows here, and the added slots are zeros, so ReleaseBuffer(-1) later finds
    // the end of what the caller wrote.
    if (nMinBufLength > GetLength())
        m_str.resize(static_cast<size_t>(nMinBufLength));
    return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (nNewLength < 0)
        nNewLength = static_cast<int>(wcsnlen(m_str.c_str(), m_str.size()));
    // A length above the current size is ignored, so this call only ever shortens the string.
    if (nNewLength < GetLength())
        m_str.resize(static_cast<size_t>(nNewLength));
}

// These operators are built on += and Compare, so a null wchar_t pointer acts as an empty string
// here too.
CString operator+(const CString& a, const CString& b) { CString s(a); s += b; return s; }
CString operator+(const CString& a, const wchar_t* b) { CString s(a); s += b; return s; }
CString operator+(const wchar_t* a, const CString& b) { CString s(a); s += b; return s; }
CString operator+(const CString& a, wchar_t b) { CString s(a); s += b; return s; }
bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
bool operator!=(const wchar_t* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }

// Each adapter keeps the converted text as a member, so the pointer it yields lives as long as the
// adapter does.
CW2A::CW2A(const wchar_t* psz, UINT nCodePage) : m_str(Narrow(psz, nCodePage)) {}
CA2W::CA2W(const char* psz, UINT nCodePage) : m_str(Widen(psz, nCodePage)) {}
