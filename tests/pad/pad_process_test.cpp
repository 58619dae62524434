// The double in a program of its own, loaded as the tool's tests load it: copied beside the
// program, which is started with the override "dinput8=n,b".
#include "PadScript.h"
#include "e2e.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The magnitudes recorded so far, oldest first (at most the history's length).
std::vector<LONG> Magnitudes(const padscript::PadRecord& r)
{
    std::vector<LONG> all;
    LONG first = r.magnitudeCount > padscript::kMagnitudeHistory ? r.magnitudeCount - padscript::kMagnitudeHistory : 0;
    for (LONG i = first; i < r.magnitudeCount; ++i)
        all.push_back(r.magnitudes[i % padscript::kMagnitudeHistory]);
    return all;
}

bool Contains(const std::vector<LONG>& all, const std::vector<LONG>& run)
{
    return std::search(all.begin(), all.end(), run.begin(), run.end()) != all.end();
}

TEST(PadProcess, ProgramReadsTheScriptedController)
{
    padscript::PadScript script;
    script.Attach(0, "Rumble", true, 1);
    e2e::TempFolder dir(L"pad probe");
    ASSERT_TRUE(dir.Copy(e2e::FromHostPath(PAD_PROBE_EXE), L"pad_probe.exe"));
    ASSERT_TRUE(dir.Copy(e2e::FromHostPath(DINPUT8_DOUBLE_DLL), L"dinput8.dll"));

    e2e::Process probe;
    e2e::LaunchOptions options;
    options.dllOverrides = L"dinput8=n,b";
    ASSERT_TRUE(probe.Start(dir / L"pad_probe.exe", options));
    HWND hWnd = e2e::WaitWindow(L"VdkPadProbe", nullptr, probe.Id());
    ASSERT_TRUE(hWnd != NULL);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::WindowText(hWnd) == L"hold 0000000000000000"; }));
    EXPECT_EQ(1, script.DirectInputCreated());
    EXPECT_EQ(1, script.Record(0).effectAlive);

    script.Press(0, 0);
    script.SetAxis(0, padscript::AXIS_Y, 127);
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::WindowText(hWnd) == L"hold 0000000800000001"; }));
    EXPECT_TRUE(e2e::WaitFor([&] { return Contains(Magnitudes(script.Record(0)), {8200, 6400, 4600, 2800, 0}); }));

    script.Release(0, 0);
    EXPECT_TRUE(e2e::WaitFor([&] { return e2e::WindowText(hWnd) == L"hold 0000000800000000"; }));
}

} // namespace
