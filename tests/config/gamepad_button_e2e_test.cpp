// The Global page's gamepad button end to end: the tool starts "VdkJoyConfig.exe" from
// beside itself, stays hidden and deaf while it runs, and comes back on the same page when
// it ends. A small stand-in program takes the gamepad tool's place in most tests; the last
// one starts the real gamepad tool on the scripted controllers of the dinput8 double.
#include "ConfigE2E.h"
#include "JoyStandIn.h"
#include "PadScript.h"

#include <commctrl.h>

#include <string>

namespace cfgtest {
namespace {

const wchar_t kJoyConfigTitle[] = L"VELDRAKE GAMEPAD Config";
const wchar_t kJoyConfigCaption[] = L"GAMEPAD Config";

class GamepadButton : public ConfigE2E
{
protected:
    void SetUp() override
    {
        ConfigE2E::SetUp();
        m_hEnd = CreateEventA(nullptr, TRUE, FALSE, kStandInEndEvent);
        ASSERT_NE(m_hEnd, nullptr);
        ResetEvent(m_hEnd);
    }

    void TearDown() override
    {
        SetEvent(m_hEnd);  // a stand-in left behind ends
        CloseHandle(m_hEnd);
        ConfigE2E::TearDown();
    }

    // Starts the tool from a current folder other than its own, so that only the
    // program search's look beside the tool can find the gamepad tool.
    void StartFromElsewhere()
    {
        e2e::LaunchOptions options;
        options.dllOverrides = L"d3d8=n,b";
        options.workDir = m_elsewhere.Path();
        ASSERT_TRUE(m_main.Start(*m_dir / L"VELDRAKE Config.exe", options));
        m_hMain = e2e::WaitWindow(L"#32770", kCaption, m_main.Id());
        ASSERT_NE(m_hMain, nullptr) << "main dialog did not appear";
    }

    void AddStandIn(DWORD exitCode)
    {
        ASSERT_TRUE(m_dir->Copy(e2e::FromHostPath(JOY_STANDIN_EXE), L"VdkJoyConfig.exe"));
        std::string code = std::to_string(exitCode);
        ASSERT_TRUE(e2e::WriteFileText(*m_dir / e2e::Widen(kStandInExitFile), code));
    }

    // The stand-in's record once it is there: command line, show flags, current folder.
    std::string WaitStandInRecord()
    {
        std::string record;
        std::wstring path = *m_dir / e2e::Widen(kStandInRecordFile);
        EXPECT_TRUE(e2e::WaitFor([&] { return e2e::ReadFileText(path, &record); }))
            << "the stand-in did not start";
        return record;
    }

    bool MainShown() const { return IsWindowVisible(m_hMain) != FALSE; }

    e2e::TempFolder m_elsewhere{L"elsewhere"};
    HANDLE m_hEnd = nullptr;
};

TEST_F(GamepadButton, ToolHidesWhileTheGamepadToolRunsDropsInputAndComesBack)
{
    AddStandIn(0);
    StartFromElsewhere();
    HWND hPage = VisiblePage();
    ASSERT_NE(hPage, nullptr);

    e2e::PressButton(hPage, IDC_GAMEPAD_SETTINGS);
    std::string record = WaitStandInRecord();
    // The bare file name, no arguments; asked to start hidden; the tool's current folder.
    EXPECT_EQ(record, "VdkJoyConfig.exe\n1 0\n" + e2e::Narrow(m_elsewhere.Path()) + "\n");
    ASSERT_TRUE(e2e::WaitFor([&] { return !MainShown(); })) << "the tool stays shown";

    // Clicks, keys and the window watch of this time are lost: nothing of it acts later.
    Click(hPage, IDC_MIPMAP);
    e2e::PressButton(m_hMain, IDC_CONFIG_DEFAULTS);
    PostMessageW(GetDlgItem(hPage, IDC_MIPMAP), WM_KEYDOWN, VK_ESCAPE, 0);
    {
        e2e::FakeWindow platform(L"Wendaloo", L"");
        // A pass of the wait takes one message out: enough passes for the three above and
        // for the watch's ticks of that time.
        EXPECT_TRUE(WaitPasses(10)) << "the wait took no messages";
        EXPECT_TRUE(NoBoxWithin(100));
    }
    EXPECT_TRUE(m_main.IsRunning());
    EXPECT_FALSE(MainShown());

    SetEvent(m_hEnd);
    ASSERT_TRUE(e2e::WaitFor([&] { return MainShown(); })) << "the tool did not come back";
    EXPECT_EQ(SendMessageW(Tab(), TCM_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(VisiblePage(), hPage);
    EXPECT_TRUE(NoBoxWithin(500));
    EXPECT_EQ(e2e::CheckState(hPage, IDC_MIPMAP), BST_UNCHECKED);
    EXPECT_TRUE(m_main.IsRunning());

    // Usable as before: a change now asks at close.
    Click(hPage, IDC_MIPMAP);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hPage, IDC_MIPMAP) == BST_CHECKED; }));
    CloseAnswering(IDYES);
    EXPECT_EQ(ReadSetting(L"0000"), 1u);
}

