// VdkJoyConfig driven end to end under Wine: the real program, Wine's registry and
// windows, and scripted controllers from the test dinput8.dll.
#include "JoyConfigE2E.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST_F(JoyConfigE2E, FirstStartShowsDefaultsAndSavesThemAfterTheQuestion)
{
    // Wine's own DirectInput, which finds no controller: mouse and keyboard alone.
    Start(true);
    EXPECT_EQ(-1, e2e::ComboSelection(m_hDlg, FN_CONFIRM));
    EXPECT_EQ(33, e2e::ComboCount(m_hDlg, FN_CONFIRM));
    EXPECT_EQ(L"Button32", e2e::ComboItemText(m_hDlg, FN_DIR_TOGGLE, 31));
    EXPECT_EQ(L" ", e2e::ComboItemText(m_hDlg, FN_DIR_TOGGLE, 32));
    EXPECT_EQ(BST_UNCHECKED, e2e::CheckState(m_hDlg, PAD_ENABLE));
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(m_hDlg, SLIDER));
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(m_hDlg, POV));
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(m_hDlg, FORCEFEEDBACK));
    EXPECT_FALSE(e2e::IsControlEnabled(m_hDlg, FN_CONFIRM));
    EXPECT_FALSE(e2e::IsControlEnabled(m_hDlg, MOVE_KEYS));
    EXPECT_TRUE(e2e::IsControlEnabled(m_hDlg, HELPBUTTON));
    EXPECT_TRUE(e2e::IsControlEnabled(m_hDlg, IDOK));
    EXPECT_EQ(PAD_ENABLE, FocusId());
    EXPECT_EQ(L"", HelpLine());

    // Esc runs the same save check; Cancel in the question keeps the dialog.
    e2e::PressKey(m_hDlg, VK_ESCAPE);
    Answer(kAskSave, IDCANCEL);
    EXPECT_TRUE(m_tool.IsRunning());
    EXPECT_EQ("<none>", Stored(L"padsin000"));

    e2e::PressButton(m_hDlg, IDOK);
    Answer(kAskSave, IDYES);
    Answer(kSaveDone, IDOK);
    ExpectEnds();
    EXPECT_EQ(AssignText(), Stored(L"padsin000"));
    EXPECT_EQ("0,1,1,1", Stored(L"padmode000"));
}

TEST_F(JoyConfigE2E, CheckBoxesEnableTheControlsAndAreSaved)
{
    Start(true);
    auto click = [&](int id) { SendMessageW(GetDlgItem(m_hDlg, id), BM_CLICK, 0, 0); };
    click(PAD_ENABLE);
    for (int id : std::vector<int>{ FN_CONFIRM, FN_DIR_TOGGLE, MOVE_KEYS, CAMERA_KEYS, 1012, 1014, 1033, 1035 })
        EXPECT_TRUE(e2e::IsControlEnabled(m_hDlg, id)) << id;
    click(FORCEFEEDBACK);
    click(POV);
    e2e::PressButton(m_hDlg, IDOK);
    Answer(kAskSave, IDYES);
    Answer(kSaveDone, IDOK);
    ExpectEnds();
    EXPECT_EQ("1,0,1,0", Stored(L"padmode000"));
}

