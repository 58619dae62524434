// The Etc page end to end: its three settings, the Media Center choice read from the
// link's existence, Defaults, and Enter and Esc handed to the main dialog.
#include "ShellE2E.h"

namespace cfgtest {
namespace {

class EtcPage : public ShellE2E
{
protected:
    // A Media Center PC whose Media Center link exists: the Etc page shows the choice on,
    // then a click turns it off (not saved yet). The page's window.
    HWND StartWithTheLinkAndUntick()
    {
        BeMediaCenterPC();
        SetInstallFolder(m_install->Path());
        EXPECT_TRUE(e2e::WriteFileText(*m_install / L"WENBOOT.EXE.LNK", "link"));
        StartMain();
        HWND hEtc = SelectTab(kEtcTab);
        EXPECT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hEtc, IDC_MEDIACENTER) == BST_CHECKED; }));
        Click(hEtc, IDC_MEDIACENTER);
        EXPECT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hEtc, IDC_MEDIACENTER) == BST_UNCHECKED; }));
        return hEtc;
    }
};

struct CheckCase
{
    int id;
    const wchar_t* name;
    DWORD stored;  // default is the other value
};

TEST_F(EtcPage, EachCheckIsSavedAfterCloseAndYes)
{
    const CheckCase cases[] = {
        {IDC_OPENINGMOVIE, L"0022", 0},
        {IDC_HWMOUSECURSOR, L"0021", 1},
        {IDC_SIMPLECHARAMAKE, L"0023", 1},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(e2e::Narrow(c.name));
        StartMain();
        HWND hEtc = SelectTab(kEtcTab);
        ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hEtc, c.id) == static_cast<int>(1 - c.stored); }));
        Click(hEtc, c.id);
        CloseAnswering(IDYES);
        EXPECT_EQ(ReadSetting(c.name), c.stored);
        m_main.Kill();
    }
    // The page shows what is stored.
    StartMain();
    HWND hEtc = SelectTab(kEtcTab);
    EXPECT_TRUE(e2e::WaitFor([&] {
        return e2e::CheckState(hEtc, IDC_OPENINGMOVIE) == BST_UNCHECKED &&
               e2e::CheckState(hEtc, IDC_HWMOUSECURSOR) == BST_CHECKED &&
               e2e::CheckState(hEtc, IDC_SIMPLECHARAMAKE) == BST_CHECKED;
    }));
    EXPECT_FALSE(e2e::IsControlEnabled(hEtc, IDC_MEDIACENTER));
    CloseWithoutQuestion();
}

TEST_F(EtcPage, OnlyTheMediaCenterCheckAsksTheSaveQuestion)
{
    BeMediaCenterPC();
    SetInstallFolder(m_install->Path());
    StartMain();
    Click(SelectTab(kEtcTab), IDC_MEDIACENTER);
    e2e::PressButton(m_hMain, IDOK);
    Answer(ExpectBox(kAskSave), IDNO);
    ExpectExit();
    // No: nothing registered.
    EXPECT_FALSE(e2e::FileExists(*m_install / L"WENBOOT.EXE.LNK"));
    EXPECT_TRUE(RegistrationCalls().empty());
}

TEST_F(EtcPage, EveryPaintShowsTheLinkAgain)
{
    HWND hEtc = StartWithTheLinkAndUntick();
    ASSERT_FALSE(HasFailure());
    // Another tab and back: the unsaved click is undone.
    SelectTab(0);
    hEtc = SelectTab(kEtcTab);
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hEtc, IDC_MEDIACENTER) == BST_CHECKED; }));
    // Without the link the next paint shows the check clear.
    DeleteFileW((*m_install / L"WENBOOT.EXE.LNK").c_str());
    SelectTab(0);
    hEtc = SelectTab(kEtcTab);
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hEtc, IDC_MEDIACENTER) == BST_UNCHECKED; }));
}

TEST_F(EtcPage, DefaultsWhileAnotherTabIsShownRemovesTheRegistration)
{
    BeMediaCenterPC();
    SetInstallFolder(m_install->Path());
    ASSERT_TRUE(e2e::WriteFileText(*m_install / L"WENBOOT.EXE.LNK", "link"));
    ASSERT_TRUE(e2e::WriteFileText(*m_install / L"VDK.XML", "xml"));
    StartMain();
    e2e::PressButton(m_hMain, IDC_CONFIG_DEFAULTS);
    Answer(ExpectBox(kAskDefaults), IDYES);
    Answer(ExpectBox(kDefaultsRestored), IDOK);
    CloseAnswering(IDYES);
    ASSERT_TRUE(e2e::WaitFor([&] { return RegistrationCalls().size() == 1; }));
    EXPECT_NE(RegistrationCalls()[0].commandLine.find(" /u /allusers "), std::string::npos);
    EXPECT_FALSE(e2e::FileExists(*m_install / L"WENBOOT.EXE.LNK"));
    EXPECT_FALSE(e2e::FileExists(*m_install / L"VDK.XML"));
}

TEST_F(EtcPage, DefaultsWhileTheEtcTabIsShownFollowsTheLinkAgain)
{
    HWND hEtc = StartWithTheLinkAndUntick();
    ASSERT_FALSE(HasFailure());
    e2e::PressButton(m_hMain, IDC_CONFIG_DEFAULTS);
    Answer(ExpectBox(kAskDefaults), IDYES);
    Answer(ExpectBox(kDefaultsRestored), IDOK);
    // The page repainted at once: the choice is the link's existence, so the save registers.
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hEtc, IDC_MEDIACENTER) == BST_CHECKED; }));
    CloseAnswering(IDYES);
    ASSERT_TRUE(e2e::WaitFor([&] { return RegistrationCalls().size() == 1; }));
    EXPECT_NE(RegistrationCalls()[0].commandLine.find("\" /allusers "), std::string::npos);
    EXPECT_TRUE(e2e::FileExists(*m_install / L"VDK.XML"));
}

TEST_F(EtcPage, EnterAndEscReachTheMainDialog)
{
    for (UINT key : {VK_RETURN, VK_ESCAPE}) {
        SCOPED_TRACE(key);
        StartMain();
        HWND hEtc = SelectTab(kEtcTab);
        Click(hEtc, IDC_HWMOUSECURSOR);
        ASSERT_TRUE(e2e::WaitFor([&] { return e2e::FocusOf(hEtc) == GetDlgItem(hEtc, IDC_HWMOUSECURSOR); }));
        e2e::PressKey(hEtc, key);
        HWND hAsk = ExpectBox(kAskSave);
        EXPECT_EQ(e2e::MessageBoxButtons(hAsk), (std::vector<int>{IDCANCEL, IDYES, IDNO}));
        Answer(hAsk, IDCANCEL);
        // The page stays shown under its tab.
        EXPECT_TRUE(IsWindowVisible(hEtc));
        EXPECT_EQ(VisiblePage(), hEtc);
        m_main.Kill();
    }
}

} // namespace
} // namespace cfgtest
