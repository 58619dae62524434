// What the direction-key dialogs make of a controller state: capture, preview and the
// pad test's levels.
#include "PadCodes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const ULONGLONG kButton1 = 1ULL;

// Returns an all-zero state with every hat centred, so only the fields a case sets can produce a
// code; zero axes sit well under the magnitude of 64 that the capture cases need.
DIJOYSTATE2 Rest()
{
    DIJOYSTATE2 js = {};
    for (DWORD& pov : js.rgdwPOV)
        pov = PAD_POV_CENTRED;
    return js;
}

// Maps axis codes 32 to 39 onto X, Y, Z, Rx, Ry, Rz and the two sliders in that order, so 37 picks
// index 5, lRz; only positive codes in that range may be passed, since the code indexes the array
// directly.
LONG* AxisOf(DIJOYSTATE2& js, int code)
{
    LONG* const axes[] = { &js.lX, &js.lY, &js.lZ, &js.lRx, &js.lRy, &js.lRz, &js.rglSlider[0], &js.rglSlider[1] };
    return axes[code - 32];
}

// ---- capture -----------------------------------------------------------------------

struct CaptureCase
{
    const char* name;
    std::vector<std::pair<int, LONG>> axes;  // code 32 to 39, value
    DWORD pov0 = PAD_POV_CENTRED;
    DWORD pov1 = PAD_POV_CENTRED;
    // Extra held buttons as bits; the loop always ORs Button1 in as well.
    ULONGLONG hold = 0;
    // slider and pov are passed straight through as the flags that let sliders and hats be
    // captured.
    BOOL slider = TRUE;
    BOOL pov = TRUE;
    // A negative code names the negative direction of that axis or hat, for example -33 for the
    // stick pushed up.
    int expected;
};

// The table fixes the priority: axes first, with the lower axis code winning on a diagonal, then
// hats, then the lowest held button bit, while Button1 itself never counts. An axis counts from
// magnitude 64, so Y at 63 gives nothing and Y at 64 gives 33. Rz still captures with both flags
// FALSE, while a barred slider or hat falls through to a button. Only bits 0 to 31 are buttons, so
// bit 32 gives nothing.
const CaptureCase kCaptureCases[] = {
    { "nothing held", {}, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, TRUE, TRUE, PAD_CODE_NONE },
    { "Button1 alone", {}, PAD_POV_CENTRED, PAD_POV_CENTRED, kButton1, TRUE, TRUE, PAD_CODE_NONE },
    { "stick right", { { 32, 127 } }, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, TRUE, TRUE, 32 },
    { "stick up", { { 33, -127 } }, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, TRUE, TRUE, -33 },
    { "diagonal: X wins", { { 32, -100 }, { 33, 100 } }, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, TRUE, TRUE, -32 },
    { "axis at 63 does not count", { { 33, 63 } }, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, TRUE, TRUE, PAD_CODE_NONE },
    { "axis at -63 does not count", { { 33, -63 } }, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, TRUE, TRUE, PAD_CODE_NONE },
    { "axis at 64", { { 33, 64 } }, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, TRUE, TRUE, 33 },
    { "Rz below -63", { { 37, -64 } }, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, FALSE, FALSE, -37 },
    { "axis wins over a button", { { 33, 127 } }, PAD_POV_CENTRED, PAD_POV_CENTRED, 1ULL << 4, TRUE, TRUE, 33 },
    { "slider allowed", { { 38, 100 } }, 0, PAD_POV_CENTRED, 1ULL << 4, TRUE, TRUE, 38 },
    { "second slider", { { 39, -100 } }, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, TRUE, FALSE, -39 },
    { "slider not allowed", { { 38, 100 } }, PAD_POV_CENTRED, PAD_POV_CENTRED, 1ULL << 4, FALSE, TRUE, 4 },
    { "first hat up", {}, 0, PAD_POV_CENTRED, 0, TRUE, TRUE, -41 },
    { "first hat down", {}, 18000, PAD_POV_CENTRED, 0, TRUE, TRUE, 41 },
    { "first hat right", {}, 9000, PAD_POV_CENTRED, 0, TRUE, TRUE, 40 },
    { "first hat left", {}, 27000, PAD_POV_CENTRED, 0, TRUE, TRUE, -40 },
    { "first hat at 36000 is up", {}, 36000, PAD_POV_CENTRED, 0, TRUE, TRUE, -41 },
    { "first hat beyond 36000 gives nothing", {}, 36001, PAD_POV_CENTRED, 0, TRUE, TRUE, PAD_CODE_NONE },
    { "65535 is beyond 36000", {}, 65535, PAD_POV_CENTRED, 1ULL << 2, TRUE, TRUE, 2 },
    { "second hat up", {}, PAD_POV_CENTRED, 0, 0, TRUE, TRUE, 43 },
    { "second hat down", {}, PAD_POV_CENTRED, 18000, 0, TRUE, TRUE, -43 },
    { "second hat right", {}, PAD_POV_CENTRED, 9000, 0, TRUE, TRUE, 42 },
    { "first hat on a border, second left", {}, 4500, 27000, 0, TRUE, TRUE, -42 },
    { "borders 13500, 22500, 31500", {}, 13500, 22500, 0, TRUE, TRUE, PAD_CODE_NONE },
    { "31500 border, then a button", {}, 31500, PAD_POV_CENTRED, 1ULL << 9, TRUE, TRUE, 9 },
    { "just inside the borders", {}, 4499, PAD_POV_CENTRED, 0, TRUE, TRUE, -41 },
    { "hats not allowed: the button", {}, 9000, PAD_POV_CENTRED, 1ULL << 6, TRUE, FALSE, 6 },
    { "two buttons: the lower wins", {}, PAD_POV_CENTRED, PAD_POV_CENTRED, (1ULL << 12) | (1ULL << 5), TRUE, TRUE, 5 },
    { "Button32", {}, PAD_POV_CENTRED, PAD_POV_CENTRED, 1ULL << 31, TRUE, TRUE, 31 },
    { "bits above the buttons are no buttons", {}, PAD_POV_CENTRED, PAD_POV_CENTRED, 1ULL << 32, TRUE, TRUE, PAD_CODE_NONE },
};

