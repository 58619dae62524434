// The Direct3D probe against the scripted d3d8 double loaded in-process.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "D3DProbe.h"
#include "D3DScriptBlock.h"

// Found by argument-dependent lookup from the comparisons of std::vector.
static bool operator==(const D3DScriptFormatPair& a, const D3DScriptFormatPair& b)
{
    return a.backBufferFormat == b.backBufferFormat && a.depthFormat == b.depthFormat;
}

// Lets gtest print unequal pair vectors as (back buffer, depth), with the formats shown as
// numbers.
static std::ostream& operator<<(std::ostream& out, const D3DScriptFormatPair& pair)
{
    return out << "(" << pair.backBufferFormat << ", " << pair.depthFormat << ")";
}

namespace {

// The double never touches the device window, so any handle does; a real window would
// cost every test the start of the display driver.
const HWND kDeviceWindow = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1017));

// These are the rows of the format walk. Table zero pairs X8R8G8B8, A8R8G8B8 and the display
// format with D24S8. Table one pairs X1R5G5B5, A1R5G5B5, R5G6B5 and the display format with D16.
// With R5G6B5 on display, the third row of table zero is kR5D24 and the last row of table one is
// kR5D16 again.
const D3DScriptFormatPair kX8D24 = {D3DFMT_X8R8G8B8, D3DFMT_D24S8};
const D3DScriptFormatPair kA8D24 = {D3DFMT_A8R8G8B8, D3DFMT_D24S8};
const D3DScriptFormatPair kR5D24 = {D3DFMT_R5G6B5, D3DFMT_D24S8};
const D3DScriptFormatPair kX1D16 = {D3DFMT_X1R5G5B5, D3DFMT_D16};
const D3DScriptFormatPair kA1D16 = {D3DFMT_A1R5G5B5, D3DFMT_D16};
const D3DScriptFormatPair kR5D16 = {D3DFMT_R5G6B5, D3DFMT_D16};

// Base fixture of every group below. The double must already be in the process, loaded through the
// override, and each test ends with DestroyD3DProbe so that the next one starts without a probe.
class D3DProbeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_script.IsValid());
        HMODULE hD3D8 = GetModuleHandleA("d3d8.dll");
        ASSERT_NE(hD3D8, nullptr);
        ASSERT_NE(GetProcAddress(hD3D8, "VdkTestD3DDouble"), nullptr)
            << "the platform's d3d8.dll was loaded instead of the test double";
    }
    void TearDown() override { DestroyD3DProbe(); }

    // Defaults to a windowed 640x480 probe with hardware vertex processing. The software flag
    // comes first here but last in CreateD3DProbe.
    BOOL Probe(BOOL bSoftwareVP = FALSE, BOOL bFullScreen = FALSE, UINT nWidth = 640, UINT nHeight = 480)
    {
        return CreateD3DProbe(kDeviceWindow, nWidth, nHeight, bFullScreen, bSoftwareVP);
    }

    // The (back buffer, depth) pairs of the logged calls of one kind.
    std::vector<D3DScriptFormatPair> Pairs(D3DScriptCallKind kind, int first, int second)
    {
        std::vector<D3DScriptFormatPair> pairs;
        for (const D3DScriptCall& call : m_script.Calls(kind))
            pairs.push_back({call.args[first], call.args[second]});
        return pairs;
    }
    std::vector<D3DScriptFormatPair> DeviceAttempts() { return Pairs(kCallCreateDevice, 1, 2); }

    D3DScriptBlock m_script;
};

// ---- display-mode list ---------------------------------------------------------------

struct ModeCase
{
    const char* title;
    std::vector<D3DScriptMode> modes;
    // The mode index at which the double's enumeration fails, or kD3DScriptNoIndex for none.
    int failEnumIndex;
    std::vector<D3DScriptMode> expected;
};

void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << c.title;
}

class D3DModeListTest : public D3DProbeTest, public ::testing::WithParamInterface<ModeCase>
{
};

