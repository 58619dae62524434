#pragma once
// The fixture of the gamepad tool's end-to-end tests: the real program in a folder of its
// own, Wine's registry and windows, and scripted controllers from the test dinput8.dll.
#include "resource.h"  // the program's own control ids
#include "PadScript.h"
#include "e2e.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

const wchar_t kDialogTitle[] = L"VELDRAKE GAMEPAD Config";
const wchar_t kCaption[] = L"GAMEPAD Config";

const wchar_t kAskSave[] = L"設定を保存しますか？";
const wchar_t kSaveDone[] = L"設定した内容を保存しました。";
const wchar_t kHelpConfirm[] =
    L"ボタンを押すと以下の機能をそのボタンに設定します。\n①決定\n②最寄のターゲット指定、NPCに話しかける\n③アクションコマンドウィンドウを開く";
const wchar_t kHelpCancel[] = L"ボタンを押すと以下の機能をそのボタンに設定します。\nキャンセル";
const wchar_t kHelpMoveKeys[] = L"移動キーを設定します。\n ＊設定するときはButton1を押下してください。\n";
const wchar_t kHelpCameraKeys[] = L"カメラキーを設定します。\n ＊設定するときはButton1を押下してください。\n";
const wchar_t kHelpQuitDiscard[] = L"設定した内容を無効にして終了します。";
const wchar_t kHelpDirToggle[] = L"設定したボタンを押すたびに方向キーの機能をトグル切り替えします。";

// Control ids of the main dialog, short names of the program's own.
enum
{
    FN_CONFIRM = IDC_FN_CONFIRM, MOVE_KEYS = IDC_MOVE_KEYS, CAMERA_KEYS = IDC_CAMERA_KEYS,
    HELPTEXT = IDC_HELPTEXT, PAD_ENABLE = IDC_PAD_ENABLE, FN_CANCEL = IDC_FN_CANCEL,
    FN_AUTORUN = IDC_FN_AUTORUN, FN_MACRO_CTRL = IDC_FN_MACRO_CTRL, FN_CAMERASWITCH = IDC_FN_CAMERASWITCH,
    FN_DIR_TO_CAMERA = IDC_FN_DIR_TO_CAMERA, SLIDER = IDC_SLIDER, POV = IDC_POV,
    FORCEFEEDBACK = IDC_FORCEFEEDBACK, HELPBUTTON = IDC_HELPBUTTON, FN_SCREENSHOT = IDC_FN_SCREENSHOT,
    FN_DIR_TOGGLE = IDC_FN_DIR_TOGGLE,
};

// "padsin000" with every slot -1 except the given ones.
inline std::string AssignText(const std::vector<std::pair<int, int>>& set = {})
{
    std::vector<int> slots(27, -1);
    for (const auto& s : set)
        slots[static_cast<size_t>(s.first)] = s.second;
    std::string text;
    for (size_t i = 0; i < slots.size(); ++i)
        text += (i ? "," : "") + std::to_string(slots[i]);
    return text;
}

class JoyConfigE2E : public ::testing::Test
{
protected:
    e2e::TempFolder m_dir{L"joyconfig"};
    padscript::PadScript m_pads;  // no controller until a test attaches one
    e2e::Process m_tool;
    HWND m_hDlg = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(m_pads.IsOpen());
        e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey);
        ASSERT_TRUE(m_dir.Copy(e2e::FromHostPath(JOYCONFIG_EXE), L"VdkJoyConfig.exe"));
    }

    void TearDown() override
    {
        EXPECT_TRUE(e2e::EndStartedProcesses());
        m_tool.Kill();
        e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey);
    }

    void Store(const std::string& assign, const std::string& mode)
    {
        ASSERT_TRUE(e2e::WriteRegString(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"padsin000", assign));
        ASSERT_TRUE(e2e::WriteRegString(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"padmode000", mode));
    }

    std::string Stored(const wchar_t* name) const
    {
        std::string value;
        return e2e::ReadRegString(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, name, &value) ? value : "<none>";
    }

    // Starts the tool, with the scripted controllers unless `realDirectInput`.
    void Start(bool realDirectInput = false)
    {
        e2e::LaunchOptions options;
        if (!realDirectInput) {
            ASSERT_TRUE(m_dir.Copy(e2e::FromHostPath(DINPUT8_DOUBLE), L"dinput8.dll"));
            options.dllOverrides = L"dinput8=n,b";
        }
        ASSERT_TRUE(m_tool.Start(m_dir / L"VdkJoyConfig.exe", options));
        m_hDlg = e2e::WaitWindow(L"#32770", kDialogTitle, m_tool.Id());
        ASSERT_NE(nullptr, m_hDlg);
    }


    // Answers a message box that must show `text` with the tool's caption.
    void Answer(const wchar_t* text, int button)
    {
        HWND hBox = e2e::WaitMessageBox(m_tool.Id());
        ASSERT_NE(nullptr, hBox);
        EXPECT_EQ(kCaption, e2e::WindowText(hBox));
        EXPECT_EQ(text, e2e::MessageBoxText(hBox));
        e2e::PressButton(hBox, button);
        ASSERT_TRUE(e2e::WaitWindowGone(hBox));
    }

    void ExpectEnds()
    {
        DWORD code = 1234;
        ASSERT_TRUE(m_tool.WaitExit(e2e::kDefaultTimeoutMs, &code));
        EXPECT_EQ(0u, code);
    }

    std::wstring HelpLine() const { return e2e::ControlText(m_hDlg, HELPTEXT); }
    int FocusId() const { return GetDlgCtrlID(e2e::FocusOf(m_hDlg)); }

    // A key as the keyboard gives it, with Shift held when asked, to the dialog brought to
    // the front. The dialog manager reads Shift from the key state, which only real input
    // sets; and keys sent this way arrive in the order sent, Shift's release included.
    void TypeKey(UINT vk, bool shift = false)
    {
        SetForegroundWindow(m_hDlg);
        ASSERT_TRUE(e2e::WaitFor([&] { return GetForegroundWindow() == m_hDlg; }));
        std::vector<INPUT> keys;
        auto key = [&](UINT code, DWORD flags) {
            INPUT input = {};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = static_cast<WORD>(code);
            input.ki.dwFlags = flags;
            keys.push_back(input);
        };
        if (shift)
            key(VK_SHIFT, 0);
        key(vk, 0);
        key(vk, KEYEVENTF_KEYUP);
        if (shift)
            key(VK_SHIFT, KEYEVENTF_KEYUP);
        ASSERT_EQ(keys.size(), SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT)));
    }

    // Waits until the tool has polled controller `pad` `count` more times.
    void Polls(int pad, int count = 2)
    {
        LONG since = m_pads.Record(pad).statesRead;
        ASSERT_TRUE(m_pads.WaitStatesRead(pad, since, count));
    }

    // A controller button pressed and released, each seen by a poll.
    void PressPad(int button, int pad = 0)
    {
        m_pads.Press(pad, button);
        Polls(pad);
        m_pads.Release(pad, button);
        Polls(pad);
    }

    // The stick pushed up (dy < 0) or down and let go.
    void Stick(LONG dy, int pad = 0)
    {
        m_pads.SetAxis(pad, padscript::AXIS_Y, dy);
        Polls(pad);
        m_pads.SetAxis(pad, padscript::AXIS_Y, 0);
        Polls(pad);
    }
    void StickUp() { Stick(-127); }
    void StickDown() { Stick(127); }
};
