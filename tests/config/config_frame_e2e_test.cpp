// VELDRAKE Config's frame end to end: the adapter rule after a refused hardware device,
// the icons and buttons of its message boxes, its system menu, and its help file.
#include "ConfigE2E.h"
#include "resource.h"

#include <vector>

namespace cfgtest {
namespace {

using ConfigFrame = ConfigE2E;

// ---- Adapter rule ----------------------------------------------------------------------

struct AdapterCase
{
    const char* name;
    DWORD vendorId;
    DWORD deviceId;
    bool hardwareOk;  // the adapter accepts hardware vertex processing
    bool pages;       // the dialog gets its six pages
};

void PrintTo(const AdapterCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfigAdapterRule : public ConfigE2E, public ::testing::WithParamInterface<AdapterCase>
{
};

TEST_P(ConfigAdapterRule, DecidesWhetherSoftwareVertexProcessingWillDo)
{
    const AdapterCase& c = GetParam();
    m_script->vendorId = c.vendorId;
    m_script->deviceId = c.deviceId;
    m_script->vertexProcessingOk = c.hardwareOk ? 0x60 : 0x20;  // software only, or both
    StartMain();
    EXPECT_EQ(c.pages ? 6 : 0, TabCount());
    EXPECT_EQ(c.pages, VisiblePage() != nullptr);
    CloseWithoutQuestion();
    // Settings are kept only when the test passed.
    EXPECT_EQ(c.pages, e2e::RegValueExists(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0000"));
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, ConfigAdapterRule,
    ::testing::Values(AdapterCase{"OtherVendorWithHardware", 0x10DE, 0x0001, true, true},
                      AdapterCase{"OtherVendorSoftwareOnly", 0x10DE, 0x0001, false, false},
                      AdapterCase{"IntelInBothLists", 0x8086, 0x2562, false, false},
                      AdapterCase{"IntelInBothListsToo", 0x8086, 0x3582, false, false},
                      AdapterCase{"IntelInTheFirstListOnly", 0x8086, 0x7121, false, true},
                      AdapterCase{"IntelInTheSecondListOnly", 0x8086, 0x2782, false, true},
                      AdapterCase{"IntelInNoList", 0x8086, 0x0042, false, true}),
    [](const ::testing::TestParamInfo<AdapterCase>& info) { return std::string(info.param.name); });

// ---- Message boxes -----------------------------------------------------------------------

// Waits for the box with `text` and checks its caption, icon and buttons.
// The next message box of the process, checked for its text, caption, icon and buttons.
HWND ExpectBoxLooks(DWORD pid, const std::wstring& text, int icon, const std::vector<int>& buttons)
{
    HWND hBox = e2e::WaitMessageBox(pid);
    EXPECT_NE(nullptr, hBox) << "no message box: " << e2e::Narrow(text);
    if (hBox == nullptr)
        return nullptr;
    EXPECT_EQ(text, e2e::MessageBoxText(hBox));
    EXPECT_EQ(std::wstring(kCaption), e2e::WindowText(hBox));
    EXPECT_EQ(icon, e2e::MessageBoxIcon(hBox)) << e2e::Narrow(text);
    EXPECT_EQ(buttons, e2e::MessageBoxButtons(hBox)) << e2e::Narrow(text);
    return hBox;
}

const std::vector<int> kOk = {IDOK};
const std::vector<int> kYesNo = {IDYES, IDNO};
const std::vector<int> kYesNoCancel = {IDCANCEL, IDYES, IDNO};

TEST_F(ConfigFrame, SaveQuestionAndSavedMessage)
{
    StartMain();
    Click(VisiblePage(), IDC_MIPMAP);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(VisiblePage(), IDC_MIPMAP) == BST_CHECKED; }));
    e2e::PressButton(m_hMain, IDOK);
    HWND hQuestion = ExpectBoxLooks(m_main.Id(), kAskSave, MB_ICONQUESTION, kYesNoCancel);
    Answer(hQuestion, IDYES);
    HWND hSaved = ExpectBoxLooks(m_main.Id(), kSaved, MB_ICONINFORMATION, kOk);
    Answer(hSaved, IDOK);
    ExpectExit();
}

TEST_F(ConfigFrame, DefaultsQuestionAndRestoredMessage)
{
    StartMain();
    e2e::PressButton(m_hMain, IDC_CONFIG_DEFAULTS);
    HWND hQuestion = ExpectBoxLooks(m_main.Id(), kAskDefaults, MB_ICONQUESTION, kYesNo);
    Answer(hQuestion, IDYES);
    HWND hDone = ExpectBoxLooks(m_main.Id(), kDefaultsRestored, MB_ICONINFORMATION, kOk);
    Answer(hDone, IDOK);
    CloseAnswering(IDNO);
}

TEST_F(ConfigFrame, ReadOnlyKeyWarningAndFailedSave)
{
    // The key exists with read access only: the tool warns at start and the save fails.
    ASSERT_TRUE(e2e::WriteRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0000", 0));
    ASSERT_TRUE(SetSettingsKeyAccess(L"D:P(A;;KR;;;WD)"));
    Start(m_main);
    HWND hWarning = ExpectBoxLooks(m_main.Id(), kMayNotSave, MB_ICONWARNING, kOk);
    Answer(hWarning, IDOK);
    m_hMain = e2e::WaitWindow(L"#32770", kCaption, m_main.Id());
    ASSERT_NE(nullptr, m_hMain);
    Click(VisiblePage(), IDC_MIPMAP);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(VisiblePage(), IDC_MIPMAP) == BST_CHECKED; }));
    e2e::PressButton(m_hMain, IDOK);
    Answer(ExpectBox(kAskSave), IDYES);
    HWND hFailed = ExpectBoxLooks(m_main.Id(), kSaveFailed, MB_ICONWARNING, kOk);
    Answer(hFailed, IDOK);
    ExpectExit();
}

