// VdkJoyConfig end to end: patterns, the direction-key capture and confirmation, the pad
// test and the options, worked with a scripted controller.
#include "JoyConfigE2E.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const wchar_t kSetMoveKeys[] = L"移動キーを設定します。\n";
const wchar_t kSetCameraKeys[] = L"カメラキーを設定します。\n";
const wchar_t kSetMenuKeys[] = L"メニューキーを設定します。\n";
const wchar_t* const kPrompts[4] = {
    L"方向キーの<<上>>を押したままButton1を押してください。",
    L"方向キーの<<下>>を押したままButton1を押してください。",
    L"方向キーの<<右>>を押したままButton1を押してください。",
    L"方向キーの<<左>>を押したままButton1を押してください。",
};
const wchar_t kLastCheckText[] = L"これでよろしいですか？\nよければButton1を押してください。";

enum
{
    MENU_KEYS = 1008, PATTERN_A = 1012, PATTERN_B = 1013, PADTEST = 1014,
    DEFAULT_PATTERN = 1033, PATTERN_C = 1034, PATTERN_D = 1035,
    AXIS_TITLE = 1008, AXIS_PROMPT = 1012,
    LAMP_CONFIRM = 1013, LAMP_CANCEL = 1014, LAMP_DIR_TO_MENU = 1027, VIBRATION_TEST = 1029,
};

// The function combos in slot order (slots 0 to 12, 25, 26).
const int kFunctionCombos[15] = { 1019, 1020, 1025, 1021, 1024, 1016, 1018, 1003, 1017, 1023, 1027, 1026, 1022, 1032, 1036 };
const int kFunctionSlots[15] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 25, 26 };

// A controller input held for one direction and let go after it.
struct Held
{
    std::function<void(padscript::PadScript&)> hold;
    std::function<void(padscript::PadScript&)> release;
};

Held Axis(padscript::Axis axis, LONG value)
{
    return { [=](padscript::PadScript& p) { p.SetAxis(0, axis, value); },
             [=](padscript::PadScript& p) { p.SetAxis(0, axis, 0); } };
}

Held Hat(int hat, DWORD angle)
{
    return { [=](padscript::PadScript& p) { p.SetPov(0, hat, angle); },
             [=](padscript::PadScript& p) { p.SetPov(0, hat, 0xFFFFFFFF); } };
}

Held Button(int n)
{
    return { [=](padscript::PadScript& p) { p.SetButton(0, n, true); },
             [=](padscript::PadScript& p) { p.SetButton(0, n, false); } };
}

Held Both(Held a, Held b)
{
    return { [=](padscript::PadScript& p) { a.hold(p); b.hold(p); },
             [=](padscript::PadScript& p) { a.release(p); b.release(p); } };
}

// "padsin000" of the defaults of a fresh start with one direction-key group set.
std::string WithGroup(int firstSlot, std::vector<int> codes)
{
    std::vector<std::pair<int, int>> set;
    for (int i = 0; i < 4; ++i)
        set.push_back({ firstSlot + i, codes[static_cast<size_t>(i)] });
    return AssignText(set);
}

// The bounding box of the pure black pixels (the "+" markers; the gamepad picture has
// none) in a part of a window's client area, as the screen shows it; empty when none.
RECT BlackBox(HWND hWnd, const RECT& area)
{
    RECT box = { 0, 0, 0, 0 };
    POINT origin = { area.left, area.top };
    ClientToScreen(hWnd, &origin);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const std::vector<DWORD> pixels = e2e::ScreenPixels({ origin.x, origin.y, origin.x + width, origin.y + height });
    if (pixels.empty())
        return box;
    bool found = false;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[static_cast<size_t>(y * width + x)] != 0)
                continue;
            if (!found) {
                box = { x, y, x + 1, y + 1 };
                found = true;
            }
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
        }
    }
    if (found)
        OffsetRect(&box, area.left, area.top);
    return box;
}

class JoyKeysE2E : public JoyConfigE2E
{
protected:
    void StartWithPad(const std::string& mode = "1,1,1,1", const std::string& assign = AssignText(),
                      int actuatorAxes = 2)
    {
        m_pads.Attach(0, "Rumble", true, actuatorAxes);
        Store(assign, mode);
        Start();
    }

    HWND WaitDialog(const wchar_t* title)
    {
        HWND hWnd = e2e::WaitWindow(L"#32770", title, m_tool.Id());
        EXPECT_NE(nullptr, hWnd) << e2e::Narrow(title);
        return hWnd;
    }

    // Opens the capture of a direction-key button and checks its heading.
    HWND OpenCapture(int buttonId, const wchar_t* title)
    {
        e2e::PressButton(m_hDlg, buttonId);
        HWND hAxis = WaitDialog(L"Axis");
        if (hAxis != nullptr) {
            EXPECT_EQ(title, e2e::ControlText(hAxis, AXIS_TITLE));
        }
        return hAxis;
    }