// Stored texts as a hand or another program may have left them.
struct LoadCase
{
    const char* name;
    std::string stored;
    std::vector<std::pair<int, int>> combos;  // combo id, selection expected after start
    bool asks;                                // the close finds a change
    std::string saved;                        // "padsin000" after Yes (or untouched)
    bool raw = false;                         // stored as bare bytes, without a NUL
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string Fields(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::to_string(i);
    return text;
}

// "1,2,3" padded with blanks to `length` characters.
std::string Padded(size_t length)
{
    std::string text = "1,2,3";
    text.resize(length, ' ');
    return text;
}

const LoadCase kLoadCases[] = {
    { "Canonical", AssignText({ { 7, 2 }, { 5, 0 }, { 13, 33 } }),
      { { FN_CONFIRM, 2 }, { FN_CANCEL, 0 }, { FN_AUTORUN, -1 } },
      false, AssignText({ { 7, 2 }, { 5, 0 }, { 13, 33 } }) },
    { "SpacesAndEmptyFields", "1, 2,,3",
      { { FN_AUTORUN, 1 }, { FN_MACRO_CTRL, 2 }, { FN_CAMERASWITCH, 3 }, { FN_CONFIRM, -1 } },
      true, AssignText({ { 0, 1 }, { 1, 2 }, { 2, 3 } }) },
    // The stored text begins with the one that would be written: still a change.
    { "ThirtyFields", Fields(30),
      { { FN_AUTORUN, 0 }, { FN_CONFIRM, 7 }, { FN_SCREENSHOT, 25 }, { FN_DIR_TOGGLE, 26 } },
      true, Fields(27) },
    { "OutOfRangeFunctionsButNotKeys", AssignText({ { 0, 45 }, { 1, -7 }, { 13, 45 } }),
      { { FN_AUTORUN, -1 }, { FN_MACRO_CTRL, -1 } },
      true, AssignText({ { 13, 45 } }) },
    // The load reads at most 128 bytes: with its NUL, a text of 128 characters is too long.
    { "LongestTextThatLoads", Padded(127),
      { { FN_AUTORUN, 1 }, { FN_MACRO_CTRL, 2 }, { FN_CAMERASWITCH, 3 } },
      true, AssignText({ { 0, 1 }, { 1, 2 }, { 2, 3 } }) },
    { "TooLongTextIsNotLoaded", Padded(128),
      { { FN_AUTORUN, -1 }, { FN_MACRO_CTRL, -1 }, { FN_CAMERASWITCH, -1 } },
      true, AssignText() },
    { "FullBufferWithoutNulLoads", Padded(128),
      { { FN_AUTORUN, 1 }, { FN_MACRO_CTRL, 2 }, { FN_CAMERASWITCH, 3 } },
      true, AssignText({ { 0, 1 }, { 1, 2 }, { 2, 3 } }), true },
};

class JoyConfigLoadE2E : public JoyConfigE2E, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(JoyConfigLoadE2E, ShowsStoredValuesAndSavesThemNormalised)
{
    const LoadCase& c = GetParam();
    Store(c.stored, "1,0,1,0");
    if (c.raw) {
        ASSERT_TRUE(e2e::WriteRegValue(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"padsin000", REG_BINARY, c.stored.data(),
                                       static_cast<DWORD>(c.stored.size())));
    }
    Start();
    for (const auto& combo : c.combos)
        EXPECT_EQ(combo.second, e2e::ComboSelection(m_hDlg, combo.first)) << "combo " << combo.first;
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(m_hDlg, PAD_ENABLE));
    EXPECT_EQ(BST_UNCHECKED, e2e::CheckState(m_hDlg, FORCEFEEDBACK));
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(m_hDlg, SLIDER));
    EXPECT_EQ(BST_UNCHECKED, e2e::CheckState(m_hDlg, POV));
    EXPECT_TRUE(e2e::IsControlEnabled(m_hDlg, FN_CONFIRM));

    e2e::PressButton(m_hDlg, IDOK);
    if (c.asks) {
        Answer(kAskSave, IDYES);
        Answer(kSaveDone, IDOK);
    }
    ExpectEnds();
    EXPECT_EQ(c.saved, Stored(L"padsin000"));
    EXPECT_EQ("1,0,1,0", Stored(L"padmode000"));
}