TEST(PadCapture, FirstMatchInOrder)
{
    for (const CaptureCase& c : kCaptureCases) {
        DIJOYSTATE2 js = Rest();
        for (const auto& axis : c.axes)
            *AxisOf(js, axis.first) = axis.second;
        js.rgdwPOV[0] = c.pov0;
        js.rgdwPOV[1] = c.pov1;
        // hold includes kButton1, so in every case Button1 is both the new press and held.
        EXPECT_EQ(c.expected, CapturePressedInput(js, kButton1, c.hold | kButton1, c.slider, c.pov)) << c.name;
    }
}

TEST(PadCapture, NothingWithoutANewButton1Press)
{
    DIJOYSTATE2 js = Rest();
    js.lY = 127;
    // Bit 3 is the new press here, not Button1, so even a full Y deflection captures nothing.
    EXPECT_EQ(PAD_CODE_NONE, CapturePressedInput(js, 1ULL << 3, kButton1 | (1ULL << 3), TRUE, TRUE));
}

TEST(PadCapture, SectorsAndBorders)
{
    // Each hat has four 90-degree sectors around 0, 9000, 18000 and 27000. The exact borders and
    // anything above 36000 give nothing, while 36000 itself counts as up. The second hat flips the
    // vertical sign: up is 43 where the first hat gives -41.
    struct { DWORD angle; int first; int second; } cases[] = {
        { 0, -41, 43 }, { 4499, -41, 43 }, { 4500, PAD_CODE_NONE, PAD_CODE_NONE }, { 4501, 40, 42 },
        { 13499, 40, 42 }, { 13500, PAD_CODE_NONE, PAD_CODE_NONE }, { 13501, 41, -43 },
        { 22499, 41, -43 }, { 22500, PAD_CODE_NONE, PAD_CODE_NONE }, { 22501, -40, -42 },
        { 31499, -40, -42 }, { 31500, PAD_CODE_NONE, PAD_CODE_NONE }, { 31501, -41, 43 },
        { 36000, -41, 43 }, { 36001, PAD_CODE_NONE, PAD_CODE_NONE },
        { PAD_POV_CENTRED, PAD_CODE_NONE, PAD_CODE_NONE },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.first, CaptureHatCode(0, c.angle)) << c.angle;
        EXPECT_EQ(c.second, CaptureHatCode(1, c.angle)) << c.angle;
    }
}