    // Waits for the prompt of direction i, holds the input and presses Button1.
    void CaptureDirection(HWND hAxis, int i, const Held& input)
    {
        ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ControlText(hAxis, AXIS_PROMPT) == kPrompts[i]; }))
            << "prompt " << i;
        input.hold(m_pads);
        Polls(0);
        PressPad(0);
        input.release(m_pads);
        Polls(0);
    }

    // Capture of four directions (up, down, right, left) and the confirmation with Button1.
    void CaptureAndConfirm(int buttonId, const wchar_t* title, const std::vector<Held>& inputs)
    {
        HWND hAxis = OpenCapture(buttonId, title);
        ASSERT_NE(nullptr, hAxis);
        for (int i = 0; i < 4; ++i)
            CaptureDirection(hAxis, i, inputs[static_cast<size_t>(i)]);
        ASSERT_TRUE(e2e::WaitWindowGone(hAxis));
        HWND hCheck = WaitDialog(L"LastCheck");
        ASSERT_NE(nullptr, hCheck);
        PressPad(0);
        ASSERT_TRUE(e2e::WaitWindowGone(hCheck));
    }

    void CloseSaving()
    {
        e2e::PressButton(m_hDlg, IDOK);
        Answer(kAskSave, IDYES);
        Answer(kSaveDone, IDOK);
        ExpectEnds();
    }

    // Closing finds nothing to save: no question.
    void CloseUnchanged()
    {
        e2e::PressButton(m_hDlg, IDOK);
        ExpectEnds();
    }
};

// ---- patterns ----------------------------------------------------------------------

struct PatternCase
{
    const char* name;
    int button;
    std::vector<int> functions;  // slot order
    std::vector<int> keys;       // slots 13 to 24
    std::string mode;            // with the pad enabled
};

const PatternCase kPatterns[] = {
    { "Default", DEFAULT_PATTERN, { 4, 7, 11, 5, 10, 0, 1, 2, 3, 8, -1, -1, 9, 6, -1 },
      { 33, 33, 32, 32, 38, 38, 37, 37, 41, 41, 40, 40 }, "1,1,1,1" },
    { "A", PATTERN_A, { 6, 4, 11, 5, 10, 2, 3, 1, 0, 8, -1, -1, 9, 7, -1 },
      { 33, 33, 32, 32, 34, 34, 37, 37, 12, 14, 15, 13 }, "1,1,1,0" },
    { "B", PATTERN_B, { 3, -1, -1, -1, 5, 1, 0, 2, 4, -1, 7, 6, -1, -1, -1 },
      { 33, 33, 32, 32, -1, -1, -1, -1, -1, -1, -1, -1 }, "1,0,0,0" },
    { "C", PATTERN_C, { -1, -1, -1, -1, -1, 0, 1, 2, -1, -1, -1, -1, -1, -1, 3 },
      { 33, 33, 32, 32, 33, 33, 32, 32, 33, 33, 32, 32 }, "1,0,0,0" },
    { "D", PATTERN_D, { 4, 7, 11, 6, 10, 1, 0, 2, 3, 8, -1, -1, 9, 5, -1 },
      { 33, 33, 32, 32, 37, 37, 34, 34, 41, 41, 40, 40 }, "1,1,1,1" },
};

void PrintTo(const PatternCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string PatternText(const PatternCase& c)
{
    std::vector<std::pair<int, int>> set;
    for (int i = 0; i < 15; ++i)
        set.push_back({ kFunctionSlots[i], c.functions[static_cast<size_t>(i)] });
    for (int i = 0; i < 12; ++i)
        set.push_back({ 13 + i, c.keys[static_cast<size_t>(i)] });
    return AssignText(set);
}

class JoyPatternE2E : public JoyKeysE2E, public ::testing::WithParamInterface<PatternCase>
{
};

TEST_P(JoyPatternE2E, FillsCombosAndOptionsAndIsSavedAtClose)
{
    const PatternCase& c = GetParam();
    // Options the opposite of most patterns, a focus on the confirm combo.
    StartWithPad("1,0,0,1", AssignText({ { 7, 20 }, { 0, 21 } }));
    e2e::PressButton(m_hDlg, c.button);
    // Several patterns leave some options as they were: the button's work is done once the
    // tool takes a message posted behind the click.
    ASSERT_TRUE(e2e::WaitPostedTaken(GetDlgItem(m_hDlg, HELPBUTTON)));
    const int ff = c.mode[2] - '0', slider = c.mode[4] - '0', pov = c.mode[6] - '0';
    EXPECT_EQ(ff, e2e::CheckState(m_hDlg, FORCEFEEDBACK));
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(c.functions[static_cast<size_t>(i)], e2e::ComboSelection(m_hDlg, kFunctionCombos[i]))
            << "slot " << kFunctionSlots[i];
    EXPECT_EQ(slider, e2e::CheckState(m_hDlg, SLIDER));
    EXPECT_EQ(pov, e2e::CheckState(m_hDlg, POV));
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(m_hDlg, PAD_ENABLE));
    EXPECT_EQ("1,0,0,1", Stored(L"padmode000"));  // nothing saved before the close
    CloseSaving();
    EXPECT_EQ(PatternText(c), Stored(L"padsin000"));
    EXPECT_EQ(c.mode, Stored(L"padmode000"));
}

INSTANTIATE_TEST_SUITE_P(Patterns, JoyPatternE2E, ::testing::ValuesIn(kPatterns),
                         [](const ::testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

TEST_F(JoyKeysE2E, DefaultAfterPatternBAssignsAllButTheHoldsAndToggle)
{
    StartWithPad("0,1,1,1");
    e2e::PressButton(m_hDlg, PATTERN_B);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(m_hDlg, POV) == BST_UNCHECKED; }));
    EXPECT_EQ(7, e2e::ComboSelection(m_hDlg, 1027));
    e2e::PressButton(m_hDlg, DEFAULT_PATTERN);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(m_hDlg, POV) == BST_CHECKED; }));
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(m_hDlg, SLIDER));
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(m_hDlg, FORCEFEEDBACK));
    for (int i = 0; i < 15; ++i) {
        int id = kFunctionCombos[i];
        bool empty = id == 1027 || id == 1026 || id == 1036;
        EXPECT_EQ(empty, e2e::ComboSelection(m_hDlg, id) == -1) << id;
    }
    // The pad stays disabled: a pattern does not touch it.
    EXPECT_FALSE(e2e::IsControlEnabled(m_hDlg, FN_CONFIRM));
    CloseSaving();
    EXPECT_EQ(PatternText(kPatterns[0]), Stored(L"padsin000"));
    EXPECT_EQ("0,1,1,1", Stored(L"padmode000"));
}

