/*
 * Runs the pad test dialog on a timer that starts when the window is created. Each tick polls the
 * pad and turns the three direction-key sets into cross positions. While a switch button is held,
 * the move cross's input goes to the menu or camera cross. Markers whose position changed are
 * erased, all three are drawn again, and every lamp is set from whether its function's button is
 * held. The caller fills the key sets, function codes and option flags before DoModal.
 */
#include "JoyTestDlg.h"

#include "PadCodes.h"
#include "PadInput.h"

namespace {

enum { CROSS_MOVE, CROSS_CAMERA, CROSS_MENU, CROSS_COUNT };

// Client pixels of each cross's marker at rest; its picture lies under it.
const int kMarkerBaseX = 76;
// One base line per cross, in CROSS_ order. A marker moves by a quarter of its level in pixels, so
// a level of 400 on the move cross puts it at (176, 82).
const int kMarkerBaseY[CROSS_COUNT] = { 82, 207, 324 };
const int kMarkerCell = 12;  // the square erased around an old marker

// The levels last drawn, per cross; they outlive the dialog.
LONG s_anLastX[CROSS_COUNT];
LONG s_anLastY[CROSS_COUNT];

// The vibration test: a falling force over the next polls.
const LONG kVibrationStart = 10000;
const LONG kVibrationEnd = 1000;
const LONG kVibrationPolls = 5;

} // namespace

// Each nSlot is the main dialog's slot of the same function; OnPadTest reads that slot through
// GetAssignSlot to fill the member named in the row.
const TestLamp CJoyTestDlg::s_aLamps[] = {
    { IDC_LAMP_CONFIRM, 7, &CJoyTestDlg::m_nConfirm },
    { IDC_LAMP_CANCEL, 5, &CJoyTestDlg::m_nCancel },
    { IDC_LAMP_ACTIVEWINDOW, 8, &CJoyTestDlg::m_nActiveWindow },
    { IDC_LAMP_MAINMENU, 6, &CJoyTestDlg::m_nMainMenu },
    { IDC_LAMP_AUTORUN, 0, &CJoyTestDlg::m_nAutoRun },
    { IDC_LAMP_MACRO_CTRL, 1, &CJoyTestDlg::m_nMacroCtrl },
    { IDC_LAMP_MACRO_ALT, 3, &CJoyTestDlg::m_nMacroAlt },
    { IDC_LAMP_LOGOUT, 12, &CJoyTestDlg::m_nLogout },
    { IDC_LAMP_HIDEMENU, 9, &CJoyTestDlg::m_nHideMenu },
    { IDC_LAMP_HEAL_TARGETLOCK, 4, &CJoyTestDlg::m_nHealTargetLock },
    { IDC_LAMP_CAMERASWITCH, 2, &CJoyTestDlg::m_nCameraSwitch },
    { IDC_LAMP_SCREENSHOT, 25, &CJoyTestDlg::m_nScreenshot },
    { IDC_LAMP_DIR_TO_MENU, 10, &CJoyTestDlg::m_nDirToMenu },
    { IDC_LAMP_DIR_TO_CAMERA, 11, &CJoyTestDlg::m_nDirToCamera },
    { IDC_LAMP_DIR_TOGGLE, 26, &CJoyTestDlg::m_nDirToggle },
};
const int CJoyTestDlg::s_nLampCount = sizeof(s_aLamps) / sizeof(s_aLamps[0]);

CJoyTestDlg::CJoyTestDlg(CWnd* pParent)
    : CDialog(IDD_JOYTEST, pParent)
{
}

CJoyTestDlg::~CJoyTestDlg() = default;

void CJoyTestDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

const MessageMap* CJoyTestDlg::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_CREATE, &CJoyTestDlg::OnCreate),
        MapMessage(WM_TIMER, &CJoyTestDlg::OnTimer),
        MapCommand(BN_CLICKED, IDC_VIBRATION_TEST, &CJoyTestDlg::OnVibrationTest),
    };
    static const MessageMap map(CDialog::GetMessageMap(), entries);
    return &map;
}

int CJoyTestDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetTimer(PAD_TIMER_ID, PAD_TIMER_MS, NULL);
    return 0;
}

BOOL CJoyTestDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* pButton = GetDlgItem(IDC_VIBRATION_TEST))
        pButton->EnableWindow(m_bForceFeedback != 0);
    return TRUE;
}

