#pragma once
#include <windows.h>

// The game's install folder, recorded by the platform's installer as the string value
// "0015" under HKLM\SOFTWARE\Wendaloo\InstallFolder. The boot stub lies there and the
// Media Center files are written there.

// Size of every path buffer of the tool, terminating zero included.
const int kPathBufferSize = MAX_PATH;

// Fills folder (kPathBufferSize bytes) with the install folder, without a trailing
// backslash. FALSE, with folder untouched, when it cannot be read.
BOOL GetInstallFolder(char* folder);

// Reads the path-like value valueName of HKLM\subKey into out (kPathBufferSize bytes),
// dropping one trailing backslash. FALSE, with out untouched, when the key cannot be
// opened with all access, the value is missing, or it does not fit the buffer.
BOOL ReadRegistryPath(char* out, const char* subKey, const char* valueName);

// Appends suffix to the zero-terminated text in buffer (size bytes in all); FALSE, with
// buffer untouched, when the result would not fit. Paths are never cut short.
BOOL AppendPath(char* buffer, size_t size, const char* suffix);
