#include "EtcPage.h"

#include "GlobalPage.h"
#include "resource.h"

CEtcPage::CEtcPage(CWnd* pParent)
    : CDialog(IDD_PAGE_ETC, pParent)
    , m_bMediaCenter(0)
{
}

BOOL CEtcPage::PreTranslateMessage(MSG* pMsg)
{
    if (CGlobalPage::IsDialogCloseKey(pMsg))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CEtcPage::ResetMediaCenter()
{
    m_bMediaCenter = 0;
}

void CEtcPage::ApplyMediaCenter()
{
    // Registration and removal come with the Media Center support.
}

