/*
 * Base of the tab pages: a dialog that holds Enter and Esc key presses back from its own
 * dialog-key handling.
 */
#include "ConfigPage.h"

CConfigPage::CConfigPage(UINT nIDTemplate, CWnd* pParent)
    : CDialog(nIDTemplate, pParent)
{
}

BOOL CConfigPage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}
