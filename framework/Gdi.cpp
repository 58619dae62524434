/*
 * Each drawing call goes to the GDI function of the same name with the stored HDC. CPaintDC and
 * CClientDC acquire their HDC in the constructor and give it back in the destructor, so the handle
 * is valid exactly for the object's lifetime.
 */
#include "Gdi.h"

#include <cwchar>

#include "CWnd.h"

BOOL CDC::TextOut(int x, int y, const wchar_t* lpszString, int nCount)
{
    return ::TextOutW(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::TextOut(int x, int y, const wchar_t* lpszString)
{
    // A NULL string is drawn as zero characters.
    return TextOut(x, y, lpszString, lpszString ? static_cast<int>(wcslen(lpszString)) : 0);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) { return ::DrawIcon(m_hDC, x, y, hIcon); }
BOOL CDC::DrawIcon(POINT point, HICON hIcon) { return ::DrawIcon(m_hDC, point.x, point.y, hIcon); }
int CDC::SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
COLORREF CDC::SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
COLORREF CDC::SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd->m_hWnd)
{
    m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC()
{
    ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : NULL)
{
    m_hDC = ::GetDC(m_hWnd);
}

CClientDC::~CClientDC()
{
    // GetDC may fail and leave NULL, so there is nothing to release then.
    if (m_hDC != NULL)
        ::ReleaseDC(m_hWnd, m_hDC);
}
