// VELDRAKE Config end to end: start-up, the main dialog's ways of closing, Defaults, the
// single-instance guard, the game and platform window watch and the failed adapter probe.
#include "ConfigE2E.h"

#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

namespace cfgtest {
namespace {

using ConfigStartup = ConfigE2E;
using ConfigClosing = ConfigE2E;
using ConfigWatch = ConfigE2E;

// Tab 0 is selected at start, and it is the Global page, the only one with the mipmap box.
TEST_F(ConfigStartup, FirstStartWritesDefaultsAndClosingUnchangedAsksNothing)
{
    StartMain();
    EXPECT_EQ(TabCount(), 6);
    EXPECT_EQ(SendMessageW(Tab(), TCM_GETCURSEL, 0, 0), 0);
    HWND hGlobal = VisiblePage();
    ASSERT_NE(hGlobal, nullptr);
    EXPECT_NE(GetDlgItem(hGlobal, IDC_MIPMAP), nullptr) << "the Global page comes first";

    // These values are written at the first start, before any save, since SetUp deleted the key.
    for (const SettingDefault& setting : kDefaults)
        EXPECT_EQ(ReadSetting(setting.name), setting.value) << e2e::Narrow(setting.name);
    // Numbers between the settings are never written.
    for (const wchar_t* gap : {L"0005", L"0006", L"0008", L"0012", L"0025", L"0027"})
        EXPECT_FALSE(e2e::RegValueExists(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, gap));

    CloseWithoutQuestion();
}

// An empty entries list expects the control to give no list entries at all.
struct PageCase
{
    int controlId;                      // a control that only this tab's page has
    std::vector<std::wstring> entries;  // its list entries, when it is a list
};

// Tabs 1 to 5 in order, each with its own page; the lists come from the templates'
// initial data, in the order that is the stored value.
const PageCase kLaterPages[] = {
    {1018, {L"640 x 480", L"800 x 600", L"1024 x 768", L"1280 x 1024"}}, // ScreenSize: the adapter's modes
    {1010, {L"HIGH", L"MIDDLE", L"LOW"}},   // TexturePerformance: General
    {1024, {L"OFF", L"NORMAL", L"SMOOTH"}}, // 3DMap: DeformAnimation
    {1038, {}},                             // Sound: SoundEffectNum
    {1019, {}},                             // Etc: HardwareMouseCursor
};

TEST_F(ConfigStartup, EachTabShowsItsOwnPage)
{
    StartMain();
    HWND hShown = VisiblePage();
    SetForegroundWindow(m_hMain);
    for (size_t i = 0; i < sizeof(kLaterPages) / sizeof(kLaterPages[0]); ++i) {
        SCOPED_TRACE(i + 1);
        const PageCase& page = kLaterPages[i];
        HWND hPrevious = hShown;
        // Right arrow moves the selection one tab on; the wait ends only when the new page, known
        // by its own control, is shown.
        e2e::PressKey(m_hMain, VK_RIGHT);
        ASSERT_TRUE(e2e::WaitFor([&] {
            hShown = VisiblePage();
            return hShown != nullptr && GetDlgItem(hShown, page.controlId) != nullptr;
        }));
        // The page is at tab i + 1: on the first pass, i = 0, ScreenSize is expected at index 1.
        EXPECT_EQ(SendMessageW(Tab(), TCM_GETCURSEL, 0, 0), static_cast<LRESULT>(i + 1));
        EXPECT_FALSE(IsWindowVisible(hPrevious));
        std::vector<std::wstring> entries;
        // The ScreenSize page fills its lists when it paints.
        e2e::WaitFor([&] {
            entries.clear();
            for (int n = 0; n < e2e::ComboCount(hShown, page.controlId); ++n)
                entries.push_back(e2e::ComboItemText(hShown, page.controlId, n));
            return entries == page.entries;
        });
        EXPECT_EQ(entries, page.entries);
    }
    CloseWithoutQuestion();
}

TEST_F(ConfigStartup, StoredValuesAreKeptAndMissingOnesAdded)
{
    ASSERT_TRUE(e2e::WriteRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0000", 1));
    ASSERT_TRUE(e2e::WriteRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0020", 7));
    // The text "1234" (five bytes with its terminator) does not fit a DWORD: the default replaces it.
    ASSERT_TRUE(e2e::WriteRegString(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0018", "1234"));
    StartMain();
    HWND hPage = VisiblePage();
    ASSERT_NE(hPage, nullptr);
    // The checked mipmap box shows that the tool has loaded the key, so the reads below come after
    // its start-up.
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hPage, IDC_MIPMAP) == BST_CHECKED; }));
    EXPECT_EQ(ReadSetting(L"0000"), 1u);
    EXPECT_EQ(ReadSetting(L"0020"), 7u);
    // The text at 0018 was replaced by its default, and 0034, never written, was added with 0.
    EXPECT_EQ(ReadSetting(L"0018"), 1u);
    EXPECT_EQ(ReadSetting(L"0034"), 0u);
    CloseWithoutQuestion();
}

TEST_F(ConfigClosing, ChangeThenYesSavesAndReports)
{
    StartMain();
    Click(VisiblePage(), IDC_MIPMAP);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(VisiblePage(), IDC_MIPMAP) == BST_CHECKED; }));
    EXPECT_EQ(ReadSetting(L"0000"), 0u) << "a change is stored only at the save";
    CloseAnswering(IDYES);
    EXPECT_EQ(ReadSetting(L"0000"), 1u);
}

