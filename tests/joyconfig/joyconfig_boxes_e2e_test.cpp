// VdkJoyConfig's message boxes end to end: caption, text, icon and buttons of each.
#include "e2e.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Both the main dialog and the message boxes are found through the tool's process id, so windows
// of other processes never match.
const wchar_t kDialogTitle[] = L"VELDRAKE GAMEPAD Config";
const wchar_t kCaption[] = L"GAMEPAD Config";
const wchar_t kAskSave[] = L"設定を保存しますか？";
const wchar_t kSaveDone[] = L"設定した内容を保存しました。";
const wchar_t kSaveFailed[] = L"設定した内容が保存できませんでした。";
const wchar_t kMayNotSave[] =
    L"VELDRAKE GAMEPAD Config の設定を保存できない可能性があります。\n管理権限のあるユーザーか確認してください。";

class JoyConfigBoxesE2E : public ::testing::Test
{
protected:
    e2e::TempFolder m_dir{L"joyboxes"};
    e2e::Process m_tool;

    void SetUp() override
    {
        // A key left read-only by an earlier run could block the delete below, so everyone gets
        // full access first.
        Unlock();
        e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey);
        ASSERT_TRUE(m_dir.Copy(e2e::FromHostPath(JOYCONFIG_EXE), L"VdkJoyConfig.exe"));
        ASSERT_TRUE(m_dir.Copy(e2e::FromHostPath(DINPUT8_DOUBLE), L"dinput8.dll"));
    }

    void TearDown() override
    {
        EXPECT_TRUE(e2e::EndStartedProcesses());
        m_tool.Kill();
        // Access is restored only after the tool is gone, and before the key is deleted.
        Unlock();
        e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey);
    }

    // The SDDL gives Everyone (WD) full key access (KA), with a protected DACL that inherits
    // nothing.
    static void Unlock() { e2e::SetRegKeyAccess(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"D:P(A;;KA;;;WD)"); }

    void Start()
    {
        e2e::LaunchOptions options;
        // "n,b" has Wine load the native dinput8.dll copied beside the program before its builtin
        // one, so the scripted test double is used.
        options.dllOverrides = L"dinput8=n,b";
        ASSERT_TRUE(m_tool.Start(m_dir / L"VdkJoyConfig.exe", options));
    }

    // The next box must look like this; it is answered with `answer`.
    void Expect(const wchar_t* text, int icon, const std::vector<int>& buttons, int answer)
    {
        HWND hBox = e2e::WaitMessageBox(m_tool.Id());
        ASSERT_NE(nullptr, hBox);
        EXPECT_EQ(kCaption, e2e::WindowText(hBox));
        EXPECT_EQ(text, e2e::MessageBoxText(hBox));
        EXPECT_EQ(icon, e2e::MessageBoxIcon(hBox)) << e2e::Narrow(text);
        EXPECT_EQ(buttons, e2e::MessageBoxButtons(hBox)) << e2e::Narrow(text);
        e2e::PressButton(hBox, answer);
        // Waiting for the box to close keeps the next Expect from finding this same box again.
        ASSERT_TRUE(e2e::WaitWindowGone(hBox));
    }
};

const std::vector<int> kOk = {IDOK};
// The expected list is compared in order, so it follows the order in which MessageBoxButtons
// reports the buttons.
const std::vector<int> kYesNoCancel = {IDCANCEL, IDYES, IDNO};

// The first start has nothing stored, so closing asks (without an icon) and saves.
TEST_F(JoyConfigBoxesE2E, SaveQuestionAndDone)
{
    Start();
    HWND hDlg = e2e::WaitWindow(L"#32770", kDialogTitle, m_tool.Id());
    ASSERT_NE(nullptr, hDlg);
    e2e::PressButton(hDlg, IDOK);
    Expect(kAskSave, 0, kYesNoCancel, IDYES);
    Expect(kSaveDone, MB_ICONINFORMATION, kOk, IDOK);
    DWORD code = 1;
    EXPECT_TRUE(m_tool.WaitExit(e2e::kDefaultTimeoutMs, &code));
}

// A key the user may only read: a warning at start, and the save asked for fails.
TEST_F(JoyConfigBoxesE2E, ReadOnlyKeyWarningAndFailedSave)
{
    ASSERT_TRUE(e2e::WriteRegString(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"padmode000", "0,1,1,1"));
    // With read-only (KR) access, the tool can read the stored mode but cannot write to the key.
    ASSERT_TRUE(e2e::SetRegKeyAccess(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"D:P(A;;KR;;;WD)"));
    Start();
    // This warning appears before the main dialog, so it is answered before the dialog is looked
    // for.
    Expect(kMayNotSave, MB_ICONEXCLAMATION, kOk, IDOK);
    HWND hDlg = e2e::WaitWindow(L"#32770", kDialogTitle, m_tool.Id());
    ASSERT_NE(nullptr, hDlg);
    e2e::PressButton(hDlg, IDOK);
    Expect(kAskSave, 0, kYesNoCancel, IDYES);
    Expect(kSaveFailed, MB_ICONEXCLAMATION, kOk, IDOK);
    DWORD code = 1;
    EXPECT_TRUE(m_tool.WaitExit(e2e::kDefaultTimeoutMs, &code));
}

}  // namespace
