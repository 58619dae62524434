/*
 * A CDataExchange carries the direction and the dialog. Each DDX_ function asks it for a control
 * by id, then either reads the control into the member or writes the member into the control. The
 * first failure, from a missing control or a refused value, latches m_bFailed. After that
 * PrepareCtrl returns NULL, so every later DDX_ call in the same exchange does nothing.
 */
#include "DataExchange.h"

#include <commctrl.h>
#include <cwchar>
#include <cwctype>
#include <cerrno>
#include <climits>

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    // Once failed, no further control is looked up, so focus stays on the first refused control.
    if (m_bFailed)
        return NULL;
    HWND hWndCtrl = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (hWndCtrl == NULL) {
        Fail();
        return NULL;
    }
    // Fail puts focus back on this control when the next value read is refused.
    m_hWndLastControl = hWndCtrl;
    return hWndCtrl;
}

void CDataExchange::Fail()
{
    // Put the user on the control whose value was refused.
    if (m_bSaveAndValidate && m_hWndLastControl != NULL)
        ::SetFocus(m_hWndLastControl);
    m_bFailed = TRUE;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_hWnd != NULL)
        return;  // bound by an earlier exchange
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    // A failed subclass counts as an exchange failure, so UpdateData reports it.
    if (hWndCtrl != NULL && !rControl.SubclassWindow(hWndCtrl))
        pDX->Fail();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (hWndCtrl == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        CWnd::FromHandle(hWndCtrl)->GetWindowText(value);
    else
        ::SetWindowTextW(hWndCtrl, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (hWndCtrl == NULL)
        return;
    if (!pDX->m_bSaveAndValidate) {
        CString text;
        text.Format(L"%d", value);
        ::SetWindowTextW(hWndCtrl, text);
        return;
    }
    CString text;
    CWnd::FromHandle(hWndCtrl)->GetWindowText(text);
    const wchar_t* pBegin = text;
    wchar_t* pEnd = nullptr;
    // wcstoll sets errno only on overflow, so it is cleared first.
    errno = 0;
    long long n = wcstoll(pBegin, &pEnd, 10);
    // Surrounding blanks are accepted: " 42 " reads as 42. "4x" stops at 'x' and fails, an empty
    // text leaves pEnd at pBegin and fails, and "3000000000" is past INT_MAX and fails, leaving
    // the member unchanged.
    while (pEnd != nullptr && iswspace(*pEnd))
        ++pEnd;
    bool bWhole = pEnd != pBegin && pEnd != nullptr && *pEnd == L'\0';
    if (!bWhole || errno == ERANGE || n < INT_MIN || n > INT_MAX) {
        pDX->Fail();
        return;
    }
    value = static_cast<int>(n);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (hWndCtrl == NULL)
        return;
    if (pDX->m_bSaveAndValidate) {
        // This reads -1 (CB_ERR) when nothing is selected.
        index = static_cast<int>(::SendMessageW(hWndCtrl, CB_GETCURSEL, 0, 0));
    } else if (::SendMessageW(hWndCtrl, CB_SETCURSEL, static_cast<WPARAM>(index), 0) == CB_ERR) {
        // An index the list does not have shows no selection, so reading back gives -1.
        ::SendMessageW(hWndCtrl, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (hWndCtrl == NULL)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessageW(hWndCtrl, BM_GETCHECK, 0, 0));
    } else {
        // For example, a value of 5 is shown as unchecked.
        int nCheck = (value >= 0 && value <= 2) ? value : 0;
        ::SendMessageW(hWndCtrl, BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
    }
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (hWndCtrl == NULL)
        return;
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessageW(hWndCtrl, TBM_GETPOS, 0, 0));
    else
        ::SendMessageW(hWndCtrl, TBM_SETPOS, TRUE, value);
}