TEST_F(ConfigFrame, GameRunningWarning)
{
    StartMain();
    e2e::FakeWindow game(L"VdkClass", L"VELDRAKE");
    HWND hWarning = ExpectBoxLooks(m_main.Id(), kGameRunning, MB_ICONWARNING, kOk);
    Answer(hWarning, IDOK);
    ExpectExit();
}

// Each further copy warns, one after the other: the second copy's mutex goes with it.
TEST_F(ConfigFrame, AlreadyRunningWarningAgainOnceTheSecondCopyHasEnded)
{
    StartMain();
    for (int copy = 2; copy <= 3; ++copy) {
        e2e::Process other;
        Start(other);
        HWND hWarning = ExpectBoxLooks(other.Id(), kAlreadyRunning, MB_ICONWARNING, kOk);
        EXPECT_EQ(nullptr, GetWindow(hWarning, GW_OWNER));
        e2e::PressButton(hWarning, IDOK);
        EXPECT_TRUE(other.WaitExit(e2e::kDefaultTimeoutMs)) << "copy " << copy;
    }
    CloseWithoutQuestion();
}

// ---- System menu -------------------------------------------------------------------------

// Opens the system menu from the keyboard, as Alt+Space does, and waits for it. Right
// after a dialog of the tool has closed, the main window's activation may still be on
// its way and close a menu opened meanwhile: the menu is asked for once the window is
// in front, and again should it not show.
HWND OpenSystemMenu(HWND hMain, DWORD pid)
{
    e2e::WaitFor([&] { return GetForegroundWindow() == hMain; }, 5000);
    for (int attempt = 0; attempt < 3; ++attempt) {
        PostMessageW(hMain, WM_SYSCOMMAND, SC_KEYMENU, ' ');
        if (HWND hMenu = e2e::WaitWindow(L"#32768", nullptr, pid, 5000))
            return hMenu;
    }
    return nullptr;
}

void MenuKey(HWND hMain, UINT vk)
{
    UINT scan = MapVirtualKeyW(vk, 0);
    PostMessageW(hMain, WM_KEYDOWN, vk, 1 | (scan << 16));
    PostMessageW(hMain, WM_KEYUP, vk, 1 | (scan << 16) | 0xC0000000u);
}

