// The right-hand column of the main dialog: the pad-enable and option check boxes, the
// direction-key, Test and Help buttons.
#include "JoyConfigDlg.h"

#include "AxisDlg.h"
#include "HelpFilePath.h"
#include "JoyTestDlg.h"
#include "LastCheckDlg.h"

#include <htmlhelp.h>

void CJoyConfigDlg::OnPadEnable()
{
    m_bPadEnable = m_chkPadEnable.GetCheck();
    const BOOL bEnable = m_bPadEnable != 0;
    for (const FunctionCombo& function : s_aFunctions) {
        if (CWnd* pCombo = GetDlgItem(function.nComboId))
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

// Capture, then confirmation; the group is stored only when both end with OK. The dialogs
// carry right before left, the group keeps left before right. The busy flag keeps the
// main dialog's timer, still dispatched by the sub-dialogs' loops, off the controller.
void CJoyConfigDlg::SetUpDirectionKeys(UINT nTitleId, BYTE bMenuMode, int anGroup[4])
{
    m_pCurAssign = NULL;
    CAxisDlg dlgAxis;
    m_bBusy = 1;
    dlgAxis.m_strTitle.LoadString(nTitleId);
    dlgAxis.m_bStop = 0;
    dlgAxis.m_bUseSlider = m_chkSlider.GetCheck() != 0 ? 1 : 0;
    dlgAxis.m_bUsePOV = m_chkPov.GetCheck() != 0 ? 1 : 0;
    if (dlgAxis.DoModal() == IDOK) {
        CLastCheckDlg dlgCheck;
        dlgCheck.m_nUp = dlgAxis.m_nUp;
        dlgCheck.m_nDown = dlgAxis.m_nDown;
        dlgCheck.m_nRight = dlgAxis.m_nRight;
        dlgCheck.m_nLeft = dlgAxis.m_nLeft;
        dlgCheck.m_bMenuMode = bMenuMode;
        if (dlgCheck.DoModal() == IDOK) {
            anGroup[0] = dlgAxis.m_nUp;
            anGroup[1] = dlgAxis.m_nDown;
            anGroup[2] = dlgAxis.m_nLeft;
            anGroup[3] = dlgAxis.m_nRight;
        }
    }
    m_bBusy = 0;
}

void CJoyConfigDlg::OnMoveKeys()
{
    SetUpDirectionKeys(IDS_SET_MOVE_KEYS, 0, m_nMoveKey);
}

void CJoyConfigDlg::OnCameraKeys()
{
    SetUpDirectionKeys(IDS_SET_CAMERA_KEYS, 0, m_nCameraKey);
}

void CJoyConfigDlg::OnMenuKeys()
{
    SetUpDirectionKeys(IDS_SET_MENU_KEYS, 1, m_nMenuKey);
}

// The test dialog keeps up, down, right, left; an option counts only when its check box
// is exactly on (a loaded flag of 2 shows as the third state and counts as off).
void CJoyConfigDlg::OnPadTest()
{
    m_pCurAssign = NULL;
    CJoyTestDlg dlgTest;
    m_bBusy = 1;
    static const int kTestOrder[4] = { 0, 1, 3, 2 };
    for (int i = 0; i < 4; ++i) {
        dlgTest.m_nMoveKey[i] = m_nMoveKey[kTestOrder[i]];
        dlgTest.m_nCameraKey[i] = m_nCameraKey[kTestOrder[i]];
        dlgTest.m_nMenuKey[i] = m_nMenuKey[kTestOrder[i]];
    }
    for (int i = 0; i < CJoyTestDlg::s_nLampCount; ++i) {
        const TestLamp& lamp = CJoyTestDlg::s_aLamps[i];
        dlgTest.*lamp.pnMember = *GetAssignSlot(lamp.nSlot);
    }
    dlgTest.m_bForceFeedback = m_chkForceFeedback.GetCheck() == BST_CHECKED ? 1 : 0;
    dlgTest.m_bSlider = m_chkSlider.GetCheck() == BST_CHECKED ? 1 : 0;
    dlgTest.m_bPov = m_chkPov.GetCheck() == BST_CHECKED ? 1 : 0;
    dlgTest.DoModal();
    m_bBusy = 0;
}

// The help file beside the program. A path cut short by its buffer, or a folder too long
// to take the file name, opens no help rather than a wrong file.
void CJoyConfigDlg::OnHelpButton()
{
    HMODULE hModule = GetModuleHandleA(NULL);
    if (hModule == NULL)
        return;
    char szModule[MAX_PATH];
    DWORD nLength = GetModuleFileNameA(hModule, szModule, sizeof(szModule));
    if (nLength == 0 || nLength >= sizeof(szModule))
        return;
    char szHelp[MAX_PATH];
    if (!MakeHelpFilePath(szModule, CP_ACP, szHelp, sizeof(szHelp)))
        return;
    HtmlHelpA(m_hWnd, szHelp, HH_DISPLAY_TOPIC, 0);
}