TEST(PadCapture, TurningRuleNegatesDirectionsOnly)
{
    // Direction codes 32, 33 and 43 flip sign, while button codes 1, 4 and 31 pass through
    // unchanged.
    EXPECT_EQ(33, TurnCapturedCode(-33));
    EXPECT_EQ(-33, TurnCapturedCode(33));
    EXPECT_EQ(-43, TurnCapturedCode(43));
    EXPECT_EQ(32, TurnCapturedCode(-32));
    EXPECT_EQ(4, TurnCapturedCode(4));
    EXPECT_EQ(31, TurnCapturedCode(31));
    EXPECT_EQ(1, TurnCapturedCode(1));
}

// ---- preview -----------------------------------------------------------------------

struct PreviewCase
{
    const char* name;
    int keys[4];  // up, down, right, left
    // Menu mode flag for PreviewMarker.
    BOOL menu;
    LONG lx, ly;
    DWORD pov0;
    DWORD pov1;
    ULONGLONG hold;
    LONG x, y;
};

// Stick keys pass raw axis values through (-20, 5), and hats give ±127 within the preview sectors.
// In menu mode any nonzero y zeroes x, so a hat diagonal shows as up only. A horizontal hat code
// on the vertical keys turns left into up and right into down. A held button on a key gives full
// deflection and overrides that key's axis. With all four keys on held code 0, down and left win.
const PreviewCase kPreviewCases[] = {
    { "stick down-right", { 33, 33, 32, 32 }, FALSE, 127, 127, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, 127, 127 },
    { "stick raw values", { 33, 33, 32, 32 }, FALSE, -20, 5, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, -20, 5 },
    { "menu mode: any y clears x", { 33, 33, 32, 32 }, TRUE, 127, 2, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, 0, 2 },
    { "menu mode: hat up-right", { 41, 41, 40, 40 }, TRUE, 0, 0, 4500, PAD_POV_CENTRED, 0, 0, -127 },
    { "move keys: hat up-right", { 41, 41, 40, 40 }, FALSE, 0, 0, 4500, PAD_POV_CENTRED, 0, 127, -127 },
    { "hat down-left", { 41, 41, 40, 40 }, FALSE, 0, 0, 22500, PAD_POV_CENTRED, 0, -127, 127 },
    { "second hat up", { -43, -43, 42, 42 }, FALSE, 0, 0, PAD_POV_CENTRED, 0, 0, 0, -127 },
    { "second hat down-right", { -43, -43, 42, 42 }, FALSE, 0, 0, PAD_POV_CENTRED, 13500, 0, 127, 127 },
    { "horizontal hat on the vertical keys: left is up", { 40, 40, 32, 32 }, FALSE, 0, 0, 27000, PAD_POV_CENTRED, 0, 0, -127 },
    { "horizontal hat on the vertical keys: right is down", { 40, 40, 32, 32 }, FALSE, 0, 0, 9000, PAD_POV_CENTRED, 0, 0, 127 },
    { "65535 is up", { 41, 41, 40, 40 }, FALSE, 0, 0, 65535, PAD_POV_CENTRED, 0, 0, -127 },
    { "down button held overrides the up axis", { 33, 5, 32, 32 }, FALSE, 0, -127, PAD_POV_CENTRED, PAD_POV_CENTRED, 1ULL << 5, 0, 127 },
    { "down button up: the axis", { 33, 5, 32, 32 }, FALSE, 0, -127, PAD_POV_CENTRED, PAD_POV_CENTRED, 0, 0, -127 },
    { "Button32 held", { 31, 33, 32, 32 }, FALSE, 0, 0, PAD_POV_CENTRED, PAD_POV_CENTRED, 1ULL << 31, 0, 0 },
    { "code 0 with Button1 held", { 0, 0, 0, 0 }, FALSE, 0, 0, PAD_POV_CENTRED, PAD_POV_CENTRED, 1ULL, -127, 127 },
    { "buttons up, down, right, left", { 12, 14, 13, 15 }, FALSE, 0, 0, PAD_POV_CENTRED, PAD_POV_CENTRED, (1ULL << 12) | (1ULL << 15), -127, -127 },
};

