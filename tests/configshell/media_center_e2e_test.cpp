// Media Center registration at every save, end to end: on a PC that is no Media Center
// PC the save removes the link, runs the unregistration to its end and then deletes the
// files; on a Media Center PC it writes the registration file and tile, starts the
// registration without waiting and writes the link. The registration tool is a recording
// stand-in in %windir%\ehome.
#include "RegistrationFile.h"
#include "ShellE2E.h"

namespace cfgtest {
namespace {

// Text in the ANSI code page (932 here), as the programs' ANSI calls see it.
std::string Ansi(const std::wstring& text)
{
    int n = WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(n > 0 ? n - 1 : 0, '\0');
    if (n > 1)
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, &out[0], n, nullptr, nullptr);
    return out;
}

std::string ReadBytes(const std::wstring& path)
{
    std::string bytes;
    EXPECT_TRUE(e2e::ReadFileText(path, &bytes)) << e2e::Narrow(path);
    return bytes;
}

class MediaCenter : public ShellE2E
{
protected:
    // The tool is started shown normally, with `options` and the registration file of
    // `folder` (the install folder when empty).
    void ExpectCall(const RegistrationCall& call, const char* options, std::wstring folder = L"") const
    {
        SCOPED_TRACE(std::string("call with ") + options);
        if (folder.empty())
            folder = m_install->Path();
        EXPECT_EQ(call.commandLine, "\"" + Ansi(RegistrationTool()) + "\" " + options + " \"" +
                                        Ansi(folder + L"\\VDK.XML") + "\"");
        EXPECT_TRUE(call.startFlags & STARTF_USESHOWWINDOW) << call.startFlags;
        EXPECT_EQ(call.showWindow, static_cast<unsigned>(SW_SHOWNORMAL));
    }
    std::wstring File(const wchar_t* name) const { return *m_install / name; }
    void PlaceOldRegistration()
    {
        ASSERT_TRUE(e2e::WriteFileText(File(L"VDK.XML"), "old xml"));
        ASSERT_TRUE(e2e::WriteFileText(File(L"VDK.PNG"), "old png"));
        ASSERT_TRUE(e2e::WriteFileText(File(L"WENBOOT.EXE.LNK"), "old link"));
    }
    // The Etc page once its first paint has shown the settings (the opening movie is on by
    // default). That paint also sets the Media Center choice from the link on disk: a click
    // on the choice before it would be undone.
    HWND PaintedEtcPage()
    {
        HWND hEtc = SelectTab(kEtcTab);
        EXPECT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hEtc, IDC_OPENINGMOVIE) == BST_CHECKED; }));
        return hEtc;
    }
    // Makes a change on the Global page, so that closing saves.
    void ChangeASetting() { Click(VisiblePage(), IDC_MIPMAP); }
    // Close, Yes to the save question; returns once the registration tool was started
    // `calls` times in all.
    void SaveUntilToolStarted(size_t calls)
    {
        e2e::PressButton(m_hMain, IDOK);
        Answer(ExpectBox(kAskSave), IDYES);
        ASSERT_TRUE(e2e::WaitFor([&] { return RegistrationCalls().size() == calls; }))
            << "the registration tool was not started";
    }
    void ExpectRegistered(const std::wstring& folder)
    {
        EXPECT_EQ(ReadBytes(File(L"VDK.XML")),
                  RegistrationFile(Ansi(folder + L"\\WENBOOT.EXE.LNK")));
        EXPECT_EQ(ReadBytes(File(L"VDK.PNG")), ReadBytes(e2e::FromHostPath(MCE_PNG_FILE)));
        LinkInfo link;
        ASSERT_TRUE(ReadLink(File(L"WENBOOT.EXE.LNK"), &link));
        EXPECT_EQ(link.target, folder + L"\\wenboot.exe");
        EXPECT_EQ(link.arguments, L"/MediaCenter");
        EXPECT_EQ(link.description, L"");
        EXPECT_EQ(link.workingDir, L"");
    }
};

TEST_F(MediaCenter, NoMediaCenterPCSaveRemovesTheRegistrationAfterTheToolEnded)
{
    SetInstallFolder(m_install->Path());
    PlaceOldRegistration();
    StartMain();
    HWND hEtc = SelectTab(kEtcTab);
    // The page's paint disables the check.
    EXPECT_TRUE(e2e::WaitFor([&] { return !e2e::IsControlEnabled(hEtc, IDC_MEDIACENTER); }));
    EXPECT_EQ(e2e::CheckState(hEtc, IDC_MEDIACENTER), BST_UNCHECKED);
    Click(hEtc, IDC_OPENINGMOVIE);

    CloseGate();
    SaveUntilToolStarted(1);
    ExpectCall(RegistrationCalls()[0], "/u /allusers");
    // The link is gone first; the files stay while the tool runs, and the save waits.
    EXPECT_FALSE(e2e::FileExists(File(L"WENBOOT.EXE.LNK")));
    EXPECT_TRUE(e2e::FileExists(File(L"VDK.XML")));
    EXPECT_TRUE(e2e::FileExists(File(L"VDK.PNG")));
    EXPECT_TRUE(NoBoxWithin(1000));

    OpenGate();
    Answer(ExpectBox(kSaved), IDOK);
    ExpectExit();
    EXPECT_FALSE(e2e::FileExists(File(L"VDK.XML")));
    EXPECT_FALSE(e2e::FileExists(File(L"VDK.PNG")));
    EXPECT_EQ(ReadSetting(L"0022"), 0u);
}