// A gamepad tool that ends with exit code 259 (the value that also means "still running")
// ends the wait all the same.
TEST_F(GamepadButton, GamepadToolEndingWithCode259EndsTheWait)
{
    AddStandIn(STILL_ACTIVE);
    StartMain();
    HWND hPage = VisiblePage();
    e2e::PressButton(hPage, IDC_GAMEPAD_SETTINGS);
    WaitStandInRecord();
    ASSERT_TRUE(e2e::WaitFor([&] { return !MainShown(); }));
    SetEvent(m_hEnd);
    EXPECT_TRUE(e2e::WaitFor([&] { return MainShown(); })) << "the tool stays hidden";
    CloseWithoutQuestion();
}

// Without a gamepad tool the button does nothing visible and the tool stays usable.
TEST_F(GamepadButton, MissingGamepadToolChangesNothing)
{
    StartMain();
    HWND hPage = VisiblePage();
    e2e::PressButton(hPage, IDC_GAMEPAD_SETTINGS);
    // The click after the button's is handled only once the button's handler returned.
    Click(hPage, IDC_MIPMAP);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hPage, IDC_MIPMAP) == BST_CHECKED; }));
    EXPECT_TRUE(MainShown());
    EXPECT_TRUE(NoBoxWithin(500));
    EXPECT_TRUE(MainShown());
    CloseAnswering(IDYES);
    EXPECT_EQ(ReadSetting(L"0000"), 1u);
}

// The shipped tools side by side: the button starts the real gamepad tool, which shows its
// own dialog (on the scripted controller) while this tool waits hidden.
TEST_F(GamepadButton, StartsTheRealGamepadTool)
{
    padscript::PadScript pads;
    ASSERT_TRUE(pads.IsOpen());
    pads.Attach(0, "Test Pad", false);
    ASSERT_TRUE(m_dir->Copy(e2e::FromHostPath(DIST_CONFIG_EXE), L"VELDRAKE Config.exe"));
    ASSERT_TRUE(m_dir->Copy(e2e::FromHostPath(DIST_JOYCONFIG_EXE), L"VdkJoyConfig.exe"));
    ASSERT_TRUE(m_dir->Copy(e2e::FromHostPath(DINPUT8_DOUBLE_DLL), L"dinput8.dll"));
    // The gamepad tool is started by the configuration tool, not by the test: its DLL
    // override goes to Wine's settings for its file name directly.
    const std::wstring overrides = L"Software\\Wine\\AppDefaults\\VdkJoyConfig.exe\\DllOverrides";
    ASSERT_TRUE(e2e::WriteRegString(HKEY_CURRENT_USER, overrides, L"dinput8", "n,b"));
    struct RemoveOverride
    {
        ~RemoveOverride() { e2e::DeleteRegTree(HKEY_CURRENT_USER, L"Software\\Wine\\AppDefaults\\VdkJoyConfig.exe"); }
    } removeOverride;

    StartMain();
    e2e::PressButton(VisiblePage(), IDC_GAMEPAD_SETTINGS);
    HWND hJoy = e2e::WaitWindow(L"#32770", kJoyConfigTitle);
    ASSERT_NE(hJoy, nullptr) << "the gamepad tool's dialog did not appear";
    DWORD joyPid = 0;
    GetWindowThreadProcessId(hJoy, &joyPid);
    EXPECT_NE(joyPid, m_main.Id());
    EXPECT_GT(pads.DirectInputCreated(), 0) << "the gamepad tool runs on the scripted controller";
    ASSERT_TRUE(e2e::WaitFor([&] { return !MainShown(); }));

    // Closing the gamepad tool without saving brings this tool back.
    e2e::PressButton(hJoy, IDOK);
    HWND hAsk = e2e::WaitMessageBox(joyPid);
    ASSERT_NE(hAsk, nullptr);
    EXPECT_EQ(e2e::WindowText(hAsk), kJoyConfigCaption);
    e2e::PressButton(hAsk, IDNO);
    EXPECT_TRUE(e2e::WaitFor([&] { return MainShown(); })) << "the tool did not come back";
    EXPECT_FALSE(IsWindow(hJoy));
    CloseWithoutQuestion();
}

} // namespace
} // namespace cfgtest