// ---- direction keys ----------------------------------------------------------------

TEST_F(JoyKeysE2E, StickCapturedAndConfirmedForTheMoveKeys)
{
    StartWithPad("1,1,1,1", AssignText({ { 13, 1 }, { 14, 2 }, { 15, 3 }, { 16, 4 } }));
    HWND hAxis = OpenCapture(MOVE_KEYS, kSetMoveKeys);
    ASSERT_NE(nullptr, hAxis);
    EXPECT_EQ(L"Axis", e2e::WindowText(hAxis));
    // Diagonal up-left for up: X is tested first and wins.
    CaptureDirection(hAxis, 0, Both(Axis(padscript::AXIS_X, -100), Axis(padscript::AXIS_Y, -100)));
    CaptureDirection(hAxis, 1, Axis(padscript::AXIS_Y, 127));
    CaptureDirection(hAxis, 2, Axis(padscript::AXIS_X, 127));
    CaptureDirection(hAxis, 3, Axis(padscript::AXIS_X, -127));
    ASSERT_TRUE(e2e::WaitWindowGone(hAxis));
    HWND hCheck = WaitDialog(L"LastCheck");
    ASSERT_NE(nullptr, hCheck);
    EXPECT_NE(nullptr, FindWindowExW(hCheck, nullptr, L"Static", kLastCheckText));
    PressPad(0);
    ASSERT_TRUE(e2e::WaitWindowGone(hCheck));
    CloseSaving();
    // Up and left are stored turned: up 32 (from -32), down 33, left 32 (from -32), right 32.
    EXPECT_EQ(WithGroup(13, { 32, 33, 32, 32 }), Stored(L"padsin000"));
}

TEST_F(JoyKeysE2E, FirstHatForTheMenuKeys)
{
    StartWithPad();
    CaptureAndConfirm(MENU_KEYS, kSetMenuKeys, { Hat(0, 0), Hat(0, 18000), Hat(0, 9000), Hat(0, 27000) });
    CloseSaving();
    EXPECT_EQ(WithGroup(21, { 41, 41, 40, 40 }), Stored(L"padsin000"));
}

TEST_F(JoyKeysE2E, SecondHatKeepsItsReversedVerticalSign)
{
    StartWithPad();
    CaptureAndConfirm(CAMERA_KEYS, kSetCameraKeys, { Hat(1, 0), Hat(1, 18000), Hat(1, 9000), Hat(1, 27000) });
    CloseSaving();
    EXPECT_EQ(WithGroup(17, { -43, -43, 42, 42 }), Stored(L"padsin000"));
}

TEST_F(JoyKeysE2E, SlidersWhenAllowed)
{
    StartWithPad();
    CaptureAndConfirm(CAMERA_KEYS, kSetCameraKeys,
                      { Axis(padscript::AXIS_SLIDER0, -100), Axis(padscript::AXIS_SLIDER0, 100),
                        Axis(padscript::AXIS_SLIDER1, 100), Axis(padscript::AXIS_SLIDER1, -100) });
    CloseSaving();
    EXPECT_EQ(WithGroup(17, { 38, 38, 39, 39 }), Stored(L"padsin000"));
}

TEST_F(JoyKeysE2E, SlidersAndHatsNotAllowedGiveTheHeldButton)
{
    StartWithPad("1,1,0,0");
    CaptureAndConfirm(MOVE_KEYS, kSetMoveKeys,
                      { Both(Axis(padscript::AXIS_SLIDER0, -100), Button(4)), Both(Hat(0, 18000), Button(5)),
                        Both(Hat(1, 9000), Button(6)), Both(Axis(padscript::AXIS_SLIDER1, 100), Button(7)) });
    CloseSaving();
    EXPECT_EQ(WithGroup(13, { 4, 5, 7, 6 }), Stored(L"padsin000"));
}

TEST_F(JoyKeysE2E, FourButtonsAreStoredLeftBeforeRight)
{
    StartWithPad();
    CaptureAndConfirm(MENU_KEYS, kSetMenuKeys, { Button(12), Button(14), Button(13), Button(15) });
    CloseSaving();
    EXPECT_EQ(WithGroup(21, { 12, 14, 15, 13 }), Stored(L"padsin000"));
}

TEST_F(JoyKeysE2E, AnAxisAt63IsNotCapturedAt64ItIs)
{
    StartWithPad();
    HWND hAxis = OpenCapture(MOVE_KEYS, kSetMoveKeys);
    ASSERT_NE(nullptr, hAxis);
    CaptureDirection(hAxis, 0, Axis(padscript::AXIS_Y, 63));
    Polls(0, 3);
    EXPECT_EQ(kPrompts[0], e2e::ControlText(hAxis, AXIS_PROMPT));
    CaptureDirection(hAxis, 0, Axis(padscript::AXIS_Y, 64));
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ControlText(hAxis, AXIS_PROMPT) == kPrompts[1]; }));
    // OK ends the capture early: down, right and left keep 0, the code of Button1.
    e2e::PressButton(hAxis, IDOK);
    ASSERT_TRUE(e2e::WaitWindowGone(hAxis));
    HWND hCheck = WaitDialog(L"LastCheck");
    ASSERT_NE(nullptr, hCheck);
    e2e::PressButton(hCheck, IDOK);
    ASSERT_TRUE(e2e::WaitWindowGone(hCheck));
    CloseSaving();
    EXPECT_EQ(WithGroup(13, { -33, 0, 0, 0 }), Stored(L"padsin000"));
}

