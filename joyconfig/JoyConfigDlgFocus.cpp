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

// The function combos in tab order, with their slot and help line.
struct FunctionCombo
{
    int nComboId;
    int nSlot;
    UINT nHelpId;
};

const FunctionCombo kFunctionCombos[] = {
    { IDC_FN_CONFIRM, 7, IDS_HELP_CONFIRM },
    { IDC_FN_CANCEL, 5, IDS_HELP_CANCEL },
    { IDC_FN_ACTIVEWINDOW, 8, IDS_HELP_ACTIVEWINDOW },
    { IDC_FN_MAINMENU, 6, IDS_HELP_MAINMENU },
    { IDC_FN_AUTORUN, 0, IDS_HELP_AUTORUN },
    { IDC_FN_MACRO_CTRL, 1, IDS_HELP_MACRO_CTRL },
    { IDC_FN_MACRO_ALT, 3, IDS_HELP_MACRO_ALT },
    { IDC_FN_LOGOUT, 12, IDS_HELP_LOGOUT },
    { IDC_FN_HIDEMENU, 9, IDS_HELP_HIDEMENU },
    { IDC_FN_HEAL_TARGETLOCK, 4, IDS_HELP_HEAL_TARGETLOCK },
    { IDC_FN_CAMERASWITCH, 2, IDS_HELP_CAMERASWITCH },
    { IDC_FN_SCREENSHOT, 25, IDS_HELP_SCREENSHOT },
    { IDC_FN_DIR_TO_MENU, 10, IDS_HELP_DIR_TO_MENU },
    { IDC_FN_DIR_TO_CAMERA, 11, IDS_HELP_DIR_TO_CAMERA },
    { IDC_FN_DIR_TOGGLE, 26, IDS_HELP_DIR_TOGGLE },
};

const FunctionCombo* FindFunctionCombo(UINT nId)
{
    for (const FunctionCombo& combo : kFunctionCombos)
        if (combo.nComboId == static_cast<int>(nId))
            return &combo;
    return NULL;
}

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
    const FunctionCombo* pCombo = FindFunctionCombo(nID);
    if (pCombo == NULL)
        return;
    m_pCurAssign = GetAssignSlot(pCombo->nSlot);
    m_nCurCtrl = pCombo->nComboId;
    ShowHelp(pCombo->nHelpId);
}

void CJoyConfigDlg::OnKillfocusFunction(UINT nID)
{
    if (FindFunctionCombo(nID) != NULL)
        RemoveDuplicate(static_cast<int>(nID));
}

void CJoyConfigDlg::OnSelchangeFunctionCombo(UINT nID)
{
    if (FindFunctionCombo(nID) != NULL)
        OnSelchangeFunction();
}

void CJoyConfigDlg::TrackFocus(CWnd* pNewWnd)
{
    HWND hNew = pNewWnd != NULL ? pNewWnd->GetSafeHwnd() : NULL;
    if (hNew == NULL)
        return;
    // A function combo: its own focus gain follows at once and sets target and help line.
    for (int nComboId : g_anAssignComboId) {
        if (nComboId != 0 && ::GetDlgItem(m_hWnd, nComboId) == hNew) {
            m_nCurCtrl = nComboId;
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