// The menu starts with Move, Minimize and Close (Restore, Size and Maximize are gone),
// and the About item is its last item.
TEST_F(ConfigFrame, SystemMenuStartsWithMoveMinimizeCloseAndEndsWithAbout)
{
    StartMain();
    ASSERT_NE(nullptr, OpenSystemMenu(m_hMain, m_main.Id()));
    for (UINT vk : {UINT(VK_END), UINT(VK_RETURN)})
        MenuKey(m_hMain, vk);
    HWND hAbout = e2e::WaitWindow(L"#32770", L"VELDRAKE Config のﾊﾞｰｼﾞｮﾝ情報", m_main.Id());
    ASSERT_NE(nullptr, hAbout);
    e2e::PressButton(hAbout, IDOK);
    EXPECT_TRUE(e2e::WaitFor([&] { return !IsWindow(hAbout); }));

    // Two steps down from the first item is Close (with Restore, Size or Maximize left
    // it would be one of those).
    ASSERT_NE(nullptr, OpenSystemMenu(m_hMain, m_main.Id()));
    for (UINT vk : {UINT(VK_HOME), UINT(VK_DOWN), UINT(VK_DOWN), UINT(VK_RETURN)})
        MenuKey(m_hMain, vk);
    ExpectExit();
}

// ---- Help --------------------------------------------------------------------------------

struct HelpRoute
{
    const char* name;
    bool f1;  // F1 in the dialog, else the Help button
    bool shipped;  // the help file that ships with the tool, else a small test file
};

void PrintTo(const HelpRoute& r, std::ostream* os)
{
    *os << r.name;
}

// F1 as the keyboard gives it: the system turns it into WM_HELP only for real key input,
// so the dialog is brought to the front and the key is sent as input.
void PressF1(HWND hMain)
{
    SetForegroundWindow(hMain);
    ASSERT_TRUE(e2e::WaitFor([&] { return GetForegroundWindow() == hMain; }));
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_F1;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

class ConfigHelp : public ConfigE2E, public ::testing::WithParamInterface<HelpRoute>
{
};

// A small compiled help file, titled kHelpTitle, stands beside the program under the
// help file's name: the help viewer shows its title once the tool asked for that file.
const wchar_t kHelpTitle[] = L"Tiny Test Help";
const wchar_t kShippedHelpTitle[] = L"VELDRAKE Config \u30D8\u30EB\u30D7";

TEST_P(ConfigHelp, OpensTheHelpFileBesideTheProgram)
{
    const HelpRoute& route = GetParam();
    ASSERT_TRUE(m_dir->Copy(e2e::FromHostPath(route.shipped ? SHIPPED_HELP_CHM : TEST_HELP_CHM), L"VELDRAKE Config.chm"));
    const wchar_t* title = route.shipped ? kShippedHelpTitle : kHelpTitle;
    StartMain();
    if (GetParam().f1)
        PressF1(m_hMain);
    else
        e2e::PressButton(m_hMain, IDC_CONFIG_HELP);
    HWND hViewer = e2e::WaitWindow(nullptr, title, m_main.Id());
    if (hViewer == nullptr) {
        for (HWND h : e2e::TopWindows(m_main.Id()))
            ADD_FAILURE() << "window " << e2e::Narrow(e2e::ClassName(h)) << " \"" << e2e::Narrow(e2e::WindowText(h)) << "\"";
    }
    ASSERT_NE(nullptr, hViewer);
    PostMessageW(hViewer, WM_CLOSE, 0, 0);
    EXPECT_TRUE(e2e::WaitWindowGone(hViewer));
    CloseWithoutQuestion();
}

INSTANTIATE_TEST_SUITE_P(Routes, ConfigHelp, ::testing::Values(HelpRoute{"HelpButton", false, false}, HelpRoute{"F1", true, false},
                                                                 HelpRoute{"ShippedFile", false, true}),
                         [](const ::testing::TestParamInfo<HelpRoute>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cfgtest