TEST_F(JoyKeysE2E, CancelInEitherDialogStoresNothing)
{
    StartWithPad();
    // Capture cancelled: no confirmation follows.
    HWND hAxis = OpenCapture(MOVE_KEYS, kSetMoveKeys);
    ASSERT_NE(nullptr, hAxis);
    CaptureDirection(hAxis, 0, Axis(padscript::AXIS_Y, -127));
    e2e::PressButton(hAxis, IDCANCEL);
    ASSERT_TRUE(e2e::WaitWindowGone(hAxis));
    EXPECT_EQ(nullptr, e2e::FindMessageBox(m_tool.Id()));

    // Every direction captured, the confirmation closed with its close box.
    hAxis = OpenCapture(CAMERA_KEYS, kSetCameraKeys);
    ASSERT_NE(nullptr, hAxis);
    for (int i = 0; i < 4; ++i)
        CaptureDirection(hAxis, i, Button(3 + i));
    ASSERT_TRUE(e2e::WaitWindowGone(hAxis));
    HWND hCheck = WaitDialog(L"LastCheck");
    ASSERT_NE(nullptr, hCheck);
    EXPECT_EQ(L"ｷｬﾝｾﾙ", e2e::ControlText(hCheck, IDCANCEL));
    e2e::CloseWindow(hCheck);
    ASSERT_TRUE(e2e::WaitWindowGone(hCheck));
    CloseUnchanged();
    EXPECT_EQ(AssignText(), Stored(L"padsin000"));
}

// ---- pad test ----------------------------------------------------------------------

TEST_F(JoyKeysE2E, LampsFollowHeldButtonsAndTwoFunctionsOnOneButtonLightTogether)
{
    // Confirm and cancel both on Button3, main menu on Button1.
    StartWithPad("1,1,1,1", AssignText({ { 7, 2 }, { 5, 2 }, { 6, 0 } }));
    e2e::PressButton(m_hDlg, PADTEST);
    HWND hTest = WaitDialog(L"GAMEPAD Test");
    ASSERT_NE(nullptr, hTest);
    Polls(0);
    EXPECT_EQ(BST_UNCHECKED, e2e::CheckState(hTest, LAMP_CONFIRM));
    m_pads.SetButton(0, 2, true);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hTest, LAMP_CONFIRM) == BST_CHECKED; }));
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(hTest, LAMP_CANCEL));
    EXPECT_EQ(BST_UNCHECKED, e2e::CheckState(hTest, 1016));  // main menu
    m_pads.SetButton(0, 2, false);
    m_pads.SetButton(0, 0, true);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hTest, 1016) == BST_CHECKED; }));
    EXPECT_EQ(BST_UNCHECKED, e2e::CheckState(hTest, LAMP_CONFIRM));
    // A click does not change a lamp; only the controller does.
    m_pads.SetButton(0, 0, false);
    Polls(0);
    SendMessageW(GetDlgItem(hTest, LAMP_DIR_TO_MENU), BM_CLICK, 0, 0);
    Polls(0);
    EXPECT_EQ(BST_UNCHECKED, e2e::CheckState(hTest, LAMP_DIR_TO_MENU));
    e2e::PressButton(hTest, IDOK);
    ASSERT_TRUE(e2e::WaitWindowGone(hTest));
    CloseUnchanged();
}

// The lamps of the test dialog and the main dialog's slot of each one's function.
struct LampCase
{
    int lamp;
    int slot;
};

const LampCase kLamps[15] = {
    { IDC_LAMP_CONFIRM, 7 },       { IDC_LAMP_CANCEL, 5 },         { IDC_LAMP_ACTIVEWINDOW, 8 },
    { IDC_LAMP_MAINMENU, 6 },      { IDC_LAMP_AUTORUN, 0 },        { IDC_LAMP_MACRO_CTRL, 1 },
    { IDC_LAMP_MACRO_ALT, 3 },     { IDC_LAMP_LOGOUT, 12 },        { IDC_LAMP_HIDEMENU, 9 },
    { IDC_LAMP_HEAL_TARGETLOCK, 4 }, { IDC_LAMP_CAMERASWITCH, 2 }, { IDC_LAMP_SCREENSHOT, 25 },
    { IDC_LAMP_DIR_TO_MENU, 10 },  { IDC_LAMP_DIR_TO_CAMERA, 11 }, { IDC_LAMP_DIR_TOGGLE, 26 },
};

