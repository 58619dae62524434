// VdkJoyConfig's keyboard filter: "B", "b" and the keys B and keypad 2 sent to the main
// dialog window itself do nothing; other keys keep their dialog handling (mnemonics).
#include "e2e.h"
#include "resource.h"

#include <gtest/gtest.h>

namespace {

const wchar_t kDialogTitle[] = L"VELDRAKE GAMEPAD Config";

struct KeyCase
{
    const char* name;
    UINT message;
    WPARAM key;
    int focusAfter;  // control id the key moves the focus to; 0: the focus stays
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class JoyConfigBKeyE2E : public ::testing::TestWithParam<KeyCase>
{
protected:
    e2e::TempFolder m_dir{L"joykeys"};
    e2e::Process m_tool;

    void SetUp() override
    {
        e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey);
        ASSERT_TRUE(m_dir.Copy(e2e::FromHostPath(JOYCONFIG_EXE), L"VdkJoyConfig.exe"));
        ASSERT_TRUE(m_dir.Copy(e2e::FromHostPath(DINPUT8_DOUBLE), L"dinput8.dll"));
        // The controller switched on, so that the pattern buttons are enabled.
        ASSERT_TRUE(e2e::WriteRegString(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"padmode000", "1,0,1,0"));
    }

    void TearDown() override
    {
        EXPECT_TRUE(e2e::EndStartedProcesses());
        m_tool.Kill();
        e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey);
    }
};

TEST_P(JoyConfigBKeyE2E, ToTheDialogWindowItself)
{
    const KeyCase& c = GetParam();
    e2e::LaunchOptions options;
    options.dllOverrides = L"dinput8=n,b";
    ASSERT_TRUE(m_tool.Start(m_dir / L"VdkJoyConfig.exe", options));
    HWND hDlg = e2e::WaitWindow(L"#32770", kDialogTitle, m_tool.Id());
    ASSERT_NE(nullptr, hDlg);
    HWND hFocusBefore = nullptr;
    ASSERT_TRUE(e2e::WaitFor([&] { return (hFocusBefore = e2e::FocusOf(hDlg)) != nullptr; }));

    HWND hFrom = c.focusAfter ? GetDlgItem(hDlg, c.focusAfter) : hFocusBefore;
    HWND hExpected = GetNextDlgTabItem(hDlg, hFrom, FALSE);
    ASSERT_NE(nullptr, hExpected);

    // A key-down carries its scan code, so that translating it gives the character.
    UINT scan = c.message == WM_KEYDOWN ? MapVirtualKeyW(static_cast<UINT>(c.key), MAPVK_VK_TO_VSC) : 0;
    PostMessageW(hDlg, c.message, c.key, 1 | (static_cast<LPARAM>(scan) << 16));
    // The character a key-down may be translated into is queued only once the tool takes
    // the key-down: the step below is queued after that.
    ASSERT_TRUE(e2e::WaitPostedTaken(GetDlgItem(hDlg, IDC_HELPBUTTON)));
    // Then Tab's work, queued behind the key: the focus ends one step past where the key left it.
    PostMessageW(hDlg, WM_NEXTDLGCTL, 0, FALSE);
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::FocusOf(hDlg) == hExpected; }))
        << "focus on " << GetDlgCtrlID(e2e::FocusOf(hDlg)) << ", expected " << GetDlgCtrlID(hExpected);
}

INSTANTIATE_TEST_SUITE_P(Keys, JoyConfigBKeyE2E,
                         ::testing::Values(KeyCase{"LowerB", WM_CHAR, 'b', 0},
                                           KeyCase{"UpperB", WM_CHAR, 'B', 0},
                                           KeyCase{"BKeyDown", WM_KEYDOWN, 'B', 0},
                                           KeyCase{"Numpad2KeyDown", WM_KEYDOWN, VK_NUMPAD2, 0},
                                           KeyCase{"OtherMnemonic", WM_CHAR, 'c', IDC_PATTERN_C},
                                           KeyCase{"OtherKeyDown", WM_KEYDOWN, 'C', IDC_PATTERN_C}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