// The rows pin this rule: a mode enters only if it is X8R8G8B8 or A8R8G8B8, 640 to 2048 wide and
// 480 to 2048 high with both bounds inclusive, and its size is not listed yet. Refresh rate and
// format come from the first mode of that size, and the list keeps enumeration order, unsorted.
TEST_P(D3DModeListTest, KeepsEachQualifyingSizeOnceInEnumerationOrder)
{
    const ModeCase& c = GetParam();
    m_script.SetModes(c.modes);
    m_script->failEnumIndex = c.failEnumIndex;

    ASSERT_TRUE(Probe());
    ASSERT_EQ(g_pD3DProbe->m_nModes, c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
        const D3DDISPLAYMODE& mode = g_pD3DProbe->m_pModes[i];
        EXPECT_EQ(mode.Width, c.expected[i].width) << i;
        EXPECT_EQ(mode.Height, c.expected[i].height) << i;
        EXPECT_EQ(mode.RefreshRate, c.expected[i].refreshRate) << i;
        EXPECT_EQ(static_cast<uint32_t>(mode.Format), c.expected[i].format) << i;
    }
}

// Short names for the tables below, typed as the script's mode fields.
const uint32_t X8 = D3DFMT_X8R8G8B8;
const uint32_t A8 = D3DFMT_A8R8G8B8;
const uint32_t R5 = D3DFMT_R5G6B5;
const uint32_t X1 = D3DFMT_X1R5G5B5;

// More modes than any fixed-size list would hold, each a size of its own.
std::vector<D3DScriptMode> ManySizes()
{
    // Widths run from 640 to 1151, and every 512 modes raise the height by one, so i = 513 gives
    // 641x481. No two sizes repeat, so the expected list equals the input.
    std::vector<D3DScriptMode> modes;
    for (uint32_t i = 0; i < kD3DScriptMaxModes; ++i)
        modes.push_back({640 + i % 512, 480 + i / 512, 60, X8});
    return modes;
}

// In InclusiveBounds, 600x800, 2560x1600, 2048x2049, 639x480 and 640x479 each break a bound and
// drop out. In ModeThatFailsToEnumerateIsSkipped, index 1 (800x600) fails, and the probe goes on
// to 1024x768 instead of stopping.
INSTANTIATE_TEST_SUITE_P(
    Modes, D3DModeListTest,
    ::testing::Values(
        ModeCase{"FirstModeOfASizeWins",
                 {{640, 480, 60, X8}, {640, 480, 75, A8}, {640, 480, 85, X8}},
                 kD3DScriptNoIndex,
                 {{640, 480, 60, X8}}},
        ModeCase{"InclusiveBounds",
                 {{640, 480, 60, X8}, {600, 800, 60, X8}, {2048, 1536, 60, X8}, {2560, 1600, 60, X8},
                  {1280, 2048, 60, A8}, {2048, 2049, 60, X8}, {639, 480, 60, X8}, {640, 479, 60, X8}},
                 kD3DScriptNoIndex,
                 {{640, 480, 60, X8}, {2048, 1536, 60, X8}, {1280, 2048, 60, A8}}},
        ModeCase{"SixteenBitModesNeverEnter",
                 {{800, 600, 60, R5}, {1024, 768, 60, X1}, {1024, 768, 70, X8}},
                 kD3DScriptNoIndex,
                 {{1024, 768, 70, X8}}},
        ModeCase{"NotSorted",
                 {{1024, 768, 60, X8}, {640, 480, 60, X8}, {800, 600, 60, X8}},
                 kD3DScriptNoIndex,
                 {{1024, 768, 60, X8}, {640, 480, 60, X8}, {800, 600, 60, X8}}},
        ModeCase{"ModeThatFailsToEnumerateIsSkipped",
                 {{640, 480, 60, X8}, {800, 600, 60, X8}, {1024, 768, 60, X8}},
                 1,
                 {{640, 480, 60, X8}, {1024, 768, 60, X8}}},
        ModeCase{"NoFixedLimit", ManySizes(), kD3DScriptNoIndex, ManySizes()}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.title); });

