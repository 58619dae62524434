#include "SoundPage.h"

#include "resource.h"

CSoundPage::CSoundPage(CWnd* pParent)
    : CConfigPage(IDD_PAGE_SOUND, pParent)
{
}

