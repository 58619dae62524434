// A whole program: the framework's WinMain runs the application object's InitInstance,
// and the program ends when it returns FALSE.

#include <gtest/gtest.h>

#include "e2e.h"
#include "resource.h"

namespace {

TEST(App, WinMainRunsInitInstanceAndEndsWhenItReturns)
{
    e2e::TempFolder dir;
    ASSERT_TRUE(dir.Copy(e2e::FromHostPath(FRAMEWORK_APP_EXE), L"app.exe"));
    e2e::Process app;
    ASSERT_TRUE(app.Start(dir / L"app.exe"));
    HWND hDlg = e2e::WaitWindow(L"#32770", L"テスト ダイアログ", app.Id());
    ASSERT_NE(nullptr, hDlg);
    EXPECT_EQ(4, e2e::ComboCount(hDlg, IDC_COMBO));
    EXPECT_EQ(L"日本語", e2e::ComboItemText(hDlg, IDC_COMBO, 3));
    // The help control is loaded at the first help call, not with the program.
    EXPECT_EQ(L"01", e2e::ControlText(hDlg, IDC_EDIT_TEXT));

    e2e::CloseWindow(hDlg);
    DWORD code = 0;
    ASSERT_TRUE(app.WaitExit(e2e::kDefaultTimeoutMs, &code));
    EXPECT_EQ(static_cast<DWORD>(IDCANCEL), code);
}

}  // namespace
