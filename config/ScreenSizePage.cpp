#include "ScreenSizePage.h"

#include "resource.h"

CScreenSizePage::CScreenSizePage(CWnd* pParent)
    : CConfigPage(IDD_PAGE_SCREENSIZE, pParent)
{
}