INSTANTIATE_TEST_SUITE_P(Cases, JoyConfigLoadE2E, ::testing::ValuesIn(kLoadCases),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST_F(JoyConfigE2E, ShortModeValueKeepsDefaultsForMissingFlags)
{
    Store(AssignText(), "1,0");
    Start();
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(m_hDlg, PAD_ENABLE));
    EXPECT_EQ(BST_UNCHECKED, e2e::CheckState(m_hDlg, FORCEFEEDBACK));
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(m_hDlg, SLIDER));
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(m_hDlg, POV));
    e2e::PressButton(m_hDlg, IDOK);
    Answer(kAskSave, IDNO);
    ExpectEnds();
    EXPECT_EQ("1,0", Stored(L"padmode000"));
}

TEST_F(JoyConfigE2E, SecondCopyEndsSilently)
{
    Start();
    e2e::Process second;
    ASSERT_TRUE(second.Start(m_dir / L"VdkJoyConfig.exe"));
    DWORD code = 1234;
    std::vector<HWND> shown;
    ASSERT_TRUE(second.WaitExitWatchingWindows(e2e::kDefaultTimeoutMs, &shown, &code));
    EXPECT_TRUE(shown.empty()) << "the second copy showed a window";
    EXPECT_TRUE(m_tool.IsRunning());
    EXPECT_TRUE(IsWindowVisible(m_hDlg));
    EXPECT_EQ("<none>", Stored(L"padsin000"));
}

TEST_F(JoyConfigE2E, PlatformWindowMakesItSaveWithoutAskingAndClose)
{
    Start();
    e2e::FakeWindow platform(L"Wendaloo", L"");
    ExpectEnds();
    EXPECT_EQ(AssignText(), Stored(L"padsin000"));
    EXPECT_EQ("0,1,1,1", Stored(L"padmode000"));
}

TEST_F(JoyConfigE2E, PlatformWindowDuringTheQuestionSavesAtOnceAndEndsAfterIt)
{
    Start();
    e2e::PressButton(m_hDlg, IDOK);
    HWND hQuestion = e2e::WaitMessageBox(m_tool.Id());
    ASSERT_NE(nullptr, hQuestion);
    {
        e2e::FakeWindow platform(L"Wendaloo", L"");
        ASSERT_TRUE(e2e::WaitFor([&] { return Stored(L"padmode000") == "0,1,1,1"; }));
        EXPECT_EQ(AssignText(), Stored(L"padsin000"));
        EXPECT_TRUE(e2e::WaitWindowGone(m_hDlg));
    }
    // The question stays until answered; only then does the program end.
    EXPECT_TRUE(IsWindowVisible(hQuestion));
    EXPECT_TRUE(m_tool.IsRunning());
    Answer(kAskSave, IDNO);
    ExpectEnds();
}

TEST_F(JoyConfigE2E, AboutBoxFromTheSystemMenu)
{
    Start();
    PostMessageW(m_hDlg, WM_SYSCOMMAND, 0x10, 0);
    HWND hAbout = e2e::WaitWindow(L"#32770", L"VELDRAKE GAMEPAD Configのﾊﾞｰｼﾞｮﾝ情報", m_tool.Id());
    ASSERT_NE(nullptr, hAbout);
    e2e::PressButton(hAbout, IDOK);
    ASSERT_TRUE(e2e::WaitWindowGone(hAbout));
    EXPECT_TRUE(m_tool.IsRunning());
}

TEST_F(JoyConfigE2E, FirstControllerPressGoesToConfirmAndClearsItsOtherFunction)
{
    Store(AssignText({ { 5, 2 }, { 13, 2 } }), "1,1,1,1");
    m_pads.Attach(0, "Pad", false);
    Start();
    EXPECT_EQ(PAD_ENABLE, FocusId());
    PressPad(2);  // Button3
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ComboSelection(m_hDlg, FN_CONFIRM) == 2; }));
    EXPECT_EQ(L"Button3", e2e::ControlText(m_hDlg, FN_CONFIRM));
    EXPECT_EQ(-1, e2e::ComboSelection(m_hDlg, FN_CANCEL));
    EXPECT_EQ(PAD_ENABLE, FocusId());

    e2e::PressButton(m_hDlg, IDOK);
    Answer(kAskSave, IDYES);
    Answer(kSaveDone, IDOK);
    ExpectEnds();
    // The move key on the same button stays.
    EXPECT_EQ(AssignText({ { 7, 2 }, { 13, 2 } }), Stored(L"padsin000"));
}

