// The right-hand column of the main dialog: the pad-enable and option check boxes, the
// direction-key, Test and Help buttons.
#include "JoyConfigDlg.h"

void CJoyConfigDlg::OnPadEnable()
{
    m_bPadEnable = m_chkPadEnable.GetCheck();
    const BOOL bEnable = m_bPadEnable != 0;
    for (int nComboId : g_anAssignComboId) {
        if (nComboId == 0)
            continue;
        if (CWnd* pCombo = GetDlgItem(nComboId))
            pCombo->EnableWindow(bEnable);
    }
    // Help and Close stay usable whatever the pad setting.
    for (const ButtonHelp* pRow = g_aButtonHelp; pRow->nCtrlId != 0; ++pRow) {
        if (pRow->nCtrlId == IDOK || pRow->nCtrlId == IDC_HELPBUTTON)
            continue;
        if (CWnd* pButton = GetDlgItem(pRow->nCtrlId))
            pButton->EnableWindow(bEnable);
    }
    // Also turns a loaded function value that no combo entry shows into -1.
    UpdateData(TRUE);
}

void CJoyConfigDlg::OnForceFeedback()
{
    m_bForceFeedback = m_chkForceFeedback.GetCheck();
}

void CJoyConfigDlg::OnSlider()
{
    m_bSlider = m_chkSlider.GetCheck();
}

void CJoyConfigDlg::OnPov()
{
    m_bPov = m_chkPov.GetCheck();
}

// The capture and confirmation dialogs of the direction keys, the pad test dialog and
// the help file come with the next stage of the tool; the buttons and controller
// Button1 already reach these handlers, which do nothing yet.
void CJoyConfigDlg::OnMoveKeys()
{
}

void CJoyConfigDlg::OnCameraKeys()
{
}

void CJoyConfigDlg::OnMenuKeys()
{
}

void CJoyConfigDlg::OnPadTest()
{
}

void CJoyConfigDlg::OnHelpButton()
{
}
