// The controller working the main dialog: stick up and down move the focus, a button
// pressed while a function combo is current is assigned to it, Button1 operates the
// current button.
#include "JoyConfigDlg.h"

#include "PadInput.h"

namespace {

// What controller Button1 does while a button is the current control.
struct PadAction
{
    int nCtrlId;
    void (CJoyConfigDlg::*pfnAction)();
};

} // namespace

void CJoyConfigDlg::HandlePad()
{
    if (g_pPadInput == NULL || m_bBusy != 0)
        return;
    g_pPadInput->Poll();
    const ULONGLONG trigger = g_padTrigger;
    if (trigger == 0)
        return;

    // One of these acts per tick; whatever else was pressed in this poll is dropped.
    if (trigger & PAD_BIT_UP) {
        if (m_nCurCtrl == IDC_FN_CONFIRM) {
            // Leaving the top of the list up-wards heads for Close.
            m_nCurCtrl = IDOK;
            ShowHelp(IDS_HELP_QUIT_DISCARD);
        }
        m_pCurAssign = NULL;
        PrevDlgCtrl();
        return;
    }
    if (trigger & PAD_BIT_DOWN) {
        if (m_nCurCtrl == IDC_FN_DIR_TO_CAMERA) {
            // The check boxes below the combos report no focus; aim at the move keys.
            m_nCurCtrl = IDC_MOVE_KEYS;
            ShowHelp(IDS_HELP_MOVE_KEYS);
        }
        m_pCurAssign = NULL;
        NextDlgCtrl();
        return;
    }
    if (m_pCurAssign != NULL) {
        for (int n = 0; n < PAD_BUTTON_COUNT; ++n) {
            if (trigger & (1ULL << n)) {
                *m_pCurAssign = n;
                SendDlgItemMessage(m_nCurCtrl, CB_SETCURSEL, static_cast<WPARAM>(n));
                RemoveDuplicate(m_nCurCtrl);
                break;
            }
        }
        return;
    }
    if (trigger & 1ULL) {
        static const PadAction kActions[] = {
            { IDOK, &CJoyConfigDlg::OnOK },
            { IDC_MOVE_KEYS, &CJoyConfigDlg::OnMoveKeys },
            { IDC_CAMERA_KEYS, &CJoyConfigDlg::OnCameraKeys },
            { IDC_MENU_KEYS, &CJoyConfigDlg::OnMenuKeys },
            { IDC_PATTERN_A, &CJoyConfigDlg::OnPatternA },
            { IDC_PATTERN_B, &CJoyConfigDlg::OnPatternB },
            { IDC_PADTEST, &CJoyConfigDlg::OnPadTest },
            { IDC_DEFAULT_PATTERN, &CJoyConfigDlg::OnDefaultPattern },
            { IDC_PATTERN_C, &CJoyConfigDlg::OnPatternC },
            { IDC_PATTERN_D, &CJoyConfigDlg::OnPatternD },
        };
        // The handler runs whether or not its button is enabled, as its click would.
        for (const PadAction& action : kActions) {
            if (action.nCtrlId == m_nCurCtrl) {
                (this->*action.pfnAction)();
                break;
            }
        }
    }
}

BOOL CJoyConfigDlg::RemoveDuplicate(int nComboId)
{
    int nSel = static_cast<int>(SendDlgItemMessage(nComboId, CB_GETCURSEL));
    if (nSel == PAD_COMBO_BLANK)
        SendDlgItemMessage(nComboId, CB_SETCURSEL, static_cast<WPARAM>(-1));
    // Direction keys are never compared: one button may serve a function and a key.
    for (const FunctionCombo& function : s_aFunctions) {
        int& nOther = this->*function.pnMember;
        if (function.nComboId != nComboId && nOther == nSel) {
            nOther = PAD_CODE_UNASSIGNED;
            SendDlgItemMessage(function.nComboId, CB_SETCURSEL, static_cast<WPARAM>(-1));
        }
    }
    return UpdateData(TRUE);
}

// Duplicates stay until the combo loses the focus.
void CJoyConfigDlg::OnSelchangeFunction()
{
    UpdateData(TRUE);
}