TEST_F(JoyKeysE2E, EachFunctionOnItsOwnButtonLightsItsOwnLampAlone)
{
    // Function i on Button i+2 (Button1, the controller's OK, stays free); the direction
    // keys unassigned, so only the switch functions move a cross, which no lamp shows.
    std::vector<std::pair<int, int>> set;
    for (int i = 0; i < 15; ++i)
        set.push_back({ kLamps[i].slot, i + 1 });
    StartWithPad("1,1,1,1", AssignText(set));
    e2e::PressButton(m_hDlg, PADTEST);
    HWND hTest = WaitDialog(L"GAMEPAD Test");
    ASSERT_NE(nullptr, hTest);
    auto lit = [&] {
        std::vector<int> ids;
        for (const LampCase& c : kLamps)
            if (e2e::CheckState(hTest, c.lamp) == BST_CHECKED)
                ids.push_back(c.lamp);
        return ids;
    };
    Polls(0);
    ASSERT_EQ(std::vector<int>{}, lit());
    for (int i = 0; i < 15; ++i) {
        m_pads.SetButton(0, i + 1, true);
        // The lamps of one poll are set together, before the tool reads a message again.
        EXPECT_TRUE(e2e::WaitFor([&] { return !lit().empty(); })) << "slot " << kLamps[i].slot;
        EXPECT_EQ(std::vector<int>{ kLamps[i].lamp }, lit()) << "slot " << kLamps[i].slot;
        m_pads.SetButton(0, i + 1, false);
        ASSERT_TRUE(e2e::WaitFor([&] { return lit().empty(); })) << "slot " << kLamps[i].slot;
    }
    e2e::PressButton(hTest, IDOK);
    ASSERT_TRUE(e2e::WaitWindowGone(hTest));
    CloseUnchanged();
}

TEST_F(JoyKeysE2E, VibrationTestSendsAFallingForce)
{
    // One actuator axis: the magnitude sent is the ramp's force itself.
    StartWithPad("1,1,1,1", AssignText(), 1);
    e2e::PressButton(m_hDlg, PADTEST);
    HWND hTest = WaitDialog(L"GAMEPAD Test");
    ASSERT_NE(nullptr, hTest);
    EXPECT_TRUE(e2e::IsControlEnabled(hTest, VIBRATION_TEST));
    Polls(0);
    const LONG before = m_pads.Record(0).magnitudeCount;
    e2e::PressButton(hTest, VIBRATION_TEST);
    ASSERT_TRUE(e2e::WaitFor([&] { return m_pads.Record(0).magnitudeCount >= before + 8; }));
    padscript::PadRecord record = m_pads.Record(0);
    std::vector<LONG> sent;
    for (LONG i = before; i < record.magnitudeCount; ++i)
        sent.push_back(record.magnitudes[i % padscript::kMagnitudeHistory]);
    const std::vector<LONG> ramp = { 8200, 6400, 4600, 2800, 0 };
    EXPECT_NE(sent.end(), std::search(sent.begin(), sent.end(), ramp.begin(), ramp.end()))
        << ::testing::PrintToString(sent);
    e2e::PressButton(hTest, IDOK);
    ASSERT_TRUE(e2e::WaitWindowGone(hTest));

    // Force feedback off: the button is disabled.
    SendMessageW(GetDlgItem(m_hDlg, FORCEFEEDBACK), BM_CLICK, 0, 0);
    e2e::PressButton(m_hDlg, PADTEST);
    hTest = WaitDialog(L"GAMEPAD Test");
    ASSERT_NE(nullptr, hTest);
    EXPECT_FALSE(e2e::IsControlEnabled(hTest, VIBRATION_TEST));
    e2e::PressButton(hTest, IDOK);
    ASSERT_TRUE(e2e::WaitWindowGone(hTest));
}

// Where the "+" of a cross is: the black box of its glyph, relative to the glyph drawn
// at the base point when the test dialog opened at rest.
TEST_F(JoyKeysE2E, MoveMarkerFollowsTheStick)
{
    StartWithPad();
    e2e::PressButton(m_hDlg, DEFAULT_PATTERN);
    e2e::PressButton(m_hDlg, PADTEST);
    HWND hTest = WaitDialog(L"GAMEPAD Test");
    ASSERT_NE(nullptr, hTest);
    const RECT area = { 20, 50, 140, 130 };  // around the move cross's base point (76, 82)
    RECT rest = {};
    ASSERT_TRUE(e2e::WaitFor([&] { rest = BlackBox(hTest, area); return !IsRectEmpty(&rest); }));
    auto markerAt = [&](int dx, int dy) {
        return e2e::WaitFor([&] {
            RECT now = BlackBox(hTest, area);
            return now.left == rest.left + dx && now.top == rest.top + dy && now.right == rest.right + dx;
        });
    };
    m_pads.SetAxis(0, padscript::AXIS_X, 127);
    EXPECT_TRUE(markerAt(31, 0)) << "fully right: (107, 82)";
    m_pads.SetAxis(0, padscript::AXIS_X, -127);
    EXPECT_TRUE(markerAt(-31, 0)) << "fully left: (45, 82)";
    m_pads.SetAxis(0, padscript::AXIS_X, 0);
    m_pads.SetAxis(0, padscript::AXIS_Y, 127);
    EXPECT_TRUE(markerAt(0, 31)) << "fully down";
    // Holding the menu switch moves the stick's input to the menu cross.
    m_pads.SetAxis(0, padscript::AXIS_Y, 0);
    EXPECT_TRUE(markerAt(0, 0));
    e2e::PressButton(hTest, IDOK);
    ASSERT_TRUE(e2e::WaitWindowGone(hTest));
}

// Relative places of the "+" glyph: the box of its black pixels moved by (dx, dy).
bool Moved(const RECT& from, const RECT& to, int dx, int dy)
{
    return !IsRectEmpty(&from) && to.left == from.left + dx && to.top == from.top + dy &&
           to.right == from.right + dx && to.bottom == from.bottom + dy;
}

