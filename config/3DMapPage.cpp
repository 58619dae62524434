#include "3DMapPage.h"

#include "GlobalPage.h"
#include "resource.h"

C3DMapPage::C3DMapPage(CWnd* pParent)
    : CDialog(IDD_PAGE_3DMAP, pParent)
{
}

BOOL C3DMapPage::PreTranslateMessage(MSG* pMsg)
{
    if (CGlobalPage::IsDialogCloseKey(pMsg))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