void CJoyTestDlg::OnVibrationTest()
{
    if (m_bForceFeedback != 0 && g_pPadInput != NULL)
        g_pPadInput->AddVibration(kVibrationStart, kVibrationEnd, kVibrationPolls);
}

int CJoyTestDlg::GetButtonLevel(int nCode)
{
    // Nonzero only while the button with this code is held in the last poll's mask; a negative
    // code such as the patterns' -1 reads as 0.
    return TestButtonLevel(g_padHold, nCode);
}

int CJoyTestDlg::GetAxisLevel(int nCode)
{
    if (g_pPadInput == NULL)
        return 0;
    return TestAxisLevel(g_pPadInput->m_js, nCode, m_bSlider, m_bPov);
}

void CJoyTestDlg::OnTimer(UINT nIDEvent)
{
    if (g_pPadInput != NULL)
        g_pPadInput->Poll();

    // Without a pad object the crosses rest; buttons read the (empty) masks as ever.
    DIJOYSTATE2 jsRest;
    const DIJOYSTATE2* pState = g_pPadInput != NULL ? &g_pPadInput->m_js : NULL;
    if (pState == NULL) {
        ZeroMemory(&jsRest, sizeof(jsRest));
        // Centred rather than zero, since an angle of 0 would read as a hat pushed up.
        for (DWORD& pov : jsRest.rgdwPOV)
            pov = PAD_POV_CENTRED;
        pState = &jsRest;
    }

    const int* const apnKeys[CROSS_COUNT] = { m_nMoveKey, m_nCameraKey, m_nMenuKey };
    LONG anX[CROSS_COUNT];
    LONG anY[CROSS_COUNT];
    for (int i = 0; i < CROSS_COUNT; ++i)
        TestCrossLevel(*pState, g_padHold, apnKeys[i], m_bSlider, m_bPov, &anX[i], &anY[i]);

    // Held switch buttons move the move cross's input to the menu or the camera cross.
    const int nSwitchTo = GetButtonLevel(m_nDirToMenu) != 0     ? CROSS_MENU
                          : GetButtonLevel(m_nDirToCamera) != 0 ? CROSS_CAMERA
                                                                : CROSS_MOVE;
    // The menu switch is tested first, so with both switch buttons held the menu cross takes the
    // input and the move cross rests.
    if (nSwitchTo != CROSS_MOVE) {
        anX[nSwitchTo] = anX[CROSS_MOVE];
        anY[nSwitchTo] = anY[CROSS_MOVE];
        anX[CROSS_MOVE] = 0;
        anY[CROSS_MOVE] = 0;
    }
    // As in the confirmation preview, the menu cross moves along one axis at a time with vertical
    // first: x 400, y -400 draws at x 0, y -400.
    if (anY[CROSS_MENU] != 0)
        anX[CROSS_MENU] = 0;

    for (int i = 0; i < CROSS_COUNT; ++i) {
        // Only a cross whose level changed is erased, at its last position: a camera cross last at
        // (0, 0) clears 76 to 88 across and 207 to 219 down.
        if (anX[i] == s_anLastX[i] && anY[i] == s_anLastY[i])
            continue;
        const int x = kMarkerBaseX + s_anLastX[i] / 4;
        const int y = kMarkerBaseY[i] + s_anLastY[i] / 4;
        const RECT rcOld = { x, y, x + kMarkerCell, y + kMarkerCell };
        // RDW_UPDATENOW repaints the cell now, before the markers are drawn below, so a later
        // paint cannot cover them.
        RedrawWindow(&rcOld, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        s_anLastX[i] = anX[i];
        s_anLastY[i] = anY[i];
    }

    CDC* pDC = GetDC();
    if (pDC == NULL)
        return;
    // Lamps are set only when a device context was obtained; a held button checks its lamp and any
    // other code clears it.
    for (int i = 0; i < s_nLampCount; ++i)
        CheckDlgButton(s_aLamps[i].nLampId, static_cast<UINT>(GetButtonLevel(this->*s_aLamps[i].pnMember)));
    for (int i = 0; i < CROSS_COUNT; ++i)
        pDC->TextOut(kMarkerBaseX + anX[i] / 4, kMarkerBaseY[i] + anY[i] / 4, L"+");
    ReleaseDC(pDC);
    CDialog::OnTimer(nIDEvent);
}