TEST_F(JoyKeysE2E, HoldingTheMenuSwitchMovesTheStickToTheMenuCross)
{
    StartWithPad();
    e2e::PressButton(m_hDlg, PATTERN_B);  // menu switch Button8, camera switch Button7
    e2e::PressButton(m_hDlg, PADTEST);
    HWND hTest = WaitDialog(L"GAMEPAD Test");
    ASSERT_NE(nullptr, hTest);
    const RECT moveArea = { 20, 50, 140, 130 };   // base (76, 82)
    const RECT menuArea = { 20, 310, 140, 372 };  // base (76, 324), below the cross's label
    RECT moveRest = {}, menuRest = {};
    ASSERT_TRUE(e2e::WaitFor([&] {
        moveRest = BlackBox(hTest, moveArea);
        menuRest = BlackBox(hTest, menuArea);
        return !IsRectEmpty(&moveRest) && !IsRectEmpty(&menuRest);
    }));
    m_pads.SetButton(0, 7, true);
    m_pads.SetAxis(0, padscript::AXIS_Y, 127);
    m_pads.SetAxis(0, padscript::AXIS_X, 127);
    // The menu cross moves one way at a time: down only.
    EXPECT_TRUE(e2e::WaitFor([&] { return Moved(menuRest, BlackBox(hTest, menuArea), 0, 31); }));
    EXPECT_TRUE(Moved(moveRest, BlackBox(hTest, moveArea), 0, 0));
    EXPECT_EQ(BST_CHECKED, e2e::CheckState(hTest, LAMP_DIR_TO_MENU));
    m_pads.SetButton(0, 7, false);
    EXPECT_TRUE(e2e::WaitFor([&] { return Moved(moveRest, BlackBox(hTest, moveArea), 31, 31); }));
    // The tick draws the menu cross back after the move cross; the screen may show the one
    // before the other.
    EXPECT_TRUE(e2e::WaitFor([&] { return Moved(menuRest, BlackBox(hTest, menuArea), 0, 0); }));
    e2e::PressButton(hTest, IDOK);
    ASSERT_TRUE(e2e::WaitWindowGone(hTest));
}

// The test dialog reads the slider option from the check box as it is when opened.
TEST_F(JoyKeysE2E, CameraOnTheSliderMovesOnlyWithTheSliderOptionOn)
{
    StartWithPad();
    e2e::PressButton(m_hDlg, DEFAULT_PATTERN);  // camera up and down on the first slider
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ComboSelection(m_hDlg, FN_CONFIRM) == 2; }));
    SendMessageW(GetDlgItem(m_hDlg, SLIDER), BM_CLICK, 0, 0);
    const RECT cameraArea = { 20, 185, 140, 250 };  // base (76, 207), below the cross's label
    for (bool sliderOn : { false, true }) {
        ASSERT_EQ(sliderOn ? BST_CHECKED : BST_UNCHECKED, e2e::CheckState(m_hDlg, SLIDER));
        e2e::PressButton(m_hDlg, PADTEST);
        HWND hTest = WaitDialog(L"GAMEPAD Test");
        ASSERT_NE(nullptr, hTest);
        RECT rest = {};
        ASSERT_TRUE(e2e::WaitFor([&] { rest = BlackBox(hTest, cameraArea); return !IsRectEmpty(&rest); }));
        m_pads.SetAxis(0, padscript::AXIS_SLIDER0, 127);
        if (sliderOn) {
            EXPECT_TRUE(e2e::WaitFor([&] { return Moved(rest, BlackBox(hTest, cameraArea), 0, 31); }));
        } else {
            Polls(0, 4);
            EXPECT_TRUE(Moved(rest, BlackBox(hTest, cameraArea), 0, 0));
        }
        m_pads.SetAxis(0, padscript::AXIS_SLIDER0, 0);
        Polls(0);
        e2e::PressButton(hTest, IDOK);
        ASSERT_TRUE(e2e::WaitWindowGone(hTest));
        SendMessageW(GetDlgItem(m_hDlg, SLIDER), BM_CLICK, 0, 0);
    }
}

// The main dialog keeps each direction-key group up, down, left, right; the test dialog
// gets it as up, down, right, left. Every group here has right and left on buttons of
// their own, so a marker going the wrong way shows.
TEST_F(JoyKeysE2E, EachCrossFollowsItsRightAndLeftButtons)
{
    struct Cross
    {
        const char* name;
        int firstSlot;
        std::vector<int> keys;  // up, down, left, right
        RECT area;
    };
    const Cross crosses[] = {
        { "move", 13, { 4, 5, 6, 7 }, { 20, 50, 140, 130 } },         // base (76, 82)
        { "camera", 17, { 8, 9, 10, 11 }, { 20, 185, 140, 250 } },    // base (76, 207)
        { "menu", 21, { 12, 14, 15, 13 }, { 20, 310, 140, 372 } },    // base (76, 324), as pattern A sets it
    };
    std::vector<std::pair<int, int>> set;
    for (const Cross& c : crosses)
        for (int i = 0; i < 4; ++i)
            set.push_back({ c.firstSlot + i, c.keys[static_cast<size_t>(i)] });
    StartWithPad("1,1,1,1", AssignText(set));
    e2e::PressButton(m_hDlg, PADTEST);
    HWND hTest = WaitDialog(L"GAMEPAD Test");
    ASSERT_NE(nullptr, hTest);
    for (const Cross& c : crosses) {
        RECT rest = {};
        ASSERT_TRUE(e2e::WaitFor([&] { rest = BlackBox(hTest, c.area); return !IsRectEmpty(&rest); })) << c.name;
        const struct { const char* way; int button; int dx; } holds[] = {
            { "right", c.keys[3], 31 }, { "left", c.keys[2], -31 } };
        for (const auto& h : holds) {
            m_pads.SetButton(0, h.button, true);
            RECT now = {};
            EXPECT_TRUE(e2e::WaitFor([&] { now = BlackBox(hTest, c.area); return Moved(rest, now, h.dx, 0); }))
                << c.name << " " << h.way << " (Button" << h.button + 1 << "): moved by (" << now.left - rest.left
                << ", " << now.top - rest.top << ")";
            m_pads.SetButton(0, h.button, false);
            ASSERT_TRUE(e2e::WaitFor([&] { return Moved(rest, BlackBox(hTest, c.area), 0, 0); })) << c.name;
        }
    }
    e2e::PressButton(hTest, IDOK);
    ASSERT_TRUE(e2e::WaitWindowGone(hTest));
}

