/*
 * The TexturePerformance page keeps two combo boxes in step with the TextureGeneral and
 * TextureMenuMap settings, using a list's index as the stored value. OnPaint reapplies both
 * selections on every paint. A selection change copies the new index through StoreSelection and
 * marks the settings modified.
 */
#include "TexturePerformancePage.h"

#include "ConfigSettings.h"
#include "Settings.h"
#include "resource.h"

const MessageMap* CTexturePerformancePage::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_PAINT, &CTexturePerformancePage::OnPaint),
        MapCommand(CBN_SELCHANGE, IDC_TEXTURE_GENERAL, &CTexturePerformancePage::OnTextureGeneralChange),
        MapCommand(CBN_SELCHANGE, IDC_TEXTURE_MENUMAP, &CTexturePerformancePage::OnTextureMenuMapChange),
    };
    static const MessageMap map(CConfigPage::GetMessageMap(), entries);
    return &map;
}

CTexturePerformancePage::CTexturePerformancePage(CWnd* pParent)
    : CConfigPage(IDD_PAGE_TEXTUREPERFORMANCE, pParent)
{
}

// A stored value that is no index of its list leaves the list without a selection and
// stays as it is until the user picks an entry.
void CTexturePerformancePage::OnPaint()
{
    CPaintDC dc(this);
    if (g_pSettings == NULL)
        return;
    // CB_SETCURSEL takes the stored value unchecked as the index.
    SendDlgItemMessage(IDC_TEXTURE_GENERAL, CB_SETCURSEL, TextureGeneral);
    SendDlgItemMessage(IDC_TEXTURE_MENUMAP, CB_SETCURSEL, TextureMenuMap);
}

void CTexturePerformancePage::OnTextureGeneralChange()
{
    StoreSelection(IDC_TEXTURE_GENERAL, TextureGeneral);
}

void CTexturePerformancePage::OnTextureMenuMapChange()
{
    StoreSelection(IDC_TEXTURE_MENUMAP, TextureMenuMap);
}

void CTexturePerformancePage::StoreSelection(int nID, int& setting)
{
    // CB_ERR means no entry is selected, so the setting and the modified flag stay untouched.
    int i = static_cast<int>(SendDlgItemMessage(nID, CB_GETCURSEL));
    if (i == CB_ERR)
        return;
    setting = i;
    // Set only after a real selection has been stored.
    g_bModified = 1;
}
