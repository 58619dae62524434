// Linked into the bench twin of the configuration tool: counts the heap allocations made
// between the main dialog's watch ticks (timer 1 of the top-level dialog) in steady state,
// and writes "allocations ticks" to the file named by VDK_BENCH_OUT.
#include "CountingHeap.h"

#include <windows.h>

#include <cstdio>

namespace {
const int kWarmUpTicks = 10;
const int kMeasuredTicks = 100;

HHOOK g_hHook = NULL;
int g_nTicks = 0;
long g_nStart = 0;

bool IsWatchTick(const MSG& msg)
{
    if (msg.message != WM_TIMER || msg.wParam != 1 || msg.hwnd == NULL)
        return false;
    wchar_t szClass[16];
    return GetAncestor(msg.hwnd, GA_ROOT) == msg.hwnd &&
           GetClassNameW(msg.hwnd, szClass, 16) > 0 && lstrcmpW(szClass, L"#32770") == 0;
}

void Report(long nAllocations)
{
    char szPath[MAX_PATH];
    if (GetEnvironmentVariableA("VDK_BENCH_OUT", szPath, MAX_PATH) == 0)
        return;
    char szPart[MAX_PATH + 8];
    wsprintfA(szPart, "%s.part", szPath);
    FILE* f = std::fopen(szPart, "w");
    if (f == nullptr)
        return;
    std::fprintf(f, "%ld %d\n", nAllocations, kMeasuredTicks);
    std::fclose(f);
    MoveFileExA(szPart, szPath, MOVEFILE_REPLACE_EXISTING);
}

// Sees each message as the dialog's loop takes it, before it is dispatched: the count
// from tick 10 to tick 110 covers the handling of exactly 100 ticks.
LRESULT CALLBACK OnGetMessage(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION && wParam == PM_REMOVE && IsWatchTick(*reinterpret_cast<MSG*>(lParam))) {
        ++g_nTicks;
        if (g_nTicks == kWarmUpTicks)
            g_nStart = BenchAllocations();
        else if (g_nTicks == kWarmUpTicks + kMeasuredTicks)
            Report(BenchAllocations() - g_nStart);
    }
    return CallNextHookEx(g_hHook, nCode, wParam, lParam);
}

struct InstallHook
{
    InstallHook() { g_hHook = SetWindowsHookExW(WH_GETMESSAGE, OnGetMessage, NULL, GetCurrentThreadId()); }
} g_installHook;
}  // namespace