// A probe can succeed with an empty mode list. With R5G6B5 on display and only D16 offered, every
// D24S8 row of table zero fails. X1R5G5B5 with D16, the first row of table one, then makes the
// device.
TEST_F(D3DProbeTest, WithoutThirtyTwoBitModesTheListIsEmptyAndASixteenBitPairWins)
{
    m_script.SetModes({{800, 600, 60, R5}});
    m_script->displayFormat = R5;
    m_script->depthFormatCount = 1;
    m_script->depthFormats[0] = D3DFMT_D16;

    ASSERT_TRUE(Probe());
    EXPECT_EQ(g_pD3DProbe->m_nModes, 0u);
    EXPECT_EQ(g_pD3DProbe->m_presentParams.BackBufferFormat, D3DFMT_X1R5G5B5);
    EXPECT_EQ(g_pD3DProbe->m_presentParams.AutoDepthStencilFormat, D3DFMT_D16);
}

// ---- format walk -------------------------------------------------------------------------

struct WalkCase
{
    const char* title;
    // The adapter's current format, which fills the last row of each table.
    uint32_t displayFormat;
    std::vector<D3DScriptFormatPair> devicePairs; // the pairs that yield a device
    std::vector<D3DScriptFormatPair> attempts;    // device creations in order
    bool succeeds;
};

void PrintTo(const WalkCase& c, std::ostream* out)
{
    *out << c.title;
}

class D3DFormatWalkTest : public D3DProbeTest, public ::testing::WithParamInterface<WalkCase>
{
};

TEST_P(D3DFormatWalkTest, TriesTheRowsInOrderUntilADeviceIsMade)
{
    const WalkCase& c = GetParam();
    m_script->displayFormat = c.displayFormat;
    // Clearing the default pairs first means only the listed ones yield a device.
    m_script->devicePairCount = 0;
    for (const D3DScriptFormatPair& pair : c.devicePairs)
        m_script->devicePairs[m_script->devicePairCount++] = pair;

    EXPECT_EQ(Probe(), c.succeeds ? TRUE : FALSE);
    EXPECT_EQ(DeviceAttempts(), c.attempts);
    EXPECT_EQ(g_pD3DProbe->m_pDevice != nullptr, c.succeeds);
}

// Traced for TableOneAfterTableZero: R5G6B5 is on display and only kR5D16 yields a device. All
// three rows of table zero fail, then X1 and A1 with D16 fail, and R5G6B5 with D16 succeeds, which
// ends the walk before the display-format row. NoRowYieldsADevice shows that rows are not
// deduplicated: kX8D24 is tried twice and all seven rows are attempted.
INSTANTIATE_TEST_SUITE_P(
    Walks, D3DFormatWalkTest,
    ::testing::Values(
        WalkCase{"FirstRowWins", X8, {kX8D24, kA8D24}, {kX8D24}, true},
        WalkCase{"SecondRow", X8, {kA8D24}, {kX8D24, kA8D24}, true},
        WalkCase{"CurrentFormatRowOfTableZero", R5, {kR5D24, kR5D16}, {kX8D24, kA8D24, kR5D24}, true},
        WalkCase{"TableOneAfterTableZero", R5, {kR5D16},
                 {kX8D24, kA8D24, kR5D24, kX1D16, kA1D16, kR5D16}, true},
        WalkCase{"NoRowYieldsADevice", X8, {{D3DFMT_X8R8G8B8, D3DFMT_D32}},
                 {kX8D24, kA8D24, kX8D24, kX1D16, kA1D16, kR5D16, {X8, D3DFMT_D16}}, false}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.title); });

