/*
 * Prepares and tears down the desktop-link and Media Center tests: a temporary install folder
 * holding wenboot.exe, a cleared install-folder key and desktop link, a recording program copied
 * into %windir%\ehome as RegisterMCEApp.exe, and a named event that recorded starts wait on. The
 * helpers drive the dialog as a user does: switch tabs, press the link button and answer its
 * question. They then read back what the program left behind: the .lnk through the shell-link COM
 * object, and the tool's starts from calls.log.
 */
#include "ShellE2E.h"

#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>

#include <stdlib.h>

namespace cfgtest {

// Compared with the message box text, so these must match the program's strings character for
// character.
const wchar_t kAskShortcut[] =
    L"デスクトップにVELDRAKEのショートカットを作成しますか？\n"
    L"このショートカットを実行することでウェンダルービューアーが起動し、"
    L"メインメニューにVELDRAKEのショートカットコマンドが表示されます。";
const wchar_t kShortcutCreated[] = L"デスクトップにVELDRAKEのショートカットを作成しました。";
const wchar_t kShortcutFailed[] = L"VELDRAKEのショートカットを作成できませんでした。";
const wchar_t kInstallFolderKey[] = L"SOFTWARE\\Wendaloo\\InstallFolder";
const wchar_t kDesktopLinkName[] = L"VELDRAKE Test Client.LNK";

static const wchar_t kVersionKey[] = L"Software\\Wine\\AppDefaults\\VELDRAKE Config.exe";

// The base fixture is set up first; COM must be initialised before ReadLink's CoCreateInstance.
void ShellE2E::SetUp()
{
    ConfigE2E::SetUp();
    CoInitialize(nullptr);
    // Leftovers from an earlier run are removed so each test starts without a stored folder or
    // link.
    e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, kInstallFolderKey);
    DeleteFileW(DesktopLinkPath().c_str());
    m_install.reset(new e2e::TempFolder(L"Wendaloo Games\\VELDRAKE Test"));
    // The tests only check the link's target path and the file's existence, so two bytes are
    // enough.
    ASSERT_TRUE(e2e::WriteFileText(*m_install / L"wenboot.exe", "MZ"));

    wchar_t windows[MAX_PATH];
    ASSERT_NE(GetWindowsDirectoryW(windows, MAX_PATH), 0u);
    m_ehome = std::wstring(windows) + L"\\ehome";
    // Failure is ignored: the folder may already exist from an earlier run.
    CreateDirectoryW(m_ehome.c_str(), nullptr);
    // Removed so RegistrationCalls sees only this test's starts.
    DeleteFileW((m_ehome + L"\\calls.log").c_str());
    ASSERT_TRUE(CopyFileW(e2e::FromHostPath(RECORDER_EXE).c_str(), RegistrationTool().c_str(), FALSE));
    // Manual-reset and initially signalled, so the gate stays open until CloseGate resets it. If
    // the event already exists, CreateEventA opens it instead.
    m_hGate = CreateEventA(nullptr, TRUE, TRUE, "VdkTestRegisterMCEGate");
    ASSERT_NE(m_hGate, nullptr);
}

void ShellE2E::TearDown()
{
    // Opening the gate first lets a tool held by CloseGate finish before the base teardown and the
    // deletes below.
    OpenGate();
    ConfigE2E::TearDown();
    e2e::DeleteRegTree(HKEY_CURRENT_USER, kVersionKey);
    e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, kInstallFolderKey);
    DeleteFileW(DesktopLinkPath().c_str());
    // Removes the directory a test may create under the link's name.
    RemoveDirectoryW(DesktopLinkPath().c_str());
    // Every registration tool started has ended with the tool.
    DeleteFileW(RegistrationTool().c_str());
    DeleteFileW((m_ehome + L"\\calls.log").c_str());
    CloseHandle(m_hGate);
    m_install.reset();
    CoUninitialize();
}

void ShellE2E::SetInstallFolder(const std::wstring& folder)
{
    // The size counts the terminating null: a 10-character folder gives 22 bytes.
    ASSERT_TRUE(e2e::WriteRegValue(HKEY_LOCAL_MACHINE, kInstallFolderKey, L"0015", REG_SZ, folder.c_str(),
                                   static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t))));
}

void ShellE2E::BeMediaCenterPC()
{
    ASSERT_TRUE(e2e::WriteRegString(HKEY_CURRENT_USER, kVersionKey, L"Version", "winxp"));
    m_script->mediaCenterMetric = 1;
}

