#pragma once
// Fixture for driving VELDRAKE Config end to end: a clean settings key, the program and
// the scripted d3d8 double in a temporary folder, and helpers for its dialog, pages and
// message boxes.
#include "D3DScriptBlock.h"
#include "SettingDefaults.h"
#include "e2e.h"
#include "resource.h"  // the program's own control and string ids

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace cfgtest {



// Message texts of the tool.
extern const wchar_t kAskSave[];         // 110
extern const wchar_t kSaved[];           // 107
extern const wchar_t kAskDefaults[];     // 109
extern const wchar_t kDefaultsRestored[];// 108
extern const wchar_t kAlreadyRunning[];  // 111
extern const wchar_t kGameRunning[];     // 143
extern const wchar_t kWindowModeWarning[]; // 142
extern const wchar_t kCaption[];         // 121
extern const wchar_t kMayNotSave[];      // 113
extern const wchar_t kSaveFailed[];      // 106

using e2e::SettingDefault;
// The 22 numbered settings with their defaults, in number order.
inline constexpr const auto& kDefaults = e2e::kSettingDefaults;

class ConfigE2E : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a copy of the program, on the scripted d3d8 double beside it or on Wine's
    // own Direct3D 8.
    void Start(e2e::Process& process, bool withDouble = true);
    // Starts the main copy and waits for its dialog.
    void StartMain(bool withDouble = true);

    // The tab page that is shown, or NULL.
    HWND VisiblePage() const;
    HWND Tab() const { return GetDlgItem(m_hMain, IDC_CONFIG_TAB); }
    int TabCount() const;

    // Waits for a message box of the program with this text; fails the test otherwise.
    HWND ExpectBox(const std::wstring& text);
    // Answers a message box and waits until it is gone.
    void Answer(HWND hBox, int button);
    // True when no message box comes up within the time given.
    bool NoBoxWithin(DWORD timeoutMs);
    // Waits until the tool's window watch (its 100 ms timer) has looked `ticks` more times
    // for the game and platform windows and found neither (two looks a tick).
    bool WatchTicks(unsigned ticks) { return WaitCounted(m_script->watchProbes, 2 * ticks); }
    // Waits until the tool has made `passes` more passes of its wait for the gamepad tool.
    bool WaitPasses(unsigned passes) { return WaitCounted(m_script->waitPasses, passes); }
    // Waits until a counter that the d3d8 double keeps in the script has grown by `count`.
    static bool WaitCounted(const uint32_t& counter, uint32_t count);

    // Clicks a check box or button of a page as the mouse would (it also takes the focus).
    static void Click(HWND hDlg, int id);

    // Closes with the Close button and expects the program to end without a question.
    void CloseWithoutQuestion();
    // Closes with the Close button, answers the save question, and (after Yes) message 107.
    void CloseAnswering(int answer);
    void ExpectExit();

    DWORD ReadSetting(const wchar_t* name);
    // Gives the settings key a DACL in SDDL form (e.g. read access only for everyone);
    // TearDown gives full access back so that the key can be removed.
    static bool SetSettingsKeyAccess(const wchar_t* sddl);

    D3DScriptBlock m_script;
    std::unique_ptr<e2e::TempFolder> m_dir;
    e2e::Process m_main;
    HWND m_hMain = nullptr;
};

} // namespace cfgtest
