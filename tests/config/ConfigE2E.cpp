/*
 * Drives a copy of the tool end to end. SetUp opens up the settings key, removes it, and copies
 * the program and the d3d8 double into a new temporary folder. TearDown ends every started process
 * and removes the key again. StartMain must come first: Tab, VisiblePage and the closing helpers
 * work on m_hMain, and ExpectBox on m_main's process. Each message box is checked for both its
 * text and its caption.
 */
#include "ConfigE2E.h"

#include <commctrl.h>
#include <sddl.h>

namespace cfgtest {


// The tool's boxes are compared whole against these texts, so each must match exactly, line breaks
// included.
const wchar_t kAskSave[] = L"設定を保存しますか？";
const wchar_t kSaved[] = L"設定を保存しました";
const wchar_t kAskDefaults[] = L"初期値に戻します。よろしいですか？";
const wchar_t kDefaultsRestored[] = L"初期値に戻しました";
const wchar_t kAlreadyRunning[] = L"VELDRAKE Config は既に起動しています";
const wchar_t kGameRunning[] = L"ヴェルドレイクの起動中、VELDRAKE Config は起動できません。";
const wchar_t kWindowModeWarning[] =
    L"ご利用のパソコン環境により処理が重くなったり、正常に動作しない場合があります。\n"
    L"その場合はチェックを外し、全画面モードをご利用ください。";
const wchar_t kCaption[] = L"VELDRAKE Config";
const wchar_t kMayNotSave[] =
    L"VELDRAKE Config の設定を保存できない可能性があります。\n"
    L"管理者権限のあるユーザーか確認してください。";
const wchar_t kSaveFailed[] = L"設定を保存できませんでした";

// Full access for everyone: what a key left behind by a failed run needs to be removed.
static const wchar_t kFullAccess[] = L"D:P(A;;KA;;;WD)";


void ConfigE2E::SetUp()
{
    ASSERT_TRUE(m_script.IsValid());
    // A failed run may have left the key with a restrictive DACL, and then the delete below could
    // fail; the result is ignored because the key may not exist yet.
    SetSettingsKeyAccess(kFullAccess);
    e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey);
    m_dir.reset(new e2e::TempFolder(L"Config Test"));
    ASSERT_TRUE(m_dir->Copy(e2e::FromHostPath(CONFIG_EXE), L"VELDRAKE Config.exe"));
    ASSERT_TRUE(m_dir->Copy(e2e::FromHostPath(D3D8_DOUBLE_DLL), L"d3d8.dll"));
}

void ConfigE2E::TearDown()
{
    // The tool, second copies, and what the tool started (stand-ins, the gamepad tool).
    EXPECT_TRUE(e2e::EndStartedProcesses());
    // The main copy is ended before the key is reset and removed, so no running tool saves into it
    // afterwards.
    m_main.Kill();
    SetSettingsKeyAccess(kFullAccess);
    e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey);
}

void ConfigE2E::Start(e2e::Process& process, bool withDouble)
{
    e2e::LaunchOptions options;
    // Wine's override form: the native d3d8.dll in the program's folder first, the built-in one
    // only if that fails to load.
    if (withDouble)
        options.dllOverrides = L"d3d8=n,b";
    ASSERT_TRUE(process.Start(*m_dir / L"VELDRAKE Config.exe", options));
}

void ConfigE2E::StartMain(bool withDouble)
{
    Start(m_main, withDouble);
    m_hMain = e2e::WaitWindow(L"#32770", kCaption, m_main.Id());
    ASSERT_NE(m_hMain, nullptr) << "main dialog did not appear";
}

HWND ConfigE2E::VisiblePage() const
{
    for (HWND h = GetWindow(Tab(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (e2e::ClassName(h) == L"#32770" && IsWindowVisible(h))
            return h;
    }
    return nullptr;
}

int ConfigE2E::TabCount() const
{
    return static_cast<int>(SendMessageW(Tab(), TCM_GETITEMCOUNT, 0, 0));
}

HWND ConfigE2E::ExpectBox(const std::wstring& text)
{
    // EXPECT rather than ASSERT, so a missing box returns NULL and the test goes on; Answer then
    // stops it.
    HWND hBox = e2e::WaitMessageBox(m_main.Id());
    EXPECT_NE(hBox, nullptr) << "no message box";
    if (hBox) {
        EXPECT_EQ(e2e::MessageBoxText(hBox), text);
        EXPECT_EQ(e2e::WindowText(hBox), kCaption);
    }
    return hBox;
}

void ConfigE2E::Answer(HWND hBox, int button)
{
    ASSERT_NE(hBox, nullptr);
    e2e::PressButton(hBox, button);
    // Waiting until the box is destroyed keeps the next ExpectBox from finding this same box
    // again.
    ASSERT_TRUE(e2e::WaitFor([&] { return !IsWindow(hBox); }));
}

bool ConfigE2E::NoBoxWithin(DWORD timeoutMs)
{
    return e2e::WaitMessageBox(m_main.Id(), timeoutMs) == nullptr;
}

bool ConfigE2E::WaitCounted(const uint32_t& counter, uint32_t count)
{
    // The program under test writes the counter: read it afresh each time.
    const volatile uint32_t& value = counter;
    // The difference is unsigned, so a counter that wraps still counts: since 0xFFFFFFFE and value
    // 1 give 3.
    const uint32_t since = value;
    return e2e::WaitFor([&] { return value - since >= count; });
}

void ConfigE2E::Click(HWND hDlg, int id)
{
    // Posted, not sent: a click that opens a modal message box would otherwise block here until
    // that box closed.
    PostMessageW(GetDlgItem(hDlg, id), BM_CLICK, 0, 0);
}

void ConfigE2E::ExpectExit()
{
    DWORD code = 0;
    EXPECT_TRUE(m_main.WaitExit(e2e::kDefaultTimeoutMs, &code)) << "the program did not end";
}

void ConfigE2E::CloseWithoutQuestion()
{
    e2e::PressButton(m_hMain, IDOK);
    ExpectExit();
}

void ConfigE2E::CloseAnswering(int answer)
{
    e2e::PressButton(m_hMain, IDOK);
    Answer(ExpectBox(kAskSave), answer);
    // Only Yes brings the confirmation box; after Cancel the program keeps running, so no exit is
    // awaited then.
    if (answer == IDYES)
        Answer(ExpectBox(kSaved), IDOK);
    if (answer != IDCANCEL)
        ExpectExit();
}

DWORD ConfigE2E::ReadSetting(const wchar_t* name)
{
    DWORD value = 0xDEADBEEF;
    EXPECT_TRUE(e2e::ReadRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, name, &value)) << e2e::Narrow(name);
    return value;
}

bool ConfigE2E::SetSettingsKeyAccess(const wchar_t* sddl)
{
    PSECURITY_DESCRIPTOR pSD = nullptr;
    // Fails when the SDDL text does not parse; the descriptor the call allocates is freed with
    // LocalFree below.
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &pSD, nullptr))
        return false;
    HKEY hKey;
    bool done = false;
    // The owner may always change the DACL, whatever the DACL says.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, 0, WRITE_DAC, &hKey) == ERROR_SUCCESS) {
        done = RegSetKeySecurity(hKey, DACL_SECURITY_INFORMATION, pSD) == ERROR_SUCCESS;
        RegCloseKey(hKey);
    }
    LocalFree(pSD);
    return done;
}

} // namespace cfgtest