// With no match, no device creation is tried at all, yet each of the seven rows is still tested. A
// failing row is therefore skipped rather than ending the walk. Every test logs the display format
// as its first argument.
TEST_F(D3DProbeTest, FormatTestsUseTheDisplayFormatAndSkipRowsThatFail)
{
    m_script->displayFormat = R5;
    m_script->matchCount = 0; // no depth buffer matches any render target

    EXPECT_FALSE(Probe());
    EXPECT_TRUE(DeviceAttempts().empty());
    std::vector<D3DScriptFormatPair> expected = {kX8D24, kA8D24, kR5D24, kX1D16, kA1D16, kR5D16, kR5D16};
    EXPECT_EQ(Pairs(kCallCheckDepthStencilMatch, 1, 2), expected);
    for (const D3DScriptCall& call : m_script.Calls(kCallCheckDepthStencilMatch)) {
        EXPECT_EQ(call.args[0], R5);
        EXPECT_EQ(call.args[3], static_cast<uint32_t>(D3DDEVTYPE_HAL));
    }
    for (const D3DScriptCall& call : m_script.Calls(kCallCheckDeviceFormat)) {
        EXPECT_EQ(call.args[0], R5);
        EXPECT_EQ(call.args[1], static_cast<uint32_t>(D3DUSAGE_DEPTHSTENCIL));
        EXPECT_EQ(call.args[2], static_cast<uint32_t>(D3DRTYPE_SURFACE));
    }
}

// The D24S8 rows fail the format check and never reach the match test. The first D16 row,
// X1R5G5B5, passes both checks and makes the device, so D16 is checked only once.
TEST_F(D3DProbeTest, DepthFormatRefusedSkipsTheMatchTest)
{
    m_script->depthFormatCount = 1;
    m_script->depthFormats[0] = D3DFMT_D16; // no D24S8

    ASSERT_TRUE(Probe());
    std::vector<uint32_t> depthTests;
    for (const D3DScriptCall& call : m_script.Calls(kCallCheckDeviceFormat))
        depthTests.push_back(call.args[3]);
    std::vector<uint32_t> expected = {D3DFMT_D24S8, D3DFMT_D24S8, D3DFMT_D24S8, D3DFMT_D16};
    EXPECT_EQ(depthTests, expected);
    EXPECT_EQ(Pairs(kCallCheckDepthStencilMatch, 1, 2), std::vector<D3DScriptFormatPair>{kX1D16});
}

// ---- the test device ---------------------------------------------------------------------

struct DeviceCase
{
    const char* title;
    BOOL bFullScreen;
    BOOL bSoftwareVP;
    // The presentation intervals the double reports in its caps.
    uint32_t presentationIntervals;
    uint32_t expectedFlags;
    uint32_t expectedInterval;
};

void PrintTo(const DeviceCase& c, std::ostream* out)
{
    *out << c.title;
}

class D3DDeviceTest : public D3DProbeTest, public ::testing::WithParamInterface<DeviceCase>
{
};

// In the logged creation, argument 5 is 1 when windowed and argument 6 is the interval. A windowed
// device, or a full-screen one whose reported intervals lack the immediate bit (the 0x1 row), gets
// 0. A full-screen one whose intervals have it gets D3DPRESENT_INTERVAL_IMMEDIATE.
TEST_P(D3DDeviceTest, PresentationParametersAndBehaviour)
{
    const DeviceCase& c = GetParam();
    m_script->presentationIntervals = c.presentationIntervals;

    ASSERT_TRUE(Probe(c.bSoftwareVP, c.bFullScreen, 800, 600));
    std::vector<D3DScriptCall> creates = m_script.Calls(kCallCreateDevice);
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].args[0], c.expectedFlags);
    EXPECT_EQ(creates[0].args[3], 800u);
    EXPECT_EQ(creates[0].args[4], 600u);
    EXPECT_EQ(creates[0].args[5], c.bFullScreen ? 0u : 1u);
    EXPECT_EQ(creates[0].args[6], c.expectedInterval);
    EXPECT_EQ(creates[0].args[7], 1u);
    const D3DPRESENT_PARAMETERS& pp = g_pD3DProbe->m_presentParams;
    EXPECT_EQ(pp.hDeviceWindow, kDeviceWindow);
    EXPECT_EQ(pp.BackBufferCount, 1u);
    EXPECT_EQ(pp.SwapEffect, D3DSWAPEFFECT_DISCARD);
    EXPECT_EQ(pp.MultiSampleType, D3DMULTISAMPLE_NONE);
    EXPECT_EQ(pp.Flags, 0u);
    EXPECT_EQ(pp.FullScreen_RefreshRateInHz, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, D3DDeviceTest,
    ::testing::Values(
        DeviceCase{"WindowedHardware", FALSE, FALSE, 0x80000001, D3DCREATE_HARDWARE_VERTEXPROCESSING, 0},
        DeviceCase{"WindowedSoftware", FALSE, TRUE, 0x80000001, D3DCREATE_SOFTWARE_VERTEXPROCESSING, 0},
        DeviceCase{"FullScreenImmediate", TRUE, FALSE, 0x80000001, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                   D3DPRESENT_INTERVAL_IMMEDIATE},
        DeviceCase{"FullScreenWithoutImmediate", TRUE, FALSE, 0x1, D3DCREATE_HARDWARE_VERTEXPROCESSING, 0}),
    [](const ::testing::TestParamInfo<DeviceCase>& info) { return std::string(info.param.title); });