TEST_F(MediaCenter, WithoutInstallFolderNothingIsStarted)
{
    StartMain();
    ChangeASetting();
    CloseAnswering(IDYES);
    EXPECT_TRUE(RegistrationCalls().empty());
}

TEST_F(MediaCenter, ChoiceOnRegistersWithoutWaitingAndASecondSaveReplaces)
{
    BeMediaCenterPC();
    SetInstallFolder(m_install->Path() + L"\\");
    StartMain();
    HWND hEtc = PaintedEtcPage();
    EXPECT_TRUE(e2e::IsControlEnabled(hEtc, IDC_MEDIACENTER));
    EXPECT_EQ(e2e::CheckState(hEtc, IDC_MEDIACENTER), BST_UNCHECKED);
    Click(hEtc, IDC_MEDIACENTER);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hEtc, IDC_MEDIACENTER) == BST_CHECKED; }));

    CloseGate();
    SaveUntilToolStarted(1);
    // The save goes on while the tool still runs.
    Answer(ExpectBox(kSaved), IDOK);
    ExpectExit();
    ExpectCall(RegistrationCalls()[0], "/allusers");
    ExpectRegistered(m_install->Path());
    OpenGate();

    // The link tells the next run that the game is registered: a save from another page
    // registers again, replacing the files.
    ASSERT_TRUE(e2e::WriteFileText(File(L"VDK.XML"), std::string(4000, 'x')));
    ASSERT_TRUE(e2e::WriteFileText(File(L"VDK.PNG"), std::string(40000, 'x')));
    StartMain();
    ChangeASetting();
    SaveUntilToolStarted(2);
    Answer(ExpectBox(kSaved), IDOK);
    ExpectExit();
    ExpectCall(RegistrationCalls()[1], "/allusers");
    ExpectRegistered(m_install->Path());
}

TEST_F(MediaCenter, DoubleByteInstallFolderGoesIntoTheRunValueAsItIs)
{
    BeMediaCenterPC();
    // 表 is 0x95 0x5C in code page 932.
    const std::wstring folder = *m_install / L"ヴェルドレイク 表";
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    SetInstallFolder(folder);
    StartMain();
    HWND hEtc = PaintedEtcPage();
    Click(hEtc, IDC_MEDIACENTER);
    e2e::PressButton(m_hMain, IDOK);
    Answer(ExpectBox(kAskSave), IDYES);
    Answer(ExpectBox(kSaved), IDOK);
    ExpectExit();
    EXPECT_EQ(ReadBytes(folder + L"\\VDK.XML"),
              RegistrationFile(Ansi(folder + L"\\WENBOOT.EXE.LNK")));
    LinkInfo link;
    ASSERT_TRUE(ReadLink(folder + L"\\WENBOOT.EXE.LNK", &link));
    EXPECT_EQ(link.arguments, L"/MediaCenter");
    ASSERT_TRUE(e2e::WaitFor([&] { return RegistrationCalls().size() == 1; }));
    ExpectCall(RegistrationCalls()[0], "/allusers", folder);
}

// Windows 5 without the metric, and later Windows with it, are no Media Center PCs:
// the check is disabled and a save runs the removal.
TEST_F(MediaCenter, OnlyWindows5WithTheMetricIsAMediaCenterPC)
{
    struct { const char* version; uint32_t metric; } cases[] = {{"winxp", 0}, {"win7", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        ASSERT_TRUE(e2e::WriteRegString(HKEY_CURRENT_USER, L"Software\\Wine\\AppDefaults\\VELDRAKE Config.exe",
                                        L"Version", c.version));
        m_script->mediaCenterMetric = c.metric;
        SetInstallFolder(m_install->Path());
        PlaceOldRegistration();
        size_t callsBefore = RegistrationCalls().size();
        StartMain();
        HWND hEtc = SelectTab(kEtcTab);
        EXPECT_TRUE(e2e::WaitFor([&] { return !e2e::IsControlEnabled(hEtc, IDC_MEDIACENTER); }));
        EXPECT_EQ(e2e::CheckState(hEtc, IDC_MEDIACENTER), BST_UNCHECKED);
        Click(hEtc, IDC_SIMPLECHARAMAKE);
        SaveUntilToolStarted(callsBefore + 1);
        Answer(ExpectBox(kSaved), IDOK);
        ExpectExit();
        ExpectCall(RegistrationCalls().back(), "/u /allusers");
        EXPECT_FALSE(e2e::FileExists(File(L"WENBOOT.EXE.LNK")));
        EXPECT_FALSE(e2e::FileExists(File(L"VDK.XML")));
        m_main.Kill();
    }
}

} // namespace
} // namespace cfgtest
