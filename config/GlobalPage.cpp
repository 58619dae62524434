#include "GlobalPage.h"

#include "ConfigMessage.h"
#include "ConfigSettings.h"
#include "Settings.h"
#include "resource.h"

namespace {

// The slider runs from 0 to 100 for gammas from -1.0 to 1.0.
const int kGammaPosMin = 0;
const int kGammaPosMax = 100;
const int kGammaPosZero = 50;
// A float, as the game reads the stored gamma: the step is 0.02 rounded to float, so a
// position stores exactly the bits the game has always been given (15 steps give the
// float nearest to 0.29999998, not 0.3). A double step would store other bits.
const float kGammaStep = 0.02f;

// The slider position that shows a stored gamma: truncated, not rounded, so a value
// stored from position p may come back as p - 1 after the float rounding.
int GammaToPos(float gamma)
{
    double pos = (static_cast<double>(gamma) + 1.0) * 50.0;
    // Written so that a NaN lands at the left end too.
    if (!(pos >= kGammaPosMin))
        return kGammaPosMin;
    if (pos > kGammaPosMax)
        return kGammaPosMax;
    return static_cast<int>(pos);
}

double PosToGamma(int pos)
{
    double value = (pos - kGammaPosZero) * static_cast<double>(kGammaStep);
    if (value < -1.0)
        value = -1.0;
    if (value > 1.0)
        value = 1.0;
    return value;
}

} // namespace

const MessageMap* CGlobalPage::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_PAINT, &CGlobalPage::OnPaint),
        MapCommand(BN_CLICKED, IDC_MIPMAP, &CGlobalPage::OnMipMap),
        MapCommand(BN_CLICKED, IDC_WINDOWMODE, &CGlobalPage::OnWindowMode),
        MapCommand(BN_CLICKED, IDC_GAMEPAD_SETTINGS, &CGlobalPage::OnGamepadSettings),
        MapMessage(WM_HSCROLL, &CGlobalPage::OnHScroll),
        MapCommand(BN_CLICKED, IDC_CREATE_SHORTCUT, &CGlobalPage::OnCreateShortcut),
    };
    static const MessageMap map(CConfigPage::GetMessageMap(), entries);
    return &map;
}

CGlobalPage::CGlobalPage(CWnd* pParent)
    : CConfigPage(IDD_PAGE_GLOBAL, pParent)
    , m_bMipMap(0)
    , m_bWindowMode(0)
    , m_nGammaPos(0)
{
}

void CGlobalPage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_MIPMAP, m_bMipMap);
    DDX_Check(pDX, IDC_WINDOWMODE, m_bWindowMode);
    DDX_Slider(pDX, IDC_GAMMA_SLIDER, m_nGammaPos);
}

// Every paint shows the settings as they are in memory; painting never marks a change.
void CGlobalPage::OnPaint()
{
    CPaintDC dc(this);
    if (g_pSettings == NULL)
        return;

    m_bMipMap = MipMapEnable;
    SendDlgItemMessage(IDC_MIPMAP, BM_SETCHECK, m_bMipMap, 0);
    m_bWindowMode = WindowMode;
    SendDlgItemMessage(IDC_WINDOWMODE, BM_SETCHECK, m_bWindowMode, 0);

    m_nGammaPos = GammaToPos(GammaBase);
    SendDlgItemMessage(IDC_GAMMA_SLIDER, TBM_SETRANGE, FALSE, MAKELPARAM(kGammaPosMin, kGammaPosMax));
    SendDlgItemMessage(IDC_GAMMA_SLIDER, TBM_SETPOS, TRUE, m_nGammaPos);
    ShowGammaText(GammaBase);
}

void CGlobalPage::ShowGammaText(double value)
{
    CString text;
    text.Format(L"%1.1f", value);
    SetDlgItemText(IDC_GAMMA_VALUE, text);
}

void CGlobalPage::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The gamma slider is the page's only one, so every scroll message is its own.
    CWnd* pSlider = pScrollBar != NULL ? static_cast<CWnd*>(pScrollBar) : GetDlgItem(IDC_GAMMA_SLIDER);
    m_nGammaPos = static_cast<int>(pSlider->SendMessage(TBM_GETPOS));
    double value = PosToGamma(m_nGammaPos);
    GammaBase = static_cast<float>(value);
    ShowGammaText(value);
    g_bModified = 1;
    CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CGlobalPage::OnMipMap()
{
    UpdateData(TRUE);
    MipMapEnable = m_bMipMap;
    g_bModified = 1;
}

void CGlobalPage::OnWindowMode()
{
    UpdateData(TRUE);
    WindowMode = m_bWindowMode;
    if (m_bWindowMode == 1 &&
        ConfigMessage(this, IDS_WINDOWMODE_WARNING, MB_YESNO | MB_ICONQUESTION) == IDNO) {
        // Declining undoes the tick, and so is no change at all.
        m_bWindowMode = 0;
        WindowMode = 0;
        UpdateData(FALSE);
        return;
    }
    g_bModified = 1;
}

// OnGamepadSettings and RunAndWait: GlobalPageGamepad.cpp.
// OnCreateShortcut and CreateDesktopShortcut: GlobalPageShortcut.cpp.
