/*
 * The Sound page edits the SoundEnable and SoundEffectNum settings. OnPaint reloads both controls
 * from the settings on every paint, mapping the stored count onto slider positions 0 to 8 by
 * subtracting 12. User changes go straight back into the settings and set g_bModified, and
 * messages reach the handlers through the map from GetMessageMap.
 */
#include "SoundPage.h"

#include "ConfigSettings.h"
#include "Settings.h"
#include "resource.h"

namespace {

// The slider runs from 0 to 8 for 12 to 20 sound effects.
const int kEffectNumMin = 12;
const int kEffectNumMax = 20;

// Pins a count into 12 to 20; for example, a stored 25 becomes 20 and a stored 3 becomes 12.
int ClampEffectNum(int n)
{
    if (n < kEffectNumMin)
        return kEffectNumMin;
    if (n > kEffectNumMax)
        return kEffectNumMax;
    return n;
}

} // namespace

const MessageMap* CSoundPage::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_PAINT, &CSoundPage::OnPaint),
        MapCommand(BN_CLICKED, IDC_SOUNDENABLE, &CSoundPage::OnSoundEnable),
        MapMessage(WM_HSCROLL, &CSoundPage::OnHScroll),
    };
    // Built once and chained to CConfigPage's map, so messages without an entry here fall through
    // to the base page.
    static const MessageMap map(CConfigPage::GetMessageMap(), entries);
    return &map;
}

CSoundPage::CSoundPage(CWnd* pParent)
    : CConfigPage(IDD_PAGE_SOUND, pParent)
    , m_bSoundEnable(0)
    , m_nSoundEffectNum(0)
{
}

void CSoundPage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SOUNDENABLE, m_bSoundEnable);
}

// A stored number outside 12 to 20 is shown at the slider's end; the setting itself keeps
// its value until the slider is moved.
void CSoundPage::OnPaint()
{
    CPaintDC dc(this);
    // Before any settings exist the page paints nothing and the controls keep what they had.
    if (g_pSettings == NULL)
        return;
    m_bSoundEnable = SoundEnable;
    SendDlgItemMessage(IDC_SOUNDENABLE, BM_SETCHECK, m_bSoundEnable);

    m_nSoundEffectNum = ClampEffectNum(SoundEffectNum);
    // The range is 0 to 8 (20 minus 12); FALSE skips a redraw because TBM_SETPOS redraws next.
    SendDlgItemMessage(IDC_SOUNDEFFECTNUM, TBM_SETRANGE, FALSE,
                       MAKELPARAM(0, kEffectNumMax - kEffectNumMin));
    // A count of 15 becomes position 3.
    SendDlgItemMessage(IDC_SOUNDEFFECTNUM, TBM_SETPOS, TRUE, m_nSoundEffectNum - kEffectNumMin);
    ShowEffectNumText();
}

void CSoundPage::ShowEffectNumText()
{
    CString text;
    text.Format(L"%2d", m_nSoundEffectNum);
    SetDlgItemText(IDC_SOUNDEFFECTNUM_VALUE, text);
}

void CSoundPage::OnSoundEnable()
{
    // UpdateData(TRUE) reads the check box into m_bSoundEnable through DDX_Check.
    UpdateData(TRUE);
    SoundEnable = m_bSoundEnable;
    g_bModified = 1;
}

void CSoundPage::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The page's only slider, so every scroll message is its own.
    CWnd* pSlider = pScrollBar != NULL ? static_cast<CWnd*>(pScrollBar) : GetDlgItem(IDC_SOUNDEFFECTNUM);
    if (pSlider != NULL) {
        // The position is read from the control rather than taken from nPos, which a trackbar
        // fills only for thumb-drag codes; position 3 gives 15.
        int nPosNow = static_cast<int>(pSlider->SendMessage(TBM_GETPOS));
        m_nSoundEffectNum = ClampEffectNum(nPosNow + kEffectNumMin);
        SoundEffectNum = m_nSoundEffectNum;
        ShowEffectNumText();
        g_bModified = 1;
    }
    // The base handler still sees every scroll message.
    CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}
