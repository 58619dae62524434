/*
 * Maps controller inputs to integer codes. Codes from 0 below PAD_BUTTON_COUNT are buttons; 32 to
 * 37 are the axes X, Y, Z, Rx, Ry and Rz; 38 and 39 are the sliders; 40 to 43 are the two hats'
 * horizontal and vertical directions. A negative code means the reverse direction. The capture
 * functions turn a pad state into such a code when Button1 is pressed, PreviewMarker places the
 * confirmation marker, and the Test functions give the test dialog's levels. Hat angles are in
 * hundredths of a degree.
 */
#include "PadCodes.h"

namespace {

const PadInputCode kFirstAxisCode = 32;
const PadInputCode kFirstSliderCode = 38;
const PadInputCode kLastSliderCode = 39;
const PadInputCode kFirstHatCode = 40;
const PadInputCode kLastHatCode = 43;

bool IsButton(PadInputCode nCode)
{
    return nCode >= 0 && nCode < PAD_BUTTON_COUNT;
}

bool IsHeld(ULONGLONG mask, PadInputCode nCode)
{
    return IsButton(nCode) && (mask & (1ULL << nCode)) != 0;
}

// The capture sectors are 90 degrees wide; the diagonals between them count for none.
PadDirection CaptureSector(DWORD p, bool* pFound)
{
    *pFound = true;
    // Up takes 0 to 4499 and 31501 to 36000. So 9000 gives right, while exactly 4500, 13500, 22500
    // or 31500 gives no direction.
    if (p < 4500 || (p > 31500 && p <= 36000))
        return PAD_DIR_UP;
    if (p > 13500 && p < 22500)
        return PAD_DIR_DOWN;
    if (p > 4500 && p < 13500)
        return PAD_DIR_RIGHT;
    if (p > 22500 && p < 31500)
        return PAD_DIR_LEFT;
    *pFound = false;
    return PAD_DIR_UP;
}

// A captured hat code as hat and direction: the second hat's vertical sign is reversed.
bool HatOfCode(PadInputCode k, int* pHat, PadDirection* pDirection)
{
    switch (k) {
    case 40: *pHat = 0; *pDirection = PAD_DIR_RIGHT; return true;
    case -40: *pHat = 0; *pDirection = PAD_DIR_LEFT; return true;
    case 41: *pHat = 0; *pDirection = PAD_DIR_DOWN; return true;
    case -41: *pHat = 0; *pDirection = PAD_DIR_UP; return true;
    case 42: *pHat = 1; *pDirection = PAD_DIR_RIGHT; return true;
    case -42: *pHat = 1; *pDirection = PAD_DIR_LEFT; return true;
    case 43: *pHat = 1; *pDirection = PAD_DIR_UP; return true;
    case -43: *pHat = 1; *pDirection = PAD_DIR_DOWN; return true;
    default: return false;
    }
}

// Writes the slot's level or the input's raw value into *pValue when code c counts.
void PreviewSlot(const DIJOYSTATE2& js, ULONGLONG hold, PadInputCode c, PadDirection slot, LONG* pValue)
{
    // Up and left show a full negative level, down and right a full positive one. The value is
    // written only when the code counts, so a later slot on the same axis overwrites an earlier
    // one.
    const LONG nLevel = (slot == PAD_DIR_UP || slot == PAD_DIR_LEFT) ? -PAD_LEVEL_FULL : PAD_LEVEL_FULL;
    const PadInputCode nAbs = c < 0 ? -c : c;
    // Axis and slider codes give the raw signed axis value whatever the slot, so one code in both
    // the up and down slot moves the marker both ways.
    if (nAbs >= kFirstAxisCode && nAbs <= kLastSliderCode) {
        *pValue = PadAxisValue(js, c);
        return;
    }
    if (nAbs >= kFirstHatCode && nAbs <= kLastHatCode) {
        // One hat code serves both slots of a pair: for the menu keys, 41 in the up slot becomes
        // -41, the first hat's up, and in the down slot stays 41, its down.
        const PadInputCode k = (slot == PAD_DIR_DOWN || slot == PAD_DIR_RIGHT) ? c : -c;
        int nHat = 0;
        PadDirection direction = PAD_DIR_UP;
        if (HatOfCode(k, &nHat, &direction)) {
            DWORD p = js.rgdwPOV[nHat];
            if (p != PAD_POV_CENTRED && PovInPreviewSector(p, direction))
                *pValue = nLevel;
        }
        return;
    }
    if (IsHeld(hold, c))
        *pValue = nLevel;
}

} // namespace

