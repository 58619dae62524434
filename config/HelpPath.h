#pragma once
#include <windows.h>

#include <stddef.h>

// The help file's path: the folder of the program file modulePath (cut at its last
// backslash, else at its last slash) joined with fileName by a backslash. Texts are in
// the ANSI code page codePage, whose double-byte characters are stepped over whole, so
// a trail byte equal to '\' is never taken for a separator. FALSE, with out untouched,
// when the result does not fit into outSize bytes.
BOOL MakeHelpPath(const char* modulePath, const char* fileName, UINT codePage, char* out,
                  size_t outSize);