TEST(PadPreview, MarkerFromTheFourCodes)
{
    for (const PreviewCase& c : kPreviewCases) {
        DIJOYSTATE2 js = Rest();
        js.lX = c.lx;
        js.lY = c.ly;
        js.rgdwPOV[0] = c.pov0;
        js.rgdwPOV[1] = c.pov1;
        // Both outputs start at 99, so every expectation proves PreviewMarker wrote x and y.
        LONG x = 99;
        LONG y = 99;
        PreviewMarker(js, c.hold, c.keys, c.menu, &x, &y);
        EXPECT_EQ(c.x, x) << c.name;
        EXPECT_EQ(c.y, y) << c.name;
    }
}

// Preview sectors span 135 degrees, so a diagonal counts for both neighbours. Up runs from just
// above 29250 to just below 6750, and right from 2250 to just below 15750. Down and left follow
// the same pattern, inclusive at the low border.
TEST(PadPreview, SectorsOf135Degrees)
{
    EXPECT_TRUE(PovInPreviewSector(6749, PAD_DIR_UP));
    EXPECT_FALSE(PovInPreviewSector(6750, PAD_DIR_UP));
    EXPECT_FALSE(PovInPreviewSector(29250, PAD_DIR_UP));
    EXPECT_TRUE(PovInPreviewSector(29251, PAD_DIR_UP));
    EXPECT_FALSE(PovInPreviewSector(2249, PAD_DIR_RIGHT));
    EXPECT_TRUE(PovInPreviewSector(2250, PAD_DIR_RIGHT));
    EXPECT_FALSE(PovInPreviewSector(15750, PAD_DIR_RIGHT));
    EXPECT_TRUE(PovInPreviewSector(11250, PAD_DIR_DOWN));
    EXPECT_FALSE(PovInPreviewSector(24750, PAD_DIR_DOWN));
    EXPECT_TRUE(PovInPreviewSector(20250, PAD_DIR_LEFT));
    EXPECT_TRUE(PovInPreviewSector(33749, PAD_DIR_LEFT));
    EXPECT_FALSE(PovInPreviewSector(33750, PAD_DIR_LEFT));
}

// ---- pad test ----------------------------------------------------------------------

TEST(PadTestLevels, PovToXAndY)
{
    // PovToX and PovToY split the circle into eight 45-degree sectors. For example, 2249 is still
    // plain up while 2250 is already up-right, and 6751 becomes plain right. Centred gives (0, 0),
    // and 65535 reads as up.
    struct { DWORD angle; LONG x; LONG y; } cases[] = {
        { PAD_POV_CENTRED, 0, 0 }, { 0, 0, -127 }, { 4500, 127, -127 }, { 9000, 127, 0 },
        { 13500, 127, 127 }, { 18000, 0, 127 }, { 22500, -127, 127 }, { 27000, -127, 0 },
        { 31500, -127, -127 }, { 2249, 0, -127 }, { 2250, 127, -127 }, { 6750, 127, -127 },
        { 6751, 127, 0 }, { 11249, 127, 0 }, { 11250, 127, 127 }, { 15750, 0, 127 },
        { 20249, 0, 127 }, { 20250, -127, 127 }, { 24750, -127, 0 }, { 29249, -127, 0 },
        { 29250, -127, -127 }, { 33750, 0, -127 }, { 65535, 0, -127 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.x, PovToX(c.angle)) << c.angle;
        EXPECT_EQ(c.y, PovToY(c.angle)) << c.angle;
    }
}

