#pragma once
// Device contexts: CDC over an HDC, CPaintDC for WM_PAINT (BeginPaint/EndPaint) and
// CClientDC for drawing on a client area outside WM_PAINT (GetDC/ReleaseDC).

#include <windows.h>

class CWnd;

class CDC
{
public:
    HDC m_hDC = NULL;

    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }

    BOOL TextOut(int x, int y, const wchar_t* lpszString, int nCount);
    BOOL TextOut(int x, int y, const wchar_t* lpszString);
    BOOL DrawIcon(int x, int y, HICON hIcon);
    BOOL DrawIcon(POINT point, HICON hIcon);
    int SetBkMode(int nBkMode);
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF SetBkColor(COLORREF crColor);
};

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps = {};

private:
    HWND m_hWnd;
};

class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    HWND m_hWnd;
};
