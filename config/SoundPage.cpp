#include "SoundPage.h"

#include "GlobalPage.h"
#include "resource.h"

CSoundPage::CSoundPage(CWnd* pParent)
    : CDialog(IDD_PAGE_SOUND, pParent)
{
}

BOOL CSoundPage::PreTranslateMessage(MSG* pMsg)
{
    if (CGlobalPage::IsDialogCloseKey(pMsg))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