// A successful probe keeps the adapter identifier, read once with D3DENUM_NO_WHQL_LEVEL, and one
// live device. Direct3DCreate8 receives 220, the SDK version of the d3d8 headers.
TEST_F(D3DProbeTest, SuccessHoldsDeviceAndIdsUntilDestroyed)
{
    m_script->vendorId = 0x1002;
    m_script->deviceId = 0x4E44;

    ASSERT_TRUE(Probe());
    EXPECT_EQ(g_pD3DProbe->m_ident.VendorId, 0x1002u);
    EXPECT_EQ(g_pD3DProbe->m_ident.DeviceId, 0x4E44u);
    std::vector<D3DScriptCall> idents = m_script.Calls(kCallGetAdapterIdentifier);
    ASSERT_EQ(idents.size(), 1u);
    EXPECT_EQ(idents[0].args[0], static_cast<uint32_t>(D3DENUM_NO_WHQL_LEVEL));
    EXPECT_EQ(m_script.Calls(kCallDirect3DCreate8)[0].args[0], 220u);
    EXPECT_EQ(m_script->liveDevices, 1);

    // DestroyD3DProbe releases both interfaces and clears g_pD3DProbe, so a second call finds
    // nothing to do.
    DestroyD3DProbe();
    EXPECT_EQ(g_pD3DProbe, nullptr);
    EXPECT_EQ(m_script->liveDevices, 0);
    EXPECT_EQ(m_script->liveD3D, 0);
    DestroyD3DProbe(); // nothing left: does nothing
    EXPECT_EQ(g_pD3DProbe, nullptr);
}

// ---- failures ----------------------------------------------------------------------------

struct FailureCase
{
    const char* title;
    // Changes the script so that one step of the probe fails.
    std::function<void(D3DScript&)> script;
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.title;
}

class D3DFailureTest : public D3DProbeTest, public ::testing::WithParamInterface<FailureCase>
{
};

// Whichever step fails, the probe returns FALSE, yet g_pD3DProbe stays set. It holds no
// interfaces, a zero identifier and a cleared software flag, with Direct3D already released. The
// caller must still call DestroyD3DProbe to clear the pointer.
TEST_P(D3DFailureTest, FailedProbeStaysReleasedUntilDestroyed)
{
    GetParam().script(*m_script);
    // Set after the case's change, so that a zero identifier below cannot come from the script.
    m_script->vendorId = 0x8086;

    EXPECT_FALSE(Probe(TRUE));
    ASSERT_NE(g_pD3DProbe, nullptr);
    EXPECT_EQ(g_pD3DProbe->m_pD3D, nullptr);
    EXPECT_EQ(g_pD3DProbe->m_pDevice, nullptr);
    EXPECT_EQ(g_pD3DProbe->m_ident.VendorId, 0u);
    EXPECT_EQ(g_pD3DProbe->m_bSoftwareVPOk, 0);
    EXPECT_EQ(m_script->liveD3D, 0) << "the Direct3D object is released at once";

    DestroyD3DProbe();
    EXPECT_EQ(g_pD3DProbe, nullptr);
}

