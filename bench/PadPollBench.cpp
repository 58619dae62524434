// Heap allocations of CPadInput::Poll in steady state, against the scripted dinput8.dll:
// one force-feedback controller whose buttons, stick and vibration change between polls.
// Prints "allocations polls".
#include "CountingHeap.h"
#include "PadInput.h"
#include "PadScript.h"

#include <cstdio>

int main()
{
    padscript::PadScript script;
    script.Attach(0, "Bench pad", true, 2);
    HWND hWnd = CreateWindowA("STATIC", "pad", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    CPadInput* pPad = new CPadInput;
    g_pPadInput = pPad;
    pPad->m_hWndCoop = hWnd;
    pPad->Create(GetModuleHandleA(NULL));
    if (script.DirectInputCreated() == 0) {
        std::printf("no-double\n");
        return 1;
    }

    const int kWarmUp = 50, kPolls = 2000;
    long nAllocations = 0;
    for (int i = 0; i < kWarmUp + kPolls; ++i) {
        script.Press(0, i % 12);
        script.SetAxis(0, padscript::AXIS_X, (i % 3 - 1) * 127);
        if (i % 2 == 1)
            script.Release(0, (i - 1) % 12);
        if (i % 8 == 0)
            pPad->AddVibration(10000, 1000, 5);
        long nBefore = BenchAllocations();
        pPad->Poll();
        if (i >= kWarmUp)
            nAllocations += BenchAllocations() - nBefore;
    }
    std::printf("%ld %d\n", nAllocations, kPolls);
    delete pPad;
    DestroyWindow(hWnd);
    return 0;
}
