#pragma once
// Thin wrappers of the standard and common controls the tools use. A member of one of
// these classes is bound to a dialog's control with DDX_Control; a class derived from
// one may add a message map of its own, which then sees the control's messages.

#include <windows.h>
#include <commctrl.h>
#include "CWnd.h"

class CButton : public CWnd
{
public:
    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetState() const;
};

class CComboBox : public CWnd
{
public:
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);  // CB_ERR (and no selection) for an index the list does not have
    int AddString(const wchar_t* lpszString);
    int InsertString(int nIndex, const wchar_t* lpszString);
    void ResetContent();
    int GetLBText(int nIndex, CString& rString) const;
    int FindStringExact(int nIndexStart, const wchar_t* lpszFind) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
};

class CStatic : public CWnd
{
};

class CScrollBar : public CWnd
{
public:
    CScrollBar* AsScrollBar() override { return this; }
};

class CTabCtrl : public CWnd
{
public:
    LONG InsertItem(int nItem, TCITEMW* pTabCtrlItem);
    LONG InsertItem(int nItem, const wchar_t* lpszItem);
    LONG InsertItem(UINT nMask, int nItem, const wchar_t* lpszItem, int nImage, LPARAM lParam);
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int nItem);
    BOOL DeleteAllItems();
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
};

class CSliderCtrl : public CWnd
{
public:
    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void GetRange(int& nMin, int& nMax) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    int GetPos() const;
    void SetPos(int nPos);
    void SetTicFreq(int nFreq);
    BOOL SetTic(int nTic);
    void ClearTics(BOOL bRedraw = FALSE);
    int GetNumTics() const;
    int SetPageSize(int nSize);
    int SetLineSize(int nSize);
};
