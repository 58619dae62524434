#pragma once
// What the gamepad-tool stand-in and the tests that start it agree on.

// Written beside the stand-in at its start: its command line, "<dwFlags> <wShowWindow>"
// of its start-up information, its current folder, one per line.
const char kStandInRecordFile[] = "standin.txt";
// Read beside the stand-in when it ends: the exit code to end with.
const char kStandInExitFile[] = "standin-exit.txt";
// Manual-reset event: set, the stand-in ends.
const char kStandInEndEvent[] = "VdkTestJoyStandInEnd";
