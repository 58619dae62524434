#include "3DMapPage.h"

#include "resource.h"

C3DMapPage::C3DMapPage(CWnd* pParent)
    : CConfigPage(IDD_PAGE_3DMAP, pParent)
{
}