LONG PadAxisValue(const DIJOYSTATE2& js, PadInputCode nCode)
{
    const PadInputCode nAbs = nCode < 0 ? -nCode : nCode;
    LONG nValue = 0;
    switch (nAbs) {
    case 32: nValue = js.lX; break;
    case 33: nValue = js.lY; break;
    case 34: nValue = js.lZ; break;
    case 35: nValue = js.lRx; break;
    case 36: nValue = js.lRy; break;
    case 37: nValue = js.lRz; break;
    case 38: nValue = js.rglSlider[0]; break;
    case 39: nValue = js.rglSlider[1]; break;
    default: return 0;
    }
    // A negative code reverses the axis: -33 gives -lY.
    return nCode < 0 ? -nValue : nValue;
}

PadInputCode CaptureHatCode(int nHat, DWORD dwAngle)
{
    static const PadInputCode kCodes[2][4] = {
        { -41, 41, 40, -40 },  // first hat: up, down, right, left
        { 43, -43, 42, -42 },  // second hat: its vertical sign is the reverse
    };
    if (dwAngle == PAD_POV_CENTRED || nHat < 0 || nHat > 1)
        return PAD_CODE_NONE;
    bool bFound = false;
    PadDirection sector = CaptureSector(dwAngle, &bFound);
    // The row is the hat and the column the sector, so the first hat at 9000 gives 40 and the
    // second hat at 0 gives 43.
    return bFound ? kCodes[nHat][sector] : PAD_CODE_NONE;
}

PadInputCode CapturePressedInput(const DIJOYSTATE2& js, ULONGLONG trigger, ULONGLONG hold,
                                 BOOL bUseSlider, BOOL bUsePOV)
{
    // Nothing is captured unless Button1 was newly pressed in this poll; the result is whatever
    // else is pushed or held at that moment.
    if ((trigger & 1ULL) == 0)
        return PAD_CODE_NONE;
    const PadInputCode nLastCode = bUseSlider ? kLastSliderCode : kFirstSliderCode - 1;
    // Axes are searched in code order and the first one past the threshold wins, before any hat or
    // button. Y pushed negative gives -33 even if a later axis is pushed further.
    for (PadInputCode nCode = kFirstAxisCode; nCode <= nLastCode; ++nCode) {
        LONG nValue = PadAxisValue(js, nCode);
        if (nValue > PAD_AXIS_THRESHOLD)
            return nCode;
        if (nValue < -PAD_AXIS_THRESHOLD)
            return -nCode;
    }
    if (bUsePOV) {
        for (int nHat = 0; nHat < 2; ++nHat) {
            PadInputCode nCode = CaptureHatCode(nHat, js.rgdwPOV[nHat]);
            if (nCode != PAD_CODE_NONE)
                return nCode;
        }
    }
    // Button1 itself is the trigger and never a direction.
    for (PadInputCode nCode = 1; nCode < PAD_BUTTON_COUNT; ++nCode)
        if (IsHeld(hold, nCode))
            return nCode;
    return PAD_CODE_NONE;
}

PadInputCode TurnCapturedCode(PadInputCode nCode)
{
    // Negates axis and hat codes, reversing their direction, and leaves button codes alone: 33
    // becomes -33, 5 stays 5.
    return (nCode >= kFirstAxisCode || nCode <= -kFirstAxisCode) ? -nCode : nCode;
}

BOOL PovInPreviewSector(DWORD p, PadDirection direction)
{
    // Each preview sector is 135 degrees wide and overlaps both neighbours, so 4500 counts as up
    // and as right.
    switch (direction) {
    case PAD_DIR_UP: return p < 6750 || p > 29250;
    case PAD_DIR_RIGHT: return p >= 2250 && p < 15750;
    case PAD_DIR_DOWN: return p >= 11250 && p < 24750;
    case PAD_DIR_LEFT: return p >= 20250 && p < 33750;
    }
    return FALSE;
}