// Esc and Enter on a page act on the main dialog; Cancel keeps it, No writes nothing.
TEST_F(ConfigClosing, KeysOnAPageReachTheSaveQuestionCancelStaysNoWritesNothing)
{
    StartMain();
    HWND hPage = VisiblePage();
    Click(hPage, IDC_MIPMAP);
    // Clicking gives the check box the focus, so the keys below are pressed while a page control
    // has it, not the main dialog.
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::FocusOf(m_hMain) == GetDlgItem(hPage, IDC_MIPMAP); }));

    e2e::PressKey(m_hMain, VK_ESCAPE);
    Answer(ExpectBox(kAskSave), IDCANCEL);
    EXPECT_TRUE(m_main.IsRunning());
    EXPECT_TRUE(IsWindowVisible(hPage)) << "the page stays shown";

    e2e::PressKey(m_hMain, VK_RETURN);
    // No ends the program, and 0000 still holds its first-start value 0 although the box was
    // checked.
    Answer(ExpectBox(kAskSave), IDNO);
    ExpectExit();
    EXPECT_EQ(ReadSetting(L"0000"), 0u);
}

TEST_F(ConfigClosing, CloseBoxAsksToo)
{
    StartMain();
    Click(VisiblePage(), IDC_MIPMAP);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(VisiblePage(), IDC_MIPMAP) == BST_CHECKED; }));
    e2e::CloseWindow(m_hMain);
    // Answered step by step because CloseAnswering starts with the Close button, not the close
    // box.
    Answer(ExpectBox(kAskSave), IDYES);
    Answer(ExpectBox(kSaved), IDOK);
    ExpectExit();
    EXPECT_EQ(ReadSetting(L"0000"), 1u);
}

TEST_F(ConfigClosing, DefaultsRestoreEverySettingAtTheNextSave)
{
    const float gamma = 0.5f;
    DWORD gammaBits;
    // The gamma setting is stored as the float's bits: 0.5f copied into a DWORD gives 0x3F000000,
    // which the page shows as 0.5.
    std::memcpy(&gammaBits, &gamma, sizeof gammaBits);
    ASSERT_TRUE(e2e::WriteRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0000", 1));
    ASSERT_TRUE(e2e::WriteRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0034", 1));
    ASSERT_TRUE(e2e::WriteRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0028", gammaBits));
    ASSERT_TRUE(e2e::WriteRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0024", 9));
    StartMain();
    HWND hPage = VisiblePage();
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ControlText(hPage, IDC_GAMMA_VALUE) == L"0.5"; }));

    e2e::PressButton(m_hMain, IDC_CONFIG_DEFAULTS);
    Answer(ExpectBox(kAskDefaults), IDNO);
    // No leaves the page as it was: the stored 1 still checks the box.
    EXPECT_EQ(e2e::CheckState(hPage, IDC_MIPMAP), BST_CHECKED);

    e2e::PressButton(m_hMain, IDC_CONFIG_DEFAULTS);
    Answer(ExpectBox(kAskDefaults), IDYES);
    // This box is kept open while the page is checked, so the restored values must show before it
    // is answered.
    HWND hDone = ExpectBox(kDefaultsRestored);
    // The visible page shows the restored values at once.
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::ControlText(hPage, IDC_GAMMA_VALUE) == L"0.0"; }));
    EXPECT_EQ(e2e::CheckState(hPage, IDC_MIPMAP), BST_UNCHECKED);
    EXPECT_EQ(e2e::CheckState(hPage, IDC_WINDOWMODE), BST_UNCHECKED);
    Answer(hDone, IDOK);
    EXPECT_EQ(ReadSetting(L"0000"), 1u) << "Defaults alone writes nothing";

    // The save writes every default, overwriting the four values set above.
    CloseAnswering(IDYES);
    for (const SettingDefault& setting : kDefaults)
        EXPECT_EQ(ReadSetting(setting.name), setting.value) << e2e::Narrow(setting.name);
}

