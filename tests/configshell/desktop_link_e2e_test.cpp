// The Global page's desktop link, end to end: question 117, the link to the boot stub in
// the install folder written through the shell-link object into the user's own desktop
// folder, messages 118 and 119, and the diagnostic lines on standard output.
#include "ShellE2E.h"

#include <shlobj.h>

namespace cfgtest {
namespace {

std::string ReadOutput(const std::wstring& path)
{
    std::string text;
    e2e::ReadFileText(path, &text);
    return text;
}

// icon: the MB_ICON... flag the box shows, 0 for none.
void ExpectMessage(HWND hBox, const std::wstring& text, std::vector<int> buttons, int icon)
{
    ASSERT_NE(hBox, nullptr) << "no message box";
    EXPECT_EQ(e2e::MessageBoxText(hBox), text);
    EXPECT_EQ(e2e::WindowText(hBox), kCaption);
    EXPECT_EQ(e2e::MessageBoxButtons(hBox), buttons);
    EXPECT_EQ(e2e::MessageBoxIcon(hBox), icon);
}

class DesktopLink : public ShellE2E
{
protected:
    // Starts the tool with its standard output in a file, asks for the link, expects
    // message 119 and closes: the output it wrote.
    std::string OutputOfFailedLink()
    {
        std::wstring output = *m_dir / L"stdout.txt";
        e2e::LaunchOptions options;
        options.dllOverrides = L"d3d8=n,b";
        options.stdoutFile = output;
        EXPECT_TRUE(m_main.Start(*m_dir / L"VELDRAKE Config.exe", options));
        m_hMain = e2e::WaitWindow(L"#32770", kCaption, m_main.Id());
        EXPECT_NE(m_hMain, nullptr);
        if (m_hMain == nullptr)
            return std::string();
        HWND hBox = CreateDesktopLink(IDYES);
        ExpectMessage(hBox, kShortcutFailed, {IDOK}, MB_ICONWARNING);
        Answer(hBox, IDOK);
        CloseWithoutQuestion();
        return ReadOutput(output);
    }
};

TEST_F(DesktopLink, NoWritesNothing)
{
    SetInstallFolder(m_install->Path());
    StartMain();
    EXPECT_EQ(CreateDesktopLink(IDNO), nullptr);
    EXPECT_FALSE(e2e::FileExists(DesktopLinkPath()));
    // No setting changed: closing asks nothing.
    CloseWithoutQuestion();
}

TEST_F(DesktopLink, YesWritesTheLinkToTheBootStubAndReplacesAnOldOne)
{
    SetInstallFolder(m_install->Path());
    ASSERT_TRUE(e2e::WriteFileText(DesktopLinkPath(), std::string(5000, 'x')));
    StartMain();
    HWND hBox = CreateDesktopLink(IDYES);
    ExpectMessage(hBox, kShortcutCreated, {IDOK}, 0);
    Answer(hBox, IDOK);

    LinkInfo link;
    ASSERT_TRUE(ReadLink(DesktopLinkPath(), &link));
    EXPECT_EQ(link.target, *m_install / L"wenboot.exe");
    EXPECT_EQ(link.arguments, L"");
    EXPECT_EQ(link.workingDir, m_install->Path());
    EXPECT_EQ(link.description, L"VELDRAKE Test Client");

    // The user's own desktop, never the one shared by all users.
    wchar_t common[MAX_PATH] = L"";
    SHGetFolderPathW(nullptr, CSIDL_COMMON_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, common);
    EXPECT_NE(DesktopFolder(), std::wstring(common));
    EXPECT_FALSE(e2e::FileExists(std::wstring(common) + L"\\" + kDesktopLinkName));
    CloseWithoutQuestion();
}

TEST_F(DesktopLink, WithoutInstallFolderYesShowsNothing)
{
    StartMain();
    EXPECT_EQ(CreateDesktopLink(IDYES), nullptr);
    EXPECT_FALSE(e2e::FileExists(DesktopLinkPath()));
    CloseWithoutQuestion();
}

TEST_F(DesktopLink, LinkThatCannotBeSavedGives119AndADiagnosticLine)
{
    SetInstallFolder(m_install->Path());
    // A folder of the link's name: the link file cannot be written.
    ASSERT_TRUE(CreateDirectoryW(DesktopLinkPath().c_str(), nullptr));
    std::string line = OutputOfFailedLink();
    EXPECT_EQ(line.rfind("CreateShortCut code = 0x8", 0), 0u) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    EXPECT_EQ(line.find_first_not_of("0123456789ABCDEF", 24), line.find('-')) << line;
}

// Points the user's desktop folder elsewhere while it lives.
class DesktopRedirect
{
public:
    explicit DesktopRedirect(const std::wstring& folder)
    {
        m_had = ReadValue(&m_old);
        Write(folder);
    }
    ~DesktopRedirect()
    {
        if (m_had)
            Write(m_old);
    }

private:
    static constexpr const wchar_t* kKey =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    static bool ReadValue(std::wstring* value)
    {
        wchar_t text[1024];
        DWORD size = sizeof text;
        if (RegGetValueW(HKEY_CURRENT_USER, kKey, L"Desktop", RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                         nullptr, text, &size) != ERROR_SUCCESS)
            return false;
        *value = text;
        return true;
    }
    static void Write(const std::wstring& folder)
    {
        e2e::WriteRegValue(HKEY_CURRENT_USER, kKey, L"Desktop", REG_EXPAND_SZ, folder.c_str(),
                           static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
    }

    bool m_had = false;
    std::wstring m_old;
};

struct DesktopCase
{
    const char* label;
    std::wstring desktop;
    const char* linePrefix;
};

// A desktop that cannot be found, and one whose link path would not fit 260 bytes: 119
// and the diagnostic line of the step that failed, never a link elsewhere.
TEST_F(DesktopLink, DesktopThatCannotTakeTheLinkGives119)
{
    SetInstallFolder(m_install->Path());
    e2e::TempFolder longDesktop(std::wstring(120, L'd') + L"\\" + std::wstring(90, L'e'));
    const DesktopCase cases[] = {
        {"missing desktop", *m_dir / L"NoSuchDesktop", "GetDesktopPathSH code = 0x"},
        {"desktop too long for the link", longDesktop.Path(), "CreateShortCut code = 0x"},
    };
    ASSERT_GT(longDesktop.Path().size() + 1 + wcslen(kDesktopLinkName), 259u);
    for (const DesktopCase& c : cases) {
        SCOPED_TRACE(c.label);
        DesktopRedirect redirect(c.desktop);
        std::string line = OutputOfFailedLink();
        EXPECT_EQ(line.rfind(c.linePrefix, 0), 0u) << line;
        EXPECT_FALSE(e2e::FileExists(c.desktop + L"\\" + kDesktopLinkName));
        m_main.Kill();
    }
}

// Every press reads the install folder afresh. Its working directory shows the folder as
// the lookup delivered it.
struct FolderCase
{
    const char* label;
    std::wstring stored;        // empty name: no value at all
    const wchar_t* message;     // nullptr: nothing after Yes
    std::wstring workingDir;
};

TEST_F(DesktopLink, InstallFolderAsStored)
{
    const std::wstring folder = m_install->Path();
    const std::wstring long259 = L"C:\\" + std::wstring(256, L'a');
    const FolderCase cases[] = {
        {"one trailing backslash", folder + L"\\", kShortcutCreated, folder},
        {"two trailing backslashes", folder + L"\\\\", kShortcutCreated, folder + L"\\"},
        {"empty value", L"", kShortcutCreated, L""},
        // Fits the lookup, but not with "\wenboot.exe" appended: no cut-off link.
        {"259 characters", long259, kShortcutFailed, L""},
        {"260 characters", long259 + L"a", nullptr, L""},
    };
    StartMain();
    e2e::WriteRegString(HKEY_LOCAL_MACHINE, kInstallFolderKey, L"0014", "C:\\NotThis");
    EXPECT_EQ(CreateDesktopLink(IDYES), nullptr) << "value 0015 missing";
    e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, kInstallFolderKey);

    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.label);
        DeleteFileW(DesktopLinkPath().c_str());
        SetInstallFolder(c.stored);
        HWND hBox = CreateDesktopLink(IDYES);
        if (c.message == nullptr) {
            EXPECT_EQ(hBox, nullptr);
            continue;
        }
        ASSERT_NE(hBox, nullptr);
        EXPECT_EQ(e2e::MessageBoxText(hBox), c.message);
        Answer(hBox, IDOK);
        LinkInfo link;
        bool written = ReadLink(DesktopLinkPath(), &link);
        EXPECT_EQ(written, c.message == kShortcutCreated);
        if (written) {
            EXPECT_EQ(link.workingDir, c.workingDir);
        }
    }
    CloseWithoutQuestion();
}

TEST_F(DesktopLink, DoubleByteInstallFolder)
{
    // 表 is 0x95 0x5C in code page 932: its second byte must not count as a backslash.
    e2e::TempFolder folder(L"ヴェルドレイク 表");
    SetInstallFolder(folder.Path());
    StartMain();
    HWND hBox = CreateDesktopLink(IDYES);
    ExpectMessage(hBox, kShortcutCreated, {IDOK}, 0);
    Answer(hBox, IDOK);
    LinkInfo link;
    ASSERT_TRUE(ReadLink(DesktopLinkPath(), &link));
    EXPECT_EQ(link.workingDir, folder.Path());
    EXPECT_EQ(link.target, folder / L"wenboot.exe");
    CloseWithoutQuestion();
}

} // namespace
} // namespace cfgtest
