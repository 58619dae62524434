/*
 * Keeps the 3DMap page's two controls in step with the stored settings. Each paint reloads the
 * bump-map box and the deform-animation list. Each user change is written back at once and sets
 * g_bModified. The bump-map box is enabled only when the caps snapshot reports shaders 1.1.
 */
#include "3DMapPage.h"

#include "ConfigSettings.h"
#include "D3DCaps.h"
#include "Settings.h"
#include "resource.h"

namespace {

// Bump mapping needs vertex and pixel shaders of version 1.1 or later.
bool DeviceHasShaders11()
{
    // With no caps snapshot, the box stays disabled.
    return g_pD3DCaps != NULL && g_pD3DCaps->m_bVS11 && g_pD3DCaps->m_bPS11;
}

} // namespace

const MessageMap* C3DMapPage::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_PAINT, &C3DMapPage::OnPaint),
        MapCommand(BN_CLICKED, IDC_BUMPMAP, &C3DMapPage::OnBumpMap),
        MapCommand(CBN_SELCHANGE, IDC_DEFORMANIMATION, &C3DMapPage::OnDeformAnimationChange),
    };
    static const MessageMap map(CConfigPage::GetMessageMap(), entries);
    return &map;
}

C3DMapPage::C3DMapPage(CWnd* pParent)
    : CConfigPage(IDD_PAGE_3DMAP, pParent)
    , m_bBumpMap(0)
{
}

void C3DMapPage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_BUMPMAP, m_bBumpMap);
}

void C3DMapPage::OnPaint()
{
    CPaintDC dc(this);
    // CPaintDC is made first, so the region is validated even when this returns early without
    // settings.
    if (g_pSettings == NULL)
        return;
    m_bBumpMap = BumpMapEnable;
    CWnd* pBumpMap = GetDlgItem(IDC_BUMPMAP);
    if (pBumpMap != NULL) {
        pBumpMap->EnableWindow(FALSE);
        if (DeviceHasShaders11())
            pBumpMap->EnableWindow(TRUE);
        // A disabled box still shows the stored state.
        pBumpMap->SendMessage(BM_SETCHECK, m_bBumpMap);
    }
    SendDlgItemMessage(IDC_DEFORMANIMATION, CB_SETCURSEL, DeformAnimation);
}

void C3DMapPage::OnBumpMap()
{
    // This pulls the box's new state into m_bBumpMap through DoDataExchange before it is stored.
    UpdateData(TRUE);
    BumpMapEnable = m_bBumpMap;
    g_bModified = 1;
}

void C3DMapPage::OnDeformAnimationChange()
{
    int i = static_cast<int>(SendDlgItemMessage(IDC_DEFORMANIMATION, CB_GETCURSEL));
    // With no selection, the stored value stays unchanged.
    if (i == CB_ERR)
        return;
    DeformAnimation = i;
    g_bModified = 1;
}
