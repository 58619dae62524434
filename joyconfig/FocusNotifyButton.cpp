/*
 * Tells the main dialog where the focus went when this button loses it. After default handling,
 * the window gaining the focus goes to TrackFocus, but only when FromWnd confirms the main window
 * is the live dialog and it still has a window.
 */
#include "FocusNotifyButton.h"

#include "JoyConfigDlg.h"

const MessageMap* CFocusNotifyButton::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_KILLFOCUS, &CFocusNotifyButton::OnKillFocus),
        MapMessage(WM_SETFOCUS, &CFocusNotifyButton::OnSetFocus),
    };
    static const MessageMap map(CButton::GetMessageMap(), entries);
    return &map;
}

void CFocusNotifyButton::OnKillFocus(CWnd* pNewWnd)
{
    CButton::OnKillFocus(pNewWnd);
    // The application's main window is the main dialog, made so before it runs.
    CJoyConfigDlg* pDlg = CJoyConfigDlg::FromWnd(AfxGetMainWnd());
    if (pDlg != NULL && pDlg->GetSafeHwnd() != NULL)
        pDlg->TrackFocus(pNewWnd);
}

void CFocusNotifyButton::OnSetFocus(CWnd* pOldWnd)
{
    CButton::OnSetFocus(pOldWnd);
}
