#include "ScreenSizePage.h"

#include "GlobalPage.h"
#include "resource.h"

CScreenSizePage::CScreenSizePage(CWnd* pParent)
    : CDialog(IDD_PAGE_SCREENSIZE, pParent)
{
}

BOOL CScreenSizePage::PreTranslateMessage(MSG* pMsg)
{
    if (CGlobalPage::IsDialogCloseKey(pMsg))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

