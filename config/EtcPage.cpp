#include "EtcPage.h"

#include "resource.h"

CEtcPage::CEtcPage(CWnd* pParent)
    : CConfigPage(IDD_PAGE_ETC, pParent)
    , m_bMediaCenter(0)
{
}

void CEtcPage::ResetMediaCenter()
{
    m_bMediaCenter = 0;
}

void CEtcPage::ApplyMediaCenter()
{
    // Registration and removal come with the Media Center support.
}

