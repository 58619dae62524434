#include "TexturePerformancePage.h"

#include "GlobalPage.h"
#include "resource.h"

CTexturePerformancePage::CTexturePerformancePage(CWnd* pParent)
    : CDialog(IDD_PAGE_TEXTUREPERFORMANCE, pParent)
{
}

BOOL CTexturePerformancePage::PreTranslateMessage(MSG* pMsg)
{
    if (CGlobalPage::IsDialogCloseKey(pMsg))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

