#pragma once
// Where the tool's help file lies: beside the program.
#include <windows.h>

#include <stddef.h>

extern const char PAD_HELP_FILE[];  // "\VdkJoyConfig.chm"

// The folder of the program file modulePath (cut at its last backslash, else at its last
// slash, else the whole path) followed by PAD_HELP_FILE. Double-byte characters of the
// ANSI code page codePage are stepped over whole, so a trail byte that equals '\' is no
// separator. FALSE, with out untouched, when the result does not fit into outSize bytes.
BOOL MakeHelpFilePath(const char* modulePath, UINT codePage, char* out, size_t outSize);
