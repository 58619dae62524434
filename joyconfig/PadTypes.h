#pragma once
// Types and constants shared by the controller layer and the dialogs that read it.
#include <windows.h>

// One controller input: 0 to 31 a button, +-32 to +-37 the axes X, Y, Z, Rx, Ry, Rz,
// +-38 and +-39 the sliders, +-40 to +-43 the hat switches' horizontal and vertical
// directions (first hat 40 and 41, second hat 42 and 43).
typedef int PadInputCode;

const PadInputCode PAD_CODE_UNASSIGNED = -1;  // a slot with no input
const PadInputCode PAD_CODE_NONE = -255;      // capture: nothing was pressed

// Bits of g_padHold and g_padTrigger above the 32 buttons (bit n is button n).
const ULONGLONG PAD_BIT_RIGHT = 1ULL << 32;
const ULONGLONG PAD_BIT_LEFT = 1ULL << 33;
const ULONGLONG PAD_BIT_UP = 1ULL << 34;
const ULONGLONG PAD_BIT_DOWN = 1ULL << 35;
const int PAD_BUTTON_COUNT = 32;

const LONG PAD_AXIS_RANGE = 127;      // axes and sliders report -127 to 127
const LONG PAD_AXIS_THRESHOLD = 63;   // a stick direction counts beyond this

const DWORD PAD_EVENT_BUFFER_SIZE = 10240;  // events the device keeps between polls
const DWORD PAD_EVENT_READ_MAX = 512;       // events read at one poll
const int PAD_VIBRATION_SLOTS = 8;

// Every dialog that reads the controller polls it from this window timer.
const UINT_PTR PAD_TIMER_ID = 1;
const UINT PAD_TIMER_MS = 80;