HWND ShellE2E::SelectTab(int index)
{
    // Moving the focus of a tab strip without buttons selects the tab and notifies the
    // dialog, as a click does.
    SendMessageW(Tab(), TCM_SETCURFOCUS, index, 0);
    // Uses EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns an
    // HWND.
    EXPECT_EQ(SendMessageW(Tab(), TCM_GETCURSEL, 0, 0), index);
    HWND hPage = nullptr;
    EXPECT_TRUE(e2e::WaitFor([&] {
        hPage = VisiblePage();
        if (hPage == nullptr)
            return false;
        // A page counts as shown once a known control exists: IDC_OPENINGMOVIE on the Etc page,
        // IDC_MIPMAP on tab 0; any visible page for the other tabs.
        if (index == kEtcTab)
            return GetDlgItem(hPage, IDC_OPENINGMOVIE) != nullptr;
        return index != 0 || GetDlgItem(hPage, IDC_MIPMAP) != nullptr;
    }));
    return hPage;
}

HWND ShellE2E::CreateDesktopLink(int answer)
{
    e2e::PressButton(VisiblePage(), IDC_CREATE_SHORTCUT);
    HWND hAsk = ExpectBox(kAskShortcut);
    if (hAsk) {
        EXPECT_EQ(e2e::MessageBoxButtons(hAsk), (std::vector<int>{IDYES, IDNO}));
    }
    Answer(hAsk, answer);
    // The answer's work is done, or the message box that ends it exists, once the tool's
    // loop takes a message posted behind it.
    EXPECT_TRUE(e2e::WaitPostedTaken(GetDlgItem(VisiblePage(), IDC_CREATE_SHORTCUT)));
    // Checks whether a box was created before waiting, so a No or an answer that shows nothing
    // returns null at once.
    if (!e2e::MessageBoxCreated(m_main.Id()))
        return nullptr;
    return e2e::WaitMessageBox(m_main.Id());
}

std::wstring ShellE2E::DesktopFolder()
{
    wchar_t path[MAX_PATH] = L"";
    // On failure the buffer stays empty, so an empty string is returned.
    SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

bool ShellE2E::ReadLink(const std::wstring& path, LinkInfo* info)
{
    IShellLinkW* pLink = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&pLink))))
        return false;
    IPersistFile* pFile = nullptr;
    // Load runs only if QueryInterface succeeded; pFile can stay null, hence the check before
    // Release.
    bool ok = SUCCEEDED(pLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pFile))) &&
              SUCCEEDED(pFile->Load(path.c_str(), STGM_READ));
    if (ok) {
        wchar_t text[1024];
        // Each buffer is cleared first so a getter that fails leaves an empty string, not the
        // previous field.
        text[0] = 0;
        pLink->GetPath(text, 1024, nullptr, SLGP_RAWPATH);
        info->target = text;
        text[0] = 0;
        pLink->GetArguments(text, 1024);
        info->arguments = text;
        text[0] = 0;
        pLink->GetWorkingDirectory(text, 1024);
        info->workingDir = text;
        text[0] = 0;
        pLink->GetDescription(text, 1024);
        info->description = text;
    }
    if (pFile)
        pFile->Release();
    pLink->Release();
    return ok;
}

std::vector<RegistrationCall> ShellE2E::RegistrationCalls() const
{
    std::string log;
    std::vector<RegistrationCall> calls;
    if (!e2e::ReadFileText(m_ehome + L"\\calls.log", &log))
        return calls;
    // "<dwFlags> <wShowWindow> <command line>" a line; a last line without its end is
    // still being written.
    size_t pos = 0;
    // Only lines ending in '\n' are parsed. For example, "0 5 C:\t.exe /u" gives startFlags 0,
    // showWindow 5 and commandLine "C:\t.exe /u".
    for (size_t end; (end = log.find('\n', pos)) != std::string::npos; pos = end + 1) {
        std::string line = log.substr(pos, end - pos);
        RegistrationCall call;
        const char* p = line.c_str();
        char* next = nullptr;
        call.startFlags = strtoul(p, &next, 10);
        // next != p confirms digits were read; a line with a missing field gets a bad-record
        // marker, so a test failure shows the raw line.
        if (next != p && *next == ' ')
            call.showWindow = static_cast<unsigned>(strtoul(p = next + 1, &next, 10));
        if (next != p && *next == ' ')
            call.commandLine = next + 1;
        else
            call.commandLine = "<bad record: " + line + ">";
        calls.push_back(call);
    }
    return calls;
}

} // namespace cfgtest
