// The five ready-made assignment patterns of the main dialog.
#include "JoyConfigDlg.h"

// A whole assignment for one kind of controller.
struct AssignPattern
{
    int anFunction[PAD_FUNCTION_COUNT];  // in slot order, as CJoyConfigDlg::s_aFunctions
    int anMoveKey[4];                    // up, down, left, right
    int anCameraKey[4];
    int anMenuKey[4];
    int bForceFeedback;
    int bSlider;
    int bPov;
};

namespace {

// Function columns: auto-run, macro Ctrl, camera switch, macro Alt, healing / target lock,
// cancel, main menu, confirm, active window, hide menu, hold for menu keys, hold for
// camera keys, logout, screenshot, direction-key toggle.
const AssignPattern kDefaultPattern = {
    { 4, 7, 11, 5, 10, 0, 1, 2, 3, 8, -1, -1, 9, 6, -1 },
    { 33, 33, 32, 32 }, { 38, 38, 37, 37 }, { 41, 41, 40, 40 },
    1, 1, 1,
};

// Two axes and 16 buttons: camera on Z and Z rotation, menu keys on Button13 to Button16.
const AssignPattern kPatternA = {
    { 6, 4, 11, 5, 10, 2, 3, 1, 0, 8, -1, -1, 9, 7, -1 },
    { 33, 33, 32, 32 }, { 34, 34, 37, 37 }, { 12, 14, 15, 13 },
    1, 1, 0,
};

// One axis and 8 buttons: the hold buttons switch the stick to camera or menu.
const AssignPattern kPatternB = {
    { 3, -1, -1, -1, 5, 1, 0, 2, 4, -1, 7, 6, -1, -1, -1 },
    { 33, 33, 32, 32 }, { -1, -1, -1, -1 }, { -1, -1, -1, -1 },
    0, 0, 0,
};

// One axis and 4 buttons: every key group on the stick, switched by the toggle.
const AssignPattern kPatternC = {
    { -1, -1, -1, -1, -1, 0, 1, 2, -1, -1, -1, -1, -1, -1, 3 },
    { 33, 33, 32, 32 }, { 33, 33, 32, 32 }, { 33, 33, 32, 32 },
    0, 0, 0,
};

// As the default, second setting: camera up and down on Z rotation, left and right on Z.
const AssignPattern kPatternD = {
    { 4, 7, 11, 6, 10, 1, 0, 2, 3, 8, -1, -1, 9, 5, -1 },
    { 33, 33, 32, 32 }, { 37, 37, 34, 34 }, { 41, 41, 40, 40 },
    1, 1, 1,
};

} // namespace

// Members, then the option check boxes (BM_SETCHECK sends no click, so the option handlers
// stay out), then the combos in slot order. The pad-enable state, the focus bookkeeping
// and the registry are left alone: the change is saved at close like any other.
void CJoyConfigDlg::ApplyPattern(const AssignPattern& pattern)
{
    for (int i = 0; i < PAD_FUNCTION_COUNT; ++i)
        this->*s_aFunctions[i].pnMember = pattern.anFunction[i];
    for (int i = 0; i < 4; ++i) {
        m_nMoveKey[i] = pattern.anMoveKey[i];
        m_nCameraKey[i] = pattern.anCameraKey[i];
        m_nMenuKey[i] = pattern.anMenuKey[i];
    }
    m_bForceFeedback = pattern.bForceFeedback;
    m_bSlider = pattern.bSlider;
    m_bPov = pattern.bPov;

    m_chkForceFeedback.SetCheck(m_bForceFeedback);
    m_chkSlider.SetCheck(m_bSlider);
    m_chkPov.SetCheck(m_bPov);

    // -1 leaves a combo without a selection, not on its blank entry.
    for (const FunctionCombo& function : s_aFunctions)
        SendDlgItemMessage(function.nComboId, CB_SETCURSEL, static_cast<WPARAM>(this->*function.pnMember));
}

void CJoyConfigDlg::OnDefaultPattern()
{
    ApplyPattern(kDefaultPattern);
}

void CJoyConfigDlg::OnPatternA()
{
    ApplyPattern(kPatternA);
}

void CJoyConfigDlg::OnPatternB()
{
    ApplyPattern(kPatternB);
}

void CJoyConfigDlg::OnPatternC()
{
    ApplyPattern(kPatternC);
}

void CJoyConfigDlg::OnPatternD()
{
    ApplyPattern(kPatternD);
}