TEST(PadTestLevels, AxisLevelRules)
{
    DIJOYSTATE2 js = Rest();
    js.lX = 17;
    js.lRz = -90;
    js.rglSlider[1] = 44;
    js.rgdwPOV[0] = 13500;  // down-right
    js.rgdwPOV[1] = 0;      // up
    // A positive axis code returns the raw axis value and a negative one its negation. Codes 38
    // and 39 need the slider flag, and hat codes need the pov flag, or the level is 0. A hat code
    // gives ±127 when its hat points that way along its axis: the first hat at 13500 feeds both 40
    // and 41, and the second hat up gives 127 for 43 and 0 for 42. Button code 5, -1 and 44 all
    // give 0.
    struct { int code; BOOL slider; BOOL pov; LONG level; } cases[] = {
        { 32, FALSE, FALSE, 17 }, { -32, FALSE, FALSE, -17 }, { 37, FALSE, FALSE, -90 },
        { 39, TRUE, FALSE, 44 }, { -39, TRUE, FALSE, -44 }, { 39, FALSE, TRUE, 0 },
        { 40, FALSE, TRUE, 127 }, { 41, FALSE, TRUE, 127 }, { -41, FALSE, TRUE, -127 },
        { 41, TRUE, FALSE, 0 }, { 42, FALSE, TRUE, 0 }, { 43, FALSE, TRUE, 127 },
        { -43, FALSE, TRUE, -127 }, { 5, TRUE, TRUE, 0 }, { -1, TRUE, TRUE, 0 }, { 44, TRUE, TRUE, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.level, TestAxisLevel(js, c.code, c.slider, c.pov)) << c.code;
}

TEST(PadTestLevels, ButtonLevelOnlyForHeldButtons)
{
    // Bit 34 is held, yet code 34 reads 0, and even with every bit set code 33 reads 0: only codes
    // 0 to 31 are buttons, at 127 when held.
    const ULONGLONG hold = (1ULL << 0) | (1ULL << 31) | (1ULL << 34);
    EXPECT_EQ(127, TestButtonLevel(hold, 0));
    EXPECT_EQ(127, TestButtonLevel(hold, 31));
    EXPECT_EQ(0, TestButtonLevel(hold, 1));
    EXPECT_EQ(0, TestButtonLevel(hold, -1));
    EXPECT_EQ(0, TestButtonLevel(hold, 34));
    EXPECT_EQ(0, TestButtonLevel(~0ULL, 33));
}

TEST(PadTestLevels, CrossReadsAxesFromDownAndRightAndButtonsUpAndLeftFirst)
{
    DIJOYSTATE2 js = Rest();
    js.lX = -127;
    // x and y are reused across calls, and each call overwrites both, as x going from -127 back to
    // 0 shows.
    LONG x = 0, y = 0;
    const int stick[4] = { 33, 33, 32, 32 };
    TestCrossLevel(js, 0, stick, TRUE, TRUE, &x, &y);
    EXPECT_EQ(-127, x);
    EXPECT_EQ(0, y);

    const int buttons[4] = { 12, 14, 13, 15 };  // up, down, right, left
    // Up and down held together give -127, so for buttons the up key is read before down, the
    // reverse of the preview's down-wins rule.
    TestCrossLevel(Rest(), (1ULL << 12) | (1ULL << 14), buttons, TRUE, TRUE, &x, &y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(-127, y);  // up wins over down
    TestCrossLevel(Rest(), (1ULL << 14) | (1ULL << 13), buttons, TRUE, TRUE, &x, &y);
    EXPECT_EQ(127, x);
    EXPECT_EQ(127, y);

    js = Rest();
    js.rgdwPOV[1] = 18000;
    const int secondHat[4] = { -43, -43, 42, 42 };
    // The down key holds -43, so the second hat pointing down (18000) gives +127 on y.
    TestCrossLevel(js, 0, secondHat, TRUE, TRUE, &x, &y);
    EXPECT_EQ(0, x);
    EXPECT_EQ(127, y);
}

} // namespace
