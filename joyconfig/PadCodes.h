#pragma once
// What the direction-key dialogs make of the controller state: the capture of one
// direction, the preview of a stored key set, and the levels of the pad test. Pure
// functions of a state and the button masks, so that a poll allocates nothing.
#ifndef DIRECTINPUT_VERSION
#define DIRECTINPUT_VERSION 0x0800
#endif
#include <windows.h>
#include <dinput.h>

#include "PadTypes.h"

const DWORD PAD_POV_CENTRED = 0xFFFFFFFF;
const LONG PAD_LEVEL_FULL = 127;

// A direction of a key set, in the order the capture, preview and test dialogs keep.
enum PadDirection { PAD_DIR_UP, PAD_DIR_DOWN, PAD_DIR_RIGHT, PAD_DIR_LEFT };

// The raw value of axis or slider code |nCode| (32 to 39); 0 for any other code.
LONG PadAxisValue(const DIJOYSTATE2& js, PadInputCode nCode);

// Capture of one direction: the code of what is held while Button1 was newly pressed,
// or PAD_CODE_NONE. Axes first, then sliders and hat switches when allowed, then
// Button2 to Button32.
PadInputCode CapturePressedInput(const DIJOYSTATE2& js, ULONGLONG trigger, ULONGLONG hold,
                                 BOOL bUseSlider, BOOL bUsePOV);
// The capture code of hat nHat (0 or 1) at the given angle; PAD_CODE_NONE when centred,
// on a border between two sectors or beyond 36000.
PadInputCode CaptureHatCode(int nHat, DWORD dwAngle);
// Up and left store a direction code negated, a button code as it is.
PadInputCode TurnCapturedCode(PadInputCode nCode);

// Preview of the confirmation dialog: whether a hat angle lies in the 135-degree sector of
// a direction (diagonals lie in two).
BOOL PovInPreviewSector(DWORD dwAngle, PadDirection direction);
// The marker value of a stored key set (codes up, down, right, left): each code that
// counts writes its slot's level over the earlier ones.
void PreviewMarker(const DIJOYSTATE2& js, ULONGLONG hold, const int anKey[4], BOOL bMenuMode,
                   LONG* pX, LONG* pY);

// Pad test: a hat angle as a horizontal or vertical level, -127, 0 or 127.
LONG PovToX(DWORD dwAngle);
LONG PovToY(DWORD dwAngle);
// 127 while the button of nCode is held, else 0 (also for every code that is no button).
LONG TestButtonLevel(ULONGLONG hold, PadInputCode nCode);
// The signed level of an axis, slider (when bSlider) or hat code (when bPov); 0 otherwise.
LONG TestAxisLevel(const DIJOYSTATE2& js, PadInputCode nCode, BOOL bSlider, BOOL bPov);
// The level of one cross of a key set (up, down, right, left): an axis, slider or hat is
// read from the down and right codes; buttons count on every code, up and left first.
void TestCrossLevel(const DIJOYSTATE2& js, ULONGLONG hold, const int anKey[4], BOOL bSlider,
                    BOOL bPov, LONG* pX, LONG* pY);