// Each case breaks one step: the Direct3D object, the mode count, the display mode, the caps,
// every depth format, or both kinds of vertex processing.
INSTANTIATE_TEST_SUITE_P(
    Failures, D3DFailureTest,
    ::testing::Values(
        FailureCase{"Direct3DMissing", [](D3DScript& s) { s.missing = 1; }},
        FailureCase{"NoDisplayModes", [](D3DScript& s) { s.modeCount = 0; }},
        FailureCase{"DisplayModeUnknown", [](D3DScript& s) { s.displayModeResult = E_FAIL; }},
        FailureCase{"CapsRefused", [](D3DScript& s) { s.capsResult = D3DERR_NOTAVAILABLE; }},
        FailureCase{"NoDepthFormat", [](D3DScript& s) { s.depthFormatCount = 0; }},
        FailureCase{"NoVertexProcessing", [](D3DScript& s) { s.vertexProcessingOk = 0; }}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.title); });

// This is the main dialog's sequence. The hardware probe fails when only software vertex
// processing is allowed, the failed probe is destroyed, and the software probe then succeeds with
// the flag set for this adapter.
TEST_F(D3DProbeTest, MainDialogFallsBackToSoftwareVertexProcessing)
{
    m_script->vendorId = 0x8086;
    m_script->deviceId = 0x2572;
    m_script->vertexProcessingOk = D3DCREATE_SOFTWARE_VERTEXPROCESSING;

    EXPECT_FALSE(Probe(FALSE));
    DestroyD3DProbe();
    ASSERT_TRUE(Probe(TRUE));
    EXPECT_EQ(g_pD3DProbe->m_bSoftwareVPOk, 1);
    EXPECT_NE(g_pD3DProbe->m_pDevice, nullptr);
}

// ---- adapter rule ------------------------------------------------------------------------

struct RuleCase
{
    uint32_t vendorId;
    uint32_t deviceId;
    BOOL bSoftwareVP;
    BYTE expected;
};

void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << std::hex << c.vendorId << ":" << c.deviceId << (c.bSoftwareVP ? " software" : " hardware");
}

class D3DAdapterRuleTest : public D3DProbeTest, public ::testing::WithParamInterface<RuleCase>
{
};

// The flag is set only for a software probe of vendor 0x8086 whose device id is not in both lists
// A and B. 0x2572, in B only, gets 1; 0x3582, in both, gets 0. The hardware row and the other
// vendor's row get 0.
TEST_P(D3DAdapterRuleTest, AcceptsSoftwareVertexProcessingOnIntelExceptThreeIds)
{
    const RuleCase& c = GetParam();
    m_script->vendorId = c.vendorId;
    m_script->deviceId = c.deviceId;

    ASSERT_TRUE(Probe(c.bSoftwareVP));
    EXPECT_EQ(g_pD3DProbe->m_bSoftwareVPOk, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, D3DAdapterRuleTest,
    ::testing::Values(RuleCase{0x8086, 0x2572, TRUE, 1},  // in list B only
                      RuleCase{0x8086, 0x7121, TRUE, 1},  // in list A only
                      RuleCase{0x8086, 0x3582, TRUE, 0},  // in both
                      RuleCase{0x8086, 0x2562, TRUE, 0},
                      RuleCase{0x8086, 0x3577, TRUE, 0},
                      RuleCase{0x8086, 0x1234, TRUE, 1},  // in neither
                      RuleCase{0x10DE, 0x2572, TRUE, 0},  // another vendor
                      RuleCase{0x8086, 0x2572, FALSE, 0}, // hardware probe: no rule
                      RuleCase{0x0000, 0x0000, TRUE, 0}));

// An identifier that cannot be read does not fail the probe. It stays zero, so the rule never sees
// the vendor.
TEST_F(D3DProbeTest, UnreadableIdentifierLeavesTheRuleUnset)
{
    m_script->vendorId = 0x8086;
    m_script->identifierResult = E_FAIL;

    ASSERT_TRUE(Probe(TRUE));
    EXPECT_EQ(g_pD3DProbe->m_ident.VendorId, 0u);
    EXPECT_EQ(g_pD3DProbe->m_bSoftwareVPOk, 0);
}

} // namespace