// Without write access the stored values are still shown, and a save is reported as failed.
TEST_F(ConfigClosing, ReadOnlyKeyWarnsAtStartAndTheSaveFails)
{
    ASSERT_TRUE(e2e::WriteRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0000", 1));
    // Read access only for everyone: the tool can read the stored values but cannot write them.
    ASSERT_TRUE(SetSettingsKeyAccess(L"D:P(A;;KR;;;WD)"));
    // Start rather than StartMain: the warning comes before the dialog and must be answered first.
    Start(m_main);
    HWND hWarning = e2e::WaitMessageBox(m_main.Id());
    ASSERT_NE(hWarning, nullptr);
    EXPECT_EQ(e2e::MessageBoxText(hWarning), kMayNotSave);
    Answer(hWarning, IDOK);
    m_hMain = e2e::WaitWindow(L"#32770", kCaption, m_main.Id());
    ASSERT_NE(m_hMain, nullptr);

    HWND hPage = VisiblePage();
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hPage, IDC_MIPMAP) == BST_CHECKED; }));
    Click(hPage, IDC_MIPMAP);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hPage, IDC_MIPMAP) == BST_UNCHECKED; }));
    e2e::PressButton(m_hMain, IDOK);
    Answer(ExpectBox(kAskSave), IDYES);
    Answer(ExpectBox(kSaveFailed), IDOK);
    ExpectExit();
    EXPECT_EQ(ReadSetting(L"0000"), 1u);
    // At a normal start a missing 0034 is added (StoredValuesAreKeptAndMissingOnesAdded), so its
    // absence shows that no write succeeded.
    EXPECT_FALSE(e2e::RegValueExists(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0034")) << "nothing was written back";
}

// A key that cannot be opened at all gives no warning; the save fails all the same.
TEST_F(ConfigClosing, UnopenableKeyShowsDefaultsAndTheSaveFails)
{
    ASSERT_TRUE(e2e::WriteRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0000", 1));
    // A protected DACL with no entries lets nobody open the key, though its owner can still give
    // the DACL back in TearDown.
    ASSERT_TRUE(SetSettingsKeyAccess(L"D:P"));
    StartMain();
    HWND hPage = VisiblePage();
    // The stored 1 could not be read, so the page shows the default.
    EXPECT_EQ(e2e::CheckState(hPage, IDC_MIPMAP), BST_UNCHECKED);
    Click(hPage, IDC_WINDOWMODE);
    // Window mode asks first; Yes makes the change that brings the save question.
    Answer(ExpectBox(kWindowModeWarning), IDYES);
    e2e::PressButton(m_hMain, IDOK);
    Answer(ExpectBox(kAskSave), IDYES);
    Answer(ExpectBox(kSaveFailed), IDOK);
    ExpectExit();
}

TEST_F(ConfigStartup, SecondCopyWarnsThirdIsSilentAndTheFirstReleasesOnClose)
{
    StartMain();

    e2e::Process second;
    Start(second);
    HWND hWarning = e2e::WaitMessageBox(second.Id());
    ASSERT_NE(hWarning, nullptr);
    EXPECT_EQ(e2e::MessageBoxText(hWarning), kAlreadyRunning);
    EXPECT_EQ(e2e::WindowText(hWarning), kCaption);
    EXPECT_EQ(GetWindow(hWarning, GW_OWNER), nullptr);

    e2e::Process third;
    Start(third);
    std::vector<HWND> shown;
    // The third copy ends on its own without showing a window, while the second still shows its
    // warning.
    EXPECT_TRUE(third.WaitExitWatchingWindows(e2e::kDefaultTimeoutMs, &shown));
    EXPECT_TRUE(shown.empty()) << "the third copy showed a window";

    e2e::PressButton(hWarning, IDOK);
    EXPECT_TRUE(second.WaitExit(e2e::kDefaultTimeoutMs));
    EXPECT_TRUE(m_main.IsRunning());
    CloseWithoutQuestion();

    // With the first copy gone the next one runs normally.
    StartMain();
    CloseWithoutQuestion();
}

TEST_F(ConfigStartup, AboutBoxFromTheSystemMenu)
{
    StartMain();
    PostMessageW(m_hMain, WM_SYSCOMMAND, 0x10, 0);
    HWND hAbout = e2e::WaitWindow(L"#32770", L"VELDRAKE Config のﾊﾞｰｼﾞｮﾝ情報", m_main.Id());
    ASSERT_NE(hAbout, nullptr);
    e2e::PressButton(hAbout, IDOK);
    EXPECT_TRUE(e2e::WaitFor([&] { return !IsWindow(hAbout); }));
    CloseWithoutQuestion();
}

TEST_F(ConfigWatch, GameWindowWarnsSavesQuietlyAndCloses)
{
    StartMain();
    Click(VisiblePage(), IDC_MIPMAP);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(VisiblePage(), IDC_MIPMAP) == BST_CHECKED; }));

    // A fake window with the game's class and title triggers the watch, and it lasts until the
    // test ends.
    e2e::FakeWindow game(L"VdkClass", L"VELDRAKE");
    Answer(ExpectBox(kGameRunning), IDOK);
    // After OK the change is saved without a question and the program ends.
    ExpectExit();
    EXPECT_EQ(ReadSetting(L"0000"), 1u);
}

