#include "TexturePerformancePage.h"

#include "resource.h"

CTexturePerformancePage::CTexturePerformancePage(CWnd* pParent)
    : CConfigPage(IDD_PAGE_TEXTUREPERFORMANCE, pParent)
{
}

