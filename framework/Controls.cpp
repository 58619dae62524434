/*
 * Each control call becomes that control's own window message, sent through the object's
 * SendMessage. The call therefore acts on whatever window the object wraps at the time, and the
 * message's result comes back cast to the declared type. Error values such as CB_ERR reach the
 * caller unchanged, so callers compare against them rather than against zero.
 */
#include "Controls.h"

// ---- CButton -------------------------------------------------------------------------

int CButton::GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
UINT CButton::GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }

// ---- CComboBox -----------------------------------------------------------------------

int CComboBox::GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
// Win32 returns CB_ERR both for a bad index and for -1, and -1 deliberately clears the selection.
int CComboBox::SetCurSel(int nSelect) { return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nSelect))); }

int CComboBox::AddString(const wchar_t* lpszString)
{
    // The result is the new item's zero-based index, which depends on CBS_SORT. It is CB_ERR or
    // CB_ERRSPACE on failure.
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpszString)));
}

int CComboBox::InsertString(int nIndex, const wchar_t* lpszString)
{
    // Unlike AddString, this never sorts. An nIndex of -1 appends at the end.
    return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszString)));
}

void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }

int CComboBox::GetLBText(int nIndex, CString& rString) const
{
    // The length excludes the terminator, so the buffer below asks for one more character; for
    // "Button1" that is 7 and 8.
    int nLength = static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex)));
    // An out-of-range index empties rString, so the caller never sees text left from an earlier
    // call.
    if (nLength == CB_ERR) {
        rString.Empty();
        return CB_ERR;
    }
    SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(rString.GetBuffer(nLength + 1)));
    rString.ReleaseBuffer();
    // The result is the string's length after ReleaseBuffer, not the return value of CB_GETLBTEXT.
    return rString.GetLength();
}

int CComboBox::FindStringExact(int nIndexStart, const wchar_t* lpszFind) const
{
    // With nIndexStart of -1 the whole list is searched from the top. The match ignores case, and
    // CB_ERR means no item matched.
    return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), reinterpret_cast<LPARAM>(lpszFind)));
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    // The value is one pointer-sized word per item, not owned by the control. The result is CB_ERR
    // for an index the list lacks.
    return static_cast<int>(SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}

// ---- CTabCtrl ------------------------------------------------------------------------

LONG CTabCtrl::InsertItem(int nItem, TCITEMW* pTabCtrlItem)
{
    // The wide message is sent explicitly, so the text is UTF-16 whatever the build. The result is
    // the new tab's index, or -1.
    return static_cast<LONG>(SendMessage(TCM_INSERTITEMW, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
}

LONG CTabCtrl::InsertItem(int nItem, const wchar_t* lpszItem)
{
    // Only TCIF_TEXT is set in the mask, so the image and lParam of zero are ignored by the
    // control.
    return InsertItem(TCIF_TEXT, nItem, lpszItem, 0, 0);
}

LONG CTabCtrl::InsertItem(UINT nMask, int nItem, const wchar_t* lpszItem, int nImage, LPARAM lParam)
{
    // Zero-initialising leaves the fields not set here, such as dwState, at zero.
    TCITEMW item = {};
    item.mask = nMask;
    // TCITEMW's pszText is non-const, but an insert only reads it.
    item.pszText = const_cast<wchar_t*>(lpszItem);
    item.iImage = nImage;
    item.lParam = lParam;
    return InsertItem(nItem, &item);
}

int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
int CTabCtrl::SetCurSel(int nItem) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nItem))); }
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect)
{
    // With bLarger TRUE, a display rectangle becomes the window rectangle that holds it. With
    // FALSE, a window rectangle shrinks to the area a page should fill.
    SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(bLarger), reinterpret_cast<LPARAM>(lpRect));
}

// ---- CSliderCtrl ---------------------------------------------------------------------

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    // Separate messages: TBM_SETRANGE packs both ends into 16 bits each.
    SendMessage(TBM_SETRANGEMIN, FALSE, nMin);
    // Only this second message carries bRedraw, so the control redraws at most once, after both
    // ends are set.
    SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), nMax);
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    // Reading takes two messages, matching the two used to set the range.
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const { return static_cast<int>(SendMessage(TBM_GETRANGEMIN)); }
int CSliderCtrl::GetRangeMax() const { return static_cast<int>(SendMessage(TBM_GETRANGEMAX)); }
int CSliderCtrl::GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
// TRUE in wParam makes the thumb redraw at the new position.
void CSliderCtrl::SetPos(int nPos) { SendMessage(TBM_SETPOS, TRUE, nPos); }
// This only has an effect on a slider with the TBS_AUTOTICKS style.
void CSliderCtrl::SetTicFreq(int nFreq) { SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(nFreq)); }
BOOL CSliderCtrl::SetTic(int nTic) { return static_cast<BOOL>(SendMessage(TBM_SETTIC, 0, nTic)); }
void CSliderCtrl::ClearTics(BOOL bRedraw) { SendMessage(TBM_CLEARTICS, static_cast<WPARAM>(bRedraw)); }
// The count includes the two ticks the control draws at the ends of its range.
int CSliderCtrl::GetNumTics() const { return static_cast<int>(SendMessage(TBM_GETNUMTICS)); }
// Both this and SetLineSize return the previous size.
int CSliderCtrl::SetPageSize(int nSize) { return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, nSize)); }
int CSliderCtrl::SetLineSize(int nSize) { return static_cast<int>(SendMessage(TBM_SETLINESIZE, 0, nSize)); }