TEST_F(ConfigWatch, OnlyTheGameTitleCountsButAnyPlatformWindowDoes)
{
    StartMain();
    {
        e2e::FakeWindow other(L"VdkClass", L"VELDRAKE Launcher");
        // WatchTicks(3) waits for six more probes: three ticks of the 100 ms timer, each looking
        // for both windows.
        ASSERT_TRUE(WatchTicks(3)) << "the watch stopped: it took that window for the game's";
        EXPECT_TRUE(NoBoxWithin(100));
    }
    // In the platform's class any title counts, even the empty one used in the next test.
    e2e::FakeWindow platform(L"Wendaloo", L"anything");
    Answer(ExpectBox(kGameRunning), IDOK);
    // Nothing was changed, so nothing more is shown.
    ExpectExit();
}

TEST_F(ConfigWatch, WatchFiresWhileTheSaveQuestionIsOpen)
{
    StartMain();
    Click(VisiblePage(), IDC_MIPMAP);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(VisiblePage(), IDC_MIPMAP) == BST_CHECKED; }));
    e2e::PressButton(m_hMain, IDOK);
    HWND hQuestion = ExpectBox(kAskSave);

    e2e::FakeWindow platform(L"Wendaloo", L"");
    // The warning comes on top of the open question.
    HWND hWarning = nullptr;
    ASSERT_TRUE(e2e::WaitFor([&] {
        // Among the program's top-level windows, the warning is told apart from the open question
        // and the main dialog by its text.
        for (HWND h : e2e::TopWindows(m_main.Id())) {
            if (h != hQuestion && h != m_hMain && e2e::MessageBoxText(h) == kGameRunning)
                hWarning = h;
        }
        return hWarning != nullptr;
    }));
    Answer(hWarning, IDOK);
    // The quiet save follows the warning.
    DWORD mipmap = 0;
    // The save is read from the key because no box announces it.
    EXPECT_TRUE(e2e::WaitFor([&] {
        return e2e::ReadRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0000", &mipmap) && mipmap == 1;
    })) << "the quiet save did not run";
    // The question that is still open after the quiet save is answered No, and the program then
    // ends.
    Answer(hQuestion, IDNO);
    ExpectExit();
}

TEST_F(ConfigStartup, WithoutDirect3DTheDialogIsEmptyAndClosesWithoutQuestion)
{
    // Set before the start, so the double acts as if Direct3D were missing from the tool's first
    // call on.
    m_script->missing = 1;
    StartMain();
    EXPECT_GT(m_script->createCount, 0u) << "the double was loaded";
    EXPECT_EQ(TabCount(), 0);
    EXPECT_EQ(VisiblePage(), nullptr);

    e2e::PressButton(m_hMain, IDC_CONFIG_DEFAULTS);
    // With no tabs, the Defaults button opens no question.
    EXPECT_TRUE(NoBoxWithin(500)) << "Defaults does nothing";
    {
        e2e::FakeWindow game(L"VdkClass", L"VELDRAKE");
        EXPECT_TRUE(NoBoxWithin(1000)) << "no window watch";
    }
    CloseWithoutQuestion();
    // Unlike a normal first start, not even the defaults were written.
    EXPECT_FALSE(e2e::RegValueExists(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0000"));
}

TEST_F(ConfigStartup, RunsOnThePlatformsDirect3D)
{
    // With false, Wine's built-in Direct3D 8 is used instead of the double.
    StartMain(false);
    EXPECT_EQ(TabCount(), 6);
    EXPECT_NE(VisiblePage(), nullptr);
    // The first start still writes the defaults, and 0001 defaults to 640.
    EXPECT_EQ(ReadSetting(L"0001"), 640u);
    EXPECT_EQ(m_script->createCount, 0u) << "the double was not loaded";
    CloseWithoutQuestion();
}

} // namespace
} // namespace cfgtest
