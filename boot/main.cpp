#include "BootLauncher.h"

// No window and no message loop: start the platform launcher and end at once.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    CBootLauncher launcher;
    if (launcher.CanLaunch())
        launcher.Launch();
    return 0;
}