TEST_F(JoyConfigE2E, StickUpFromTheTopHeadsForCloseAndButton1Closes)
{
    Store(AssignText(), "1,1,1,1");
    m_pads.Attach(0, "Pad", false);
    Start();
    StickDown();
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == FN_CONFIRM; }));
    EXPECT_EQ(kHelpConfirm, HelpLine());
    StickDown();
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == FN_CANCEL; }));
    EXPECT_EQ(kHelpCancel, HelpLine());
    StickUp();
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == FN_CONFIRM; }));
    // Up from confirm: the focus lands on the pad-enable box, but Close becomes current.
    StickUp();
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == PAD_ENABLE; }));
    EXPECT_EQ(kHelpQuitDiscard, HelpLine());
    m_pads.Press(0, 0);  // nothing changed: the tool closes without a question
    ExpectEnds();
}

TEST_F(JoyConfigE2E, StickDownPastTheCombosMakesTheCameraKeysCurrent)
{
    Store(AssignText(), "1,1,1,1");
    m_pads.Attach(0, "Pad", false);
    Start();
    for (int i = 0; i < 15; ++i)
        StickDown();
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == FN_DIR_TOGGLE; }));
    EXPECT_EQ(kHelpDirToggle, HelpLine());

    // Onto the check boxes, which report nothing: the toggle stays current, but presses
    // are no longer assignments.
    StickDown();
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == SLIDER; }));
    PressPad(1);
    EXPECT_EQ(-1, e2e::ComboSelection(m_hDlg, FN_DIR_TOGGLE));
    EXPECT_EQ(kHelpDirToggle, HelpLine());
    for (int i = 0; i < 3; ++i)
        StickDown();
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == MOVE_KEYS; }));
    EXPECT_EQ(kHelpDirToggle, HelpLine());

    // The move-keys button reports that the camera keys got the focus, and back.
    StickDown();
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == CAMERA_KEYS; }));
    EXPECT_EQ(kHelpCameraKeys, HelpLine());
    StickUp();
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == MOVE_KEYS; }));
    EXPECT_EQ(kHelpMoveKeys, HelpLine());
}

TEST_F(JoyConfigE2E, StickDownFromTheCameraHoldComboAimsAtTheMoveKeysPastAClickedCheckBox)
{
    Store(AssignText(), "1,1,1,1");
    m_pads.Attach(0, "Pad", false);
    Start();
    for (int i = 0; i < 14; ++i)
        StickDown();
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == FN_DIR_TO_CAMERA; }));
    // A mouse click puts the focus on the sliders box, which reports nothing.
    e2e::Click(GetDlgItem(m_hDlg, SLIDER), 4, 4);
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == SLIDER; }));
    StickDown();
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == POV; }));
    EXPECT_EQ(kHelpMoveKeys, HelpLine());
    // Presses are no longer assignments to the combo that had the focus.
    PressPad(3);
    EXPECT_EQ(-1, e2e::ComboSelection(m_hDlg, FN_DIR_TO_CAMERA));
}

TEST_F(JoyConfigE2E, ForceFeedbackControllerIsChosenOverAnEarlierPlainOne)
{
    Store(AssignText(), "1,1,1,1");
    m_pads.Attach(0, "Plain", false);
    m_pads.Attach(1, "Rumble", true, 2);
    Start();
    m_pads.Press(0, 4);
    m_pads.Press(1, 5);
    Polls(1);
    EXPECT_EQ(5, e2e::ComboSelection(m_hDlg, FN_CONFIRM));
    EXPECT_EQ(0, m_pads.Record(0).statesRead);
}

} // namespace
