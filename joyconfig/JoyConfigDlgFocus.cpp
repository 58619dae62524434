// Focus bookkeeping of the main dialog: which control is current for the controller,
// where a controller press is assigned, and the help line that explains it.
#include "JoyConfigDlg.h"

const ButtonHelp g_aButtonHelp[] = {
    { IDC_MOVE_KEYS, IDS_HELP_MOVE_KEYS },
    { IDC_CAMERA_KEYS, IDS_HELP_CAMERA_KEYS },
    { IDC_MENU_KEYS, IDS_HELP_MENU_KEYS },
    { IDC_DEFAULT_PATTERN, IDS_HELP_DEFAULT_PATTERN },
    { IDC_PATTERN_A, IDS_HELP_PATTERN_A },
    { IDC_PATTERN_B, IDS_HELP_PATTERN_B },
    { IDC_PATTERN_C, IDS_HELP_PATTERN_C },
    { IDC_PATTERN_D, IDS_HELP_PATTERN_D },
    { IDC_PADTEST, IDS_HELP_PADTEST },
    { IDC_HELPBUTTON, IDS_HELP_HELPBUTTON },
    { IDOK, IDS_HELP_CLOSE },
    { 0, 0 },
};

namespace {

const UINT kKeyB = 0x42;        // VK B, character "B"
const UINT kKeyNumpad2 = 0x62;  // VK_NUMPAD2, character "b"

} // namespace

void CJoyConfigDlg::ShowHelp(UINT nStringId)
{
    m_strHelp.LoadString(nStringId);
    SetDlgItemText(IDC_HELPTEXT, m_strHelp);
}

void CJoyConfigDlg::OnSetfocusFunction(UINT nID)
{
    const FunctionCombo* pFunction = FunctionOfCombo(static_cast<int>(nID));
    if (pFunction == NULL)
        return;
    m_pCurAssign = &(this->*pFunction->pnMember);
    m_nCurCtrl = pFunction->nComboId;
    ShowHelp(pFunction->nHelpId);
}

void CJoyConfigDlg::OnKillfocusFunction(UINT nID)
{
    if (FunctionOfCombo(static_cast<int>(nID)) != NULL)
        RemoveDuplicate(static_cast<int>(nID));
}

void CJoyConfigDlg::OnSelchangeFunctionCombo(UINT nID)
{
    if (FunctionOfCombo(static_cast<int>(nID)) != NULL)
        OnSelchangeFunction();
}

void CJoyConfigDlg::TrackFocus(CWnd* pNewWnd)
{
    HWND hNew = pNewWnd != NULL ? pNewWnd->GetSafeHwnd() : NULL;
    if (hNew == NULL)
        return;
    // A function combo: its own focus gain follows at once and sets target and help line.
    for (const FunctionCombo& function : s_aFunctions) {
        if (::GetDlgItem(m_hWnd, function.nComboId) == hNew) {
            m_nCurCtrl = function.nComboId;
            return;
        }
    }
    for (const ButtonHelp* pRow = g_aButtonHelp; pRow->nCtrlId != 0; ++pRow) {
        if (::GetDlgItem(m_hWnd, pRow->nCtrlId) == hNew) {
            m_nCurCtrl = pRow->nCtrlId;
            m_pCurAssign = NULL;
            ShowHelp(pRow->nStringId);
            return;
        }
    }
    // A check box, a static or a window outside the dialog changes nothing.
}

void CJoyConfigDlg::OnKillFocus(CWnd* pNewWnd)
{
    CDialog::OnKillFocus(pNewWnd);
    TrackFocus(pNewWnd);
}

void CJoyConfigDlg::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == kKeyB || nChar == kKeyNumpad2)
        return;
    CDialog::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CJoyConfigDlg::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == kKeyB || nChar == kKeyNumpad2)
        return;
    CDialog::OnChar(nChar, nRepCnt, nFlags);
}

// F1 opens nothing; only the Help button shows the help file.
BOOL CJoyConfigDlg::OnHelpInfo(HELPINFO*)
{
    return FALSE;
}
