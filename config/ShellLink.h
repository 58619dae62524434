#pragma once
#include <windows.h>

// Shell links through the shell-link COM object.

// Fills path (size bytes) with the file-system path of the current user's own desktop
// folder. On failure the thread's last error tells which step failed: 1 the folder's item
// list, 2 the desktop's shell folder; other codes come from the name's conversion.
HRESULT GetDesktopPathSH(char* path, int size);

// Writes the link file linkFile pointing at target, replacing an existing file.
// COM must be initialised on the calling thread.
HRESULT CreateShortCut(const char* target, const char* linkFile, const char* description,
                       const char* arguments, const char* workingDir);