void PreviewMarker(const DIJOYSTATE2& js, ULONGLONG hold, const int anKey[4], BOOL bMenuMode,
                   LONG* pX, LONG* pY)
{
    LONG x = 0;
    LONG y = 0;
    PreviewSlot(js, hold, anKey[PAD_DIR_UP], PAD_DIR_UP, &y);
    PreviewSlot(js, hold, anKey[PAD_DIR_DOWN], PAD_DIR_DOWN, &y);
    PreviewSlot(js, hold, anKey[PAD_DIR_RIGHT], PAD_DIR_RIGHT, &x);
    PreviewSlot(js, hold, anKey[PAD_DIR_LEFT], PAD_DIR_LEFT, &x);
    // Menu keys move one way at a time, vertical first.
    if (bMenuMode && y != 0)
        x = 0;
    *pX = x;
    *pY = y;
}

LONG PovToX(DWORD p)
{
    if (p == PAD_POV_CENTRED)
        return 0;
    if (p >= 20250 && p < 33750)
        return -PAD_LEVEL_FULL;
    if (p >= 2250 && p < 15750)
        return PAD_LEVEL_FULL;
    return 0;
}

LONG PovToY(DWORD p)
{
    if (p == PAD_POV_CENTRED)
        return 0;
    if (p <= 6750 || p >= 29250)
        return -PAD_LEVEL_FULL;
    if (p >= 11250 && p < 24750)
        return PAD_LEVEL_FULL;
    return 0;
}

LONG TestButtonLevel(ULONGLONG hold, PadInputCode nCode)
{
    return IsHeld(hold, nCode) ? PAD_LEVEL_FULL : 0;
}

LONG TestAxisLevel(const DIJOYSTATE2& js, PadInputCode nCode, BOOL bSlider, BOOL bPov)
{
    const PadInputCode nAbs = nCode < 0 ? -nCode : nCode;
    LONG nLevel = 0;
    // Plain axes always count; sliders count only with bSlider and hats only with bPov, otherwise
    // the level is 0.
    if (nAbs >= kFirstAxisCode && nAbs < kFirstSliderCode) {
        nLevel = PadAxisValue(js, nAbs);
    } else if (nAbs >= kFirstSliderCode && nAbs <= kLastSliderCode) {
        nLevel = bSlider ? PadAxisValue(js, nAbs) : 0;
    } else if (nAbs >= kFirstHatCode && nAbs <= kLastHatCode) {
        const int nHat = nAbs < 42 ? 0 : 1;
        const DWORD p = js.rgdwPOV[nHat];
        if (!bPov || p == PAD_POV_CENTRED)
            return 0;
        switch (nAbs) {
        case 40: nLevel = PovToX(p); break;
        case 41: nLevel = PovToY(p); break;
        case 42: nLevel = PovToX(p); break;
        default: nLevel = -PovToY(p); break;  // 43 is positive while the second hat is pushed up
        }
    }
    return nCode < 0 ? -nLevel : nLevel;
}

void TestCrossLevel(const DIJOYSTATE2& js, ULONGLONG hold, const int anKey[4], BOOL bSlider,
                    BOOL bPov, LONG* pX, LONG* pY)
{
    // The down key's axis or hat level comes first and covers both directions, as the patterns
    // store one axis code in both slots. Only when it is 0 are the up and then the down key read
    // as buttons, with up giving a negative level.
    LONG y = TestAxisLevel(js, anKey[PAD_DIR_DOWN], bSlider, bPov);
    if (y == 0)
        y = -TestButtonLevel(hold, anKey[PAD_DIR_UP]);
    if (y == 0)
        y = TestButtonLevel(hold, anKey[PAD_DIR_DOWN]);
    // Horizontal works the same way from the right key, with a held left button giving a negative
    // level.
    LONG x = TestAxisLevel(js, anKey[PAD_DIR_RIGHT], bSlider, bPov);
    if (x == 0)
        x = -TestButtonLevel(hold, anKey[PAD_DIR_LEFT]);
    if (x == 0)
        x = TestButtonLevel(hold, anKey[PAD_DIR_RIGHT]);
    *pX = x;
    *pY = y;
}