TEST_F(JoyKeysE2E, ConfirmationMarkerFollowsTheCapturedKeys)
{
    StartWithPad();
    HWND hAxis = OpenCapture(MENU_KEYS, kSetMenuKeys);
    ASSERT_NE(nullptr, hAxis);
    CaptureDirection(hAxis, 0, Axis(padscript::AXIS_Y, -127));
    // Ended early, with every input at rest: up 33, the others 0 (Button1).
    e2e::PressButton(hAxis, IDOK);
    ASSERT_TRUE(e2e::WaitWindowGone(hAxis));
    HWND hCheck = WaitDialog(L"LastCheck");
    ASSERT_NE(nullptr, hCheck);
    const RECT area = { 30, 60, 130, 160 };  // base (76, 108)
    // The first confirmation of the run at rest draws nothing: 0, 0 is the remembered value.
    Polls(0, 3);
    const RECT none = BlackBox(hCheck, area);
    EXPECT_TRUE(IsRectEmpty(&none));
    m_pads.SetAxis(0, padscript::AXIS_Y, 127);
    RECT down = {};
    ASSERT_TRUE(e2e::WaitFor([&] { down = BlackBox(hCheck, area); return !IsRectEmpty(&down); }));
    m_pads.SetAxis(0, padscript::AXIS_Y, -127);
    EXPECT_TRUE(e2e::WaitFor([&] { return Moved(down, BlackBox(hCheck, area), 0, -62); }));
    m_pads.SetAxis(0, padscript::AXIS_Y, 0);
    EXPECT_TRUE(e2e::WaitFor([&] { return Moved(down, BlackBox(hCheck, area), 0, -31); }));
    e2e::PressButton(hCheck, IDOK);
    ASSERT_TRUE(e2e::WaitWindowGone(hCheck));
    CloseSaving();
    EXPECT_EQ(WithGroup(21, { 33, 0, 0, 0 }), Stored(L"padsin000"));
}

// ---- help line -----------------------------------------------------------------------

// The buttons that report where the focus went, in tab order, and the help line each gets.
struct ButtonHelpCase
{
    int id;
    const wchar_t* text;
};

const ButtonHelpCase kButtonHelp[] = {
    { MOVE_KEYS, kHelpMoveKeys },
    { CAMERA_KEYS, kHelpCameraKeys },
    { MENU_KEYS, L"メニューキーを設定します。\n ＊実行するときはButton1を押下してください。" },
    { DEFAULT_PATTERN, L"初期設定\n 汎用的な１軸＋スライダー＋ＰＯＶ 13ボタンパッド用に設定します。" },
    { PATTERN_A, L"TypeA （2軸用のパッド）\n 汎用的な２軸１６ボタンパッド用に設定します。" },
    { PATTERN_B, L"TypeB （１軸８ボタンパッド）\n汎用的な１軸８ボタンのパッド用に設定します。" },
    { PATTERN_C, L"TypeC(1軸４ボタン)\n 汎用的な１軸４ボタンのパッド用に設定します。" },
    { PATTERN_D, L"TypeD （2軸用のパッド）\n 汎用的な1Axis(軸)+1SLIDER+1POV 13ボタン ゲームパッド用の設定その２に設定します。" },
    { PADTEST, L"GAMEPADの入力テストを実行します。" },
    { HELPBUTTON, L"GAMEPAD Configのヘルプを表示します。" },
    { IDOK, L"GAMEPAD Configを終了します。" },
};

// The button losing the focus names the one gaining it, so each row is reached from the
// row before: the first with Shift+Tab from the second, every other one with Tab.
TEST_F(JoyKeysE2E, TabOverTheButtonsShowsEachOnesHelpLine)
{
    StartWithPad();
    // Onto the force-feedback box, which stands before the buttons and reports nothing,
    // then on to the second button.
    PostMessageW(m_hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(m_hDlg, FORCEFEEDBACK)), TRUE);
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == FORCEFEEDBACK; }));
    TypeKey(VK_TAB);
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == MOVE_KEYS; }));
    TypeKey(VK_TAB);
    ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == CAMERA_KEYS; }));
    for (size_t i = 0; i < sizeof(kButtonHelp) / sizeof(kButtonHelp[0]); ++i) {
        const ButtonHelpCase& row = kButtonHelp[i];
        TypeKey(VK_TAB, i == 0);
        ASSERT_TRUE(e2e::WaitFor([&] { return FocusId() == row.id; })) << "row " << i << ", focus on " << FocusId();
        // Read once the tool is back in its message loop: the focus change and the
        // help line come from one key.
        EXPECT_EQ(row.text, HelpLine()) << "row " << i << ", control " << row.id;
    }
}

