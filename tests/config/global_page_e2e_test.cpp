// The Global page end to end: window mode with its warning, mip-mapping and the gamma
// slider with its value text, each stored in the settings and saved at close.
#include "ConfigE2E.h"

#include <commctrl.h>

namespace cfgtest {
namespace {

using GlobalPage = ConfigE2E;

TEST_F(GlobalPage, DecliningWindowModeUndoesTheTickAndIsNoChange)
{
    StartMain();
    HWND hPage = VisiblePage();
    Click(hPage, IDC_WINDOWMODE);
    HWND hWarning = ExpectBox(kWindowModeWarning);
    EXPECT_EQ(e2e::MessageBoxButtons(hWarning), (std::vector<int>{IDYES, IDNO}));
    Answer(hWarning, IDNO);
    // The tick is taken back once the question returns.
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hPage, IDC_WINDOWMODE) == BST_UNCHECKED; }));
    CloseWithoutQuestion();
    EXPECT_EQ(ReadSetting(L"0034"), 0u);
}

TEST_F(GlobalPage, AcceptedWindowModeIsSavedAndUntickingAsksNothing)
{
    StartMain();
    HWND hPage = VisiblePage();
    Click(hPage, IDC_WINDOWMODE);
    Answer(ExpectBox(kWindowModeWarning), IDYES);
    // Checked by the click; the answer's work, done after the question returns, keeps it.
    ASSERT_TRUE(e2e::WaitPostedTaken(GetDlgItem(hPage, IDC_WINDOWMODE)));
    EXPECT_EQ(e2e::CheckState(hPage, IDC_WINDOWMODE), BST_CHECKED);
    CloseAnswering(IDYES);
    EXPECT_EQ(ReadSetting(L"0034"), 1u);

    StartMain();
    hPage = VisiblePage();
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hPage, IDC_WINDOWMODE) == BST_CHECKED; }));
    Click(hPage, IDC_WINDOWMODE);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hPage, IDC_WINDOWMODE) == BST_UNCHECKED; }));
    EXPECT_TRUE(NoBoxWithin(500));
    CloseAnswering(IDYES);
    EXPECT_EQ(ReadSetting(L"0034"), 0u);
}

TEST_F(GlobalPage, TickingAndUntickingIsStillAChange)
{
    StartMain();
    HWND hPage = VisiblePage();
    Click(hPage, IDC_MIPMAP);
    Click(hPage, IDC_MIPMAP);
    e2e::PressButton(m_hMain, IDOK);
    Answer(ExpectBox(kAskSave), IDNO);
    ExpectExit();
}

struct GammaCase
{
    int position;
    const wchar_t* text;    // shown right after the move
    int positionAfterPaint; // where the next paint puts the slider
};

// The slider stores (position - 50) x 0.02 as a float; the next paint truncates, so some
// positions come back one lower. The last row is the one saved.
const GammaCase kGammaCases[] = {
    {100, L"1.0", 100}, {0, L"-1.0", 0},  {51, L"0.0", 50},
    {49, L"-0.0", 49},  {50, L"0.0", 50}, {65, L"0.3", 64},
};

TEST_F(GlobalPage, GammaSliderStoresFloatsAndShowsOneDecimal)
{
    // A value out of the slider's range stands at its end and is shown as it is.
    ASSERT_TRUE(e2e::WriteRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0028", 0x40400000)); // 3.0f
    StartMain();
    HWND hPage = VisiblePage();
    HWND hSlider = GetDlgItem(hPage, IDC_GAMMA_SLIDER);
    auto position = [&] { return static_cast<int>(SendMessageW(hSlider, TBM_GETPOS, 0, 0)); };
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ControlText(hPage, IDC_GAMMA_VALUE) == L"3.0"; }));
    EXPECT_EQ(position(), 100);

    for (const GammaCase& c : kGammaCases) {
        SCOPED_TRACE(c.position);
        SendMessageW(hSlider, TBM_SETPOS, TRUE, c.position);
        SendMessageW(hPage, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, c.position),
                     reinterpret_cast<LPARAM>(hSlider));
        EXPECT_EQ(e2e::ControlText(hPage, IDC_GAMMA_VALUE), c.text);
        // Painted before the next row moves the slider: several rows leave the position
        // where the paint puts it, and a paint still due would undo the next row's move.
        RedrawWindow(hPage, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_TRUE(e2e::WaitFor([&] { return position() == c.positionAfterPaint; }))
            << "position after paint " << position();
        EXPECT_EQ(e2e::ControlText(hPage, IDC_GAMMA_VALUE), c.text);
    }
    CloseAnswering(IDYES);
    // The bits of the float nearest to 15 x 0.02 (0.2999999821186066), not a rounded number.
    EXPECT_EQ(ReadSetting(L"0028"), 0x3E999999u);
}

// A scroll message that names no control is the gamma slider's all the same.
TEST_F(GlobalPage, ScrollWithoutAControlReadsTheGammaSlider)
{
    StartMain();
    HWND hPage = VisiblePage();
    HWND hSlider = GetDlgItem(hPage, IDC_GAMMA_SLIDER);
    // The page's first paint sets the slider; the test moves it afterwards.
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ControlText(hPage, IDC_GAMMA_VALUE) == L"0.0"; }));
    SendMessageW(hSlider, TBM_SETPOS, TRUE, 75);
    SendMessageW(hPage, WM_HSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    EXPECT_EQ(e2e::ControlText(hPage, IDC_GAMMA_VALUE), L"0.5");
    CloseAnswering(IDYES);
    EXPECT_EQ(ReadSetting(L"0028"), 0x3F000000u);  // 0.5f
}

// A stored gamma that is no number puts the slider at its left end; showing it is no change.
TEST_F(GlobalPage, NotANumberGammaStandsAtTheLeftEnd)
{
    ASSERT_TRUE(e2e::WriteRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0028", 0x7FC00000));
    StartMain();
    HWND hSlider = GetDlgItem(VisiblePage(), IDC_GAMMA_SLIDER);
    // The paint moves the slider to the stored value; a first position away from 0 shows when it did.
    SendMessageW(hSlider, TBM_SETPOS, TRUE, 60);
    RedrawWindow(VisiblePage(), nullptr, nullptr, RDW_INVALIDATE);
    EXPECT_TRUE(e2e::WaitFor([&] { return SendMessageW(hSlider, TBM_GETPOS, 0, 0) == 0; }));
    CloseWithoutQuestion();
    EXPECT_EQ(ReadSetting(L"0028"), 0x7FC00000u);
}

} // namespace
} // namespace cfgtest
