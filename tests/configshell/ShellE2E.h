#pragma once
// Fixture for VELDRAKE Config's work outside the settings: an install folder recorded in
// the platform's registry key, the user's desktop, a recording "RegisterMCEApp.exe" in
// %windir%\ehome, and the switch that makes the program see a Media Center PC.
#include "ConfigE2E.h"

#include <string>
#include <vector>

namespace cfgtest {

enum
{
    kEtcTab = 5,
};

extern const wchar_t kAskShortcut[];      // 117
extern const wchar_t kShortcutCreated[];  // 118
extern const wchar_t kShortcutFailed[];   // 119
extern const wchar_t kInstallFolderKey[];
extern const wchar_t kDesktopLinkName[];

struct LinkInfo
{
    std::wstring target;
    std::wstring arguments;
    std::wstring workingDir;
    std::wstring description;
};

// A start of the recording registration tool.
struct RegistrationCall
{
    std::string commandLine;
    unsigned long startFlags = 0;  // dwFlags of its start-up information
    unsigned showWindow = 0;       // wShowWindow of its start-up information
};

class ShellE2E : public ConfigE2E
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Records folder as the install folder ("0015", REG_SZ).
    static void SetInstallFolder(const std::wstring& folder);
    // Windows 5.1 (Wine's per-program version) with the Media Center metric.
    void BeMediaCenterPC();

    // Switches tabs as a click on the tab strip does, and returns the page shown.
    HWND SelectTab(int index);
    // Presses the desktop-link button, answers question 117 and returns the message box
    // that follows (NULL when the answer's work ends without one).
    HWND CreateDesktopLink(int answer);

    static std::wstring DesktopFolder();
    static std::wstring DesktopLinkPath() { return DesktopFolder() + L"\\" + kDesktopLinkName; }
    static bool ReadLink(const std::wstring& path, LinkInfo* info);

    // The recording registration tool's starts so far.
    std::vector<RegistrationCall> RegistrationCalls() const;
    std::wstring RegistrationTool() const { return m_ehome + L"\\RegisterMCEApp.exe"; }
    // While closed, a started registration tool waits before it ends.
    void CloseGate() { ResetEvent(m_hGate); }
    void OpenGate() { SetEvent(m_hGate); }

    std::unique_ptr<e2e::TempFolder> m_install;
    std::wstring m_ehome;
    HANDLE m_hGate = nullptr;
};

} // namespace cfgtest