// ---- help --------------------------------------------------------------------------

const wchar_t kStandInTitle[] = L"VdkJoyConfig stand-in help";

// The HTML Help window of the tool, by the title of the help file it shows.
HWND HelpWindow(DWORD pid)
{
    for (HWND hWnd : e2e::TopWindows(pid))
        if (e2e::ClassName(hWnd) == L"HH Parent")
            return hWnd;
    return nullptr;
}

TEST_F(JoyKeysE2E, HelpOpensTheHelpFileBesideTheProgram)
{
    ASSERT_TRUE(m_dir.Copy(e2e::FromHostPath(STANDIN_CHM), L"VdkJoyConfig.chm"));
    StartWithPad();
    const std::wstring helpLine = HelpLine();
    e2e::PressButton(m_hDlg, HELPBUTTON);
    HWND hHelp = nullptr;
    ASSERT_TRUE(e2e::WaitFor([&] { return (hHelp = HelpWindow(m_tool.Id())) != nullptr; }));
    EXPECT_EQ(kStandInTitle, e2e::WindowText(hHelp));
    // The tool stays usable beside it, with no question and no change of its help line.
    EXPECT_EQ(nullptr, e2e::FindMessageBox(m_tool.Id()));
    EXPECT_EQ(helpLine, HelpLine());
    CloseUnchanged();
}

TEST_F(JoyKeysE2E, HelpOpensTheShippedHelpFile)
{
    ASSERT_TRUE(m_dir.Copy(e2e::FromHostPath(SHIPPED_CHM), L"VdkJoyConfig.chm"));
    StartWithPad();
    e2e::PressButton(m_hDlg, HELPBUTTON);
    HWND hHelp = nullptr;
    ASSERT_TRUE(e2e::WaitFor([&] { return (hHelp = HelpWindow(m_tool.Id())) != nullptr; }));
    EXPECT_EQ(L"VELDRAKE GAMEPAD Config \u30D8\u30EB\u30D7", e2e::WindowText(hHelp));
    CloseUnchanged();
}

TEST_F(JoyKeysE2E, HelpWithoutTheFileOpensNoWindowAndNoMessage)
{
    // The file lies one folder up, not beside the program.
    e2e::TempFolder outer(L"joyhelp");
    ASSERT_TRUE(outer.Copy(e2e::FromHostPath(STANDIN_CHM), L"VdkJoyConfig.chm"));
    ASSERT_TRUE(outer.Copy(e2e::FromHostPath(JOYCONFIG_EXE), L"bin\\VdkJoyConfig.exe"));
    ASSERT_TRUE(outer.Copy(e2e::FromHostPath(DINPUT8_DOUBLE), L"bin\\dinput8.dll"));
    m_pads.Attach(0, "Rumble", true, 2);
    e2e::LaunchOptions options;
    options.dllOverrides = L"dinput8=n,b";
    ASSERT_TRUE(m_tool.Start(outer / L"bin\\VdkJoyConfig.exe", options));
    m_hDlg = e2e::WaitWindow(L"#32770", kDialogTitle, m_tool.Id());
    ASSERT_NE(nullptr, m_hDlg);
    e2e::PressButton(m_hDlg, HELPBUTTON);
    Polls(0, 6);
    EXPECT_EQ(nullptr, HelpWindow(m_tool.Id()));
    EXPECT_EQ(nullptr, e2e::FindMessageBox(m_tool.Id()));
    EXPECT_TRUE(m_tool.IsRunning());
}

// ---- options -----------------------------------------------------------------------

TEST_F(JoyKeysE2E, PadEnableDisablesTheAssignmentControlsOnly)
{
    StartWithPad();
    const int disabled[] = { 1003, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027,
                             1032, 1036, 1006, 1007, 1008, 1033, 1012, 1013, 1034, 1035, 1014 };
    const int alwaysOn[] = { PAD_ENABLE, SLIDER, POV, FORCEFEEDBACK, HELPBUTTON, IDOK };
    for (int id : disabled)
        EXPECT_TRUE(e2e::IsControlEnabled(m_hDlg, id)) << id;
    SendMessageW(GetDlgItem(m_hDlg, PAD_ENABLE), BM_CLICK, 0, 0);
    for (int id : disabled)
        EXPECT_FALSE(e2e::IsControlEnabled(m_hDlg, id)) << id;
    for (int id : alwaysOn)
        EXPECT_TRUE(e2e::IsControlEnabled(m_hDlg, id)) << id;
    SendMessageW(GetDlgItem(m_hDlg, PAD_ENABLE), BM_CLICK, 0, 0);
    for (int id : disabled)
        EXPECT_TRUE(e2e::IsControlEnabled(m_hDlg, id)) << id;
    CloseUnchanged();
}

TEST_F(JoyKeysE2E, StoredPadFlagOfTwoEnablesThePad)
{
    StartWithPad("2,1,1,1");
    EXPECT_NE(BST_UNCHECKED, e2e::CheckState(m_hDlg, PAD_ENABLE));
    EXPECT_TRUE(e2e::IsControlEnabled(m_hDlg, FN_CONFIRM));
    EXPECT_TRUE(e2e::IsControlEnabled(m_hDlg, MOVE_KEYS));
}

} // namespace
