#pragma once
// The two text values in which the tool keeps its result: "padsin000", the 27 assignment
// slots, and "padmode000", the four mode flags, each a list of decimal integers joined by
// commas. Splitting and composing the lists, and the settings key that holds them.
#include <windows.h>

#include <stddef.h>

const int PAD_SLOT_COUNT = 27;   // slots 0 to 26 of "padsin000"
const int PAD_MODE_COUNT = 4;    // pad enabled, force feedback, sliders, hat switches

extern const char PAD_VALUE_ASSIGN[];  // "padsin000"
extern const char PAD_VALUE_MODE[];    // "padmode000"

// Bytes read from a stored value at start-up; a longer value is not loaded.
const DWORD PAD_LOAD_BYTES = 128;
// Bytes read from a stored value for the change test at close.
const DWORD PAD_STORED_BYTES = 512;
// Room for a composed list: 27 values of at most 11 characters ("-2147483648"), 26
// commas and the NUL. Loaded values are not range-checked, so any 32-bit number must fit.
const size_t PAD_TEXT_BYTES = 512;
static_assert(PAD_TEXT_BYTES >= PAD_SLOT_COUNT * 11 + (PAD_SLOT_COUNT - 1) + 1,
              "a composed list of any 27 numbers must fit");

// Flags used when "padmode000" is missing or holds fewer than four fields.
extern const int g_anDefaultMode[PAD_MODE_COUNT];

// The sub-key of HKEY_LOCAL_MACHINE that holds the game's settings, rebuilt at each call
// into a process-wide buffer.
const char* GetSettingsKeyName();

// Splits `text` at commas and spaces: a run of separators counts as one, an empty field
// holds no position. Each field gives its leading decimal number with an optional sign
// (0 when it has none), clamped to the 32-bit range. Stores at most `maxCount` values
// and returns how many it stored.
int ParsePadList(const char* text, int* values, int maxCount);

// Writes the values as "%d,%d,...". Returns false, with an empty text, when the buffer
// is too small (never for PAD_TEXT_BYTES).
bool ComposePadList(const int* values, int count, char* text, size_t textSize);
