// CPadInput against scripted controllers: device choice and set-up, the pad state masks,
// a lost controller and the vibration magnitudes, as the double records them.
#include "PadInput.h"
#include "PadScript.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

namespace {

using padscript::PadRecord;
using padscript::PadScript;

// Shifts in 64 bits so the masks can reach past bit 31.
ULONGLONG Bit(int n)
{
    return 1ULL << n;
}

class PadInputTest : public ::testing::Test
{
protected:
    // SetUp requires the script to be open before any test attaches a controller.
    PadScript m_script;
    HWND m_hWnd = NULL;
    // Owned by the fixture and deleted in TearDown. A test that deletes it earlier sets it to
    // NULL, so that delete does nothing.
    CPadInput* m_pPad = NULL;

    void SetUp() override
    {
        ASSERT_TRUE(m_script.IsOpen());
        // The program under test must see the double, not Wine's own DirectInput.
        ASSERT_NE(nullptr, GetProcAddress(GetModuleHandleA("dinput8.dll"), "VdkTestPadDouble"));
        m_hWnd = CreateWindowA("STATIC", "pad", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
        ASSERT_TRUE(m_hWnd != NULL);
        // The masks are globals that outlive a test, so each test starts them at zero.
        g_padHold = 0;
        g_padTrigger = 0;
    }

    void TearDown() override
    {
        delete m_pPad;
        DestroyWindow(m_hWnd);
    }

    // As the main dialog does it: construct, publish, set the window, create.
    void Open()
    {
        m_pPad = new CPadInput;
        g_pPadInput = m_pPad;
        // Must be set before Create, because the recorded cooperative level is expected to name
        // this window.
        m_pPad->m_hWndCoop = m_hWnd;
        EXPECT_TRUE(m_pPad->Create(GetModuleHandleA(NULL)));
    }

    void Poll() { m_pPad->Poll(); }
};

// ---- device choice and set-up -----------------------------------------------------------

struct ChoiceCase
{
    const char* name;
    // Indexed by controller slot 0 and 1. The failures are padscript failure flags for each slot,
    // and failEnum holds the flags for enumeration.
    bool attached[2];
    bool forceFeedback[2];
    DWORD failures[2];
    DWORD failEnum;
    int opened;           // the controller that is open, -1 for none
    bool effect;          // force feedback set up
};

// Cases print as their names.
void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeviceChoice : public PadInputTest, public ::testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(DeviceChoice, OpensTheExpectedController)
{
    const ChoiceCase& c = GetParam();
    // Only attached slots get a name, and a force-feedback slot gets two actuator axes.
    for (int pad = 0; pad < 2; ++pad) {
        if (c.attached[pad])
            m_script.Attach(pad, pad ? "Second" : "First", c.forceFeedback[pad], c.forceFeedback[pad] ? 2 : 0);
        m_script.SetFailures(pad, c.failures[pad]);
    }
    m_script.SetEnumFailures(c.failEnum);
    Open();

    // A joystick pointer exists exactly when some controller is expected to open.
    EXPECT_EQ(c.opened >= 0, m_pPad->m_pJoystick != NULL);
    for (int pad = 0; pad < 2; ++pad) {
        PadRecord record = m_script.Record(pad);
        // deviceAlive is 1 only for the opened controller, so any controller tried and dropped
        // during the choice must have been released.
        EXPECT_EQ(pad == c.opened ? 1 : 0, record.deviceAlive) << "controller " << pad;
        EXPECT_EQ(pad == c.opened && c.effect ? 1 : 0, record.effectAlive) << "controller " << pad;
    }
    EXPECT_EQ(c.effect, g_pForceEffect != NULL);
}

// Force feedback wins over an earlier plain controller, and a failed device creation moves on to
// the next candidate. If force-feedback enumeration fails, a plain enumeration still opens
// controller 0 without an effect. If every enumeration fails, or no controller is attached or
// opens, no device stays alive.
const ChoiceCase kChoiceCases[] = {
    {"ForceFeedbackOverEarlierPlain", {true, true}, {false, true}, {0, 0}, 0, 1, true},
    {"FirstOfTwoPlain", {true, true}, {false, false}, {0, 0}, 0, 0, false},
    {"FirstOfTwoForceFeedback", {true, true}, {true, true}, {0, 0}, 0, 0, true},
    {"ForceFeedbackThatFailsThenNextOne", {true, true}, {true, true}, {padscript::FAIL_CREATE_DEVICE, 0}, 0, 1, true},
    {"PlainWhenForceFeedbackFails", {true, true}, {true, false}, {padscript::FAIL_CREATE_DEVICE, 0}, 0, 1, false},
    {"ForceFeedbackEnumerationFails", {true, false}, {true, false}, {0, 0}, padscript::FAIL_ENUM_FORCEFEEDBACK, 0, false},
    {"EveryEnumerationFails", {true, false}, {true, false}, {0, 0},
     padscript::FAIL_ENUM_FORCEFEEDBACK | padscript::FAIL_ENUM_ALL, -1, false},
    {"NoneAttached", {false, false}, {false, false}, {0, 0}, 0, -1, false},
    {"NoneOpens", {true, false}, {false, false}, {padscript::FAIL_CREATE_DEVICE, 0}, 0, -1, false},
};

INSTANTIATE_TEST_SUITE_P(PadInput, DeviceChoice, ::testing::ValuesIn(kChoiceCases),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(PadInputTest, SetsUpTheControllerForBufferedInputAndForce)
{
    m_script.Attach(0, "Rumble", true, 2);
    m_script.SetMissingAxes(0, 1u << padscript::AXIS_RZ);  // a refused range is no failure
    Open();

    PadRecord r = m_script.Record(0);
    EXPECT_EQ(1, r.deviceAlive);
    // The recorded set-up is a buffer of 10240 events, the DIJOYSTATE2 format and exclusive
    // background access bound to the fixture window. Each axis gets a −127..127 range, except the
    // refused one, which stays at 0.
    EXPECT_EQ(10240, r.bufferSize);
    EXPECT_EQ(static_cast<LONG>(sizeof(DIJOYSTATE2)), r.dataFormatSize);
    EXPECT_EQ(static_cast<LONG>(c_dfDIJoystick2.dwNumObjs), r.dataFormatObjects);
    EXPECT_EQ(static_cast<DWORD>(DISCL_EXCLUSIVE | DISCL_BACKGROUND), r.cooperativeFlags);
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(m_hWnd), r.cooperativeWindow);
    for (int axis = 0; axis < padscript::kAxisSlots; ++axis) {
        bool expected = axis != padscript::AXIS_RZ;
        EXPECT_EQ(expected ? 1 : 0, r.rangeSet[axis]) << "axis " << axis;
        EXPECT_EQ(expected ? -127 : 0, r.rangeMin[axis]) << "axis " << axis;
        EXPECT_EQ(expected ? 127 : 0, r.rangeMax[axis]) << "axis " << axis;
    }
    EXPECT_EQ(1, r.acquired);

    // Two actuator axes give a constant-force effect on X and Y in Cartesian object offsets. It
    // has infinite duration and full gain 10000, and starts at magnitude 0.
    EXPECT_EQ(2u, g_nForceAxes);
    EXPECT_EQ(1, r.effectCreated);
    EXPECT_TRUE(IsEqualGUID(GUID_ConstantForce, r.effectGuid));
    EXPECT_EQ(static_cast<DWORD>(DIEFF_CARTESIAN | DIEFF_OBJECTOFFSETS), r.effectFlags);
    EXPECT_EQ(INFINITE, r.effectDuration);
    EXPECT_EQ(10000u, r.effectGain);
    EXPECT_EQ(2, r.effectAxes);
    EXPECT_EQ(static_cast<DWORD>(DIJOFS_X), r.effectAxisOffsets[0]);
    EXPECT_EQ(static_cast<DWORD>(DIJOFS_Y), r.effectAxisOffsets[1]);
    EXPECT_EQ(0, r.effectInitialMagnitude);
    EXPECT_EQ(0, r.startCalls);  // not started before the first poll
}

struct SetUpFailureCase
{
    const char* name;
    DWORD failures;
    int actuatorAxes;
    bool controller;  // input still works
};

void PrintTo(const SetUpFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class SetUpFailure : public PadInputTest, public ::testing::WithParamInterface<SetUpFailureCase>
{
};

TEST_P(SetUpFailure, LeavesTheToolUsable)
{
    const SetUpFailureCase& c = GetParam();
    m_script.Attach(0, "Pad", true, c.actuatorAxes);
    m_script.SetFailures(0, c.failures);
    Open();

    // A refused buffer size, data format or cooperative level drops the controller. A failure to
    // count actuators or to create the effect keeps input but leaves no effect.
    EXPECT_EQ(c.controller ? 1 : 0, m_script.Record(0).deviceAlive);
    EXPECT_TRUE(g_pForceEffect == NULL);
    // Button 2 must show in both masks only when input survived.
    m_script.Press(0, 2);
    Poll();
    EXPECT_EQ(c.controller ? Bit(2) : 0, g_padHold);
    EXPECT_EQ(c.controller ? Bit(2) : 0, g_padTrigger);
    // With no effect, a queued vibration reaches SetParameters on no poll.
    m_pPad->AddVibration(10000, 1000, 5);
    Poll();
    EXPECT_EQ(0, m_script.Record(0).setParametersCalls);
}

// A force-feedback controller that reports zero actuator axes gets no effect either, yet keeps its
// input.
const SetUpFailureCase kSetUpFailureCases[] = {
    {"BufferSizeRefused", padscript::FAIL_BUFFER_SIZE, 2, false},
    {"DataFormatRefused", padscript::FAIL_DATA_FORMAT, 2, false},
    {"CooperativeLevelRefused", padscript::FAIL_COOPERATIVE_LEVEL, 2, false},
    {"ActuatorsNotCounted", padscript::FAIL_ENUM_OBJECTS, 2, true},
    {"EffectRefused", padscript::FAIL_CREATE_EFFECT, 2, true},
    {"NoActuatorAxes", 0, 0, true},
};

INSTANTIATE_TEST_SUITE_P(PadInput, SetUpFailure, ::testing::ValuesIn(kSetUpFailureCases),
                         [](const ::testing::TestParamInfo<SetUpFailureCase>& info) { return info.param.name; });

TEST_F(PadInputTest, WithoutControllerPollsGiveEmptyMasksAndARestingState)
{
    Open();
    EXPECT_TRUE(m_pPad->m_pJoystick == NULL);
    // Bits already in the mask must be cleared by a poll that has no controller.
    g_padHold = Bit(3) | PAD_BIT_UP;  // left over from an earlier poll
    m_pPad->AddVibration(10000, 1000, 5);
    Poll();
    EXPECT_EQ(0u, g_padHold);
    EXPECT_EQ(0u, g_padTrigger);
    // The state is reset to rest: axes and sliders 0, buttons up, and each POV 0xFFFFFFFF, which
    // DirectInput uses for a centred hat.
    EXPECT_EQ(0, m_pPad->m_js.lX);
    EXPECT_EQ(0, m_pPad->m_js.rglSlider[1]);
    EXPECT_EQ(0xFFFFFFFFu, m_pPad->m_js.rgdwPOV[0]);
    EXPECT_EQ(0xFFFFFFFFu, m_pPad->m_js.rgdwPOV[1]);
    EXPECT_EQ(0, m_pPad->m_js.rgbButtons[0]);
}

TEST_F(PadInputTest, WithoutDirectInputCreateFailsAndPollsGiveEmptyMasks)
{
    m_script.Attach(0, "Pad", false);
    // With DirectInput creation failing, Create returns false, and later polls must still work
    // with a null m_pDI.
    m_script.SetEnumFailures(padscript::FAIL_DIRECTINPUT_CREATE);
    // Built by hand instead of through Open, which expects Create to succeed.
    m_pPad = new CPadInput;
    g_pPadInput = m_pPad;
    m_pPad->m_hWndCoop = m_hWnd;
    EXPECT_FALSE(m_pPad->Create(GetModuleHandleA(NULL)));
    EXPECT_TRUE(m_pPad->m_pDI == NULL);
    m_script.Press(0, 0);
    Poll();
    EXPECT_EQ(0u, g_padHold | g_padTrigger);
    // No device was ever created for the attached controller.
    EXPECT_EQ(0, m_script.Record(0).devicesCreated);
}

TEST_F(PadInputTest, DestructionReleasesEverything)
{
    m_script.Attach(0, "Rumble", true, 1);
    Open();
    // Deleting the object unacquires once, releases the device and the effect, and clears both
    // globals.
    delete m_pPad;
    m_pPad = NULL;

    PadRecord r = m_script.Record(0);
    EXPECT_EQ(0, r.deviceAlive);
    EXPECT_EQ(0, r.effectAlive);
    EXPECT_EQ(1, r.unacquireCalls);
    EXPECT_TRUE(g_pPadInput == NULL);
    EXPECT_TRUE(g_pForceEffect == NULL);
}

// ---- the pad state masks ---------------------------------------------------------------

// One poll: what the controller does before it, and the masks after it.
struct PollStep
{
    // Changes the script before the poll. hold and trigger are the masks expected after it.
    std::function<void(PadScript&)> act;
    ULONGLONG hold;
    ULONGLONG trigger;
};

struct MaskCase
{
    const char* name;
    std::vector<PollStep> steps;
};

void PrintTo(const MaskCase& c, std::ostream* os)
{
    *os << c.name;
}

class PollMasks : public PadInputTest, public ::testing::WithParamInterface<MaskCase>
{
};

TEST_P(PollMasks, FollowTheController)
{
    // Masks carry over from poll to poll, so each step's expectation depends on the steps before
    // it.
    m_script.Attach(0, "Pad", false);
    Open();
    int n = 0;
    for (const PollStep& step : GetParam().steps) {
        step.act(m_script);
        Poll();
        EXPECT_EQ(step.hold, g_padHold) << "poll " << n;
        EXPECT_EQ(step.trigger, g_padTrigger) << "poll " << n;
        ++n;
    }
}

void Stick(PadScript& s, LONG x, LONG y)
{
    s.SetAxis(0, padscript::AXIS_X, x);
    s.SetAxis(0, padscript::AXIS_Y, y);
}

// Short names for the direction bits used in the table below.
const ULONGLONG R = PAD_BIT_RIGHT, L = PAD_BIT_LEFT, U = PAD_BIT_UP, D = PAD_BIT_DOWN;

// The stick counts from ±64 outward, and 63 does nothing. At (127,127), down was already held from
// the step before, so only right triggers. The jump to (−127,−127) then makes left and up both
// new.
const MaskCase kMaskCases[] = {
    {"StickThresholds",
     {{[](PadScript& s) { Stick(s, 63, -63); }, 0, 0},
      {[](PadScript& s) { Stick(s, 64, 0); }, R, R},
      {[](PadScript& s) { Stick(s, -64, 0); }, L, L},
      {[](PadScript& s) { Stick(s, 0, -64); }, U, U},
      {[](PadScript& s) { Stick(s, 0, 64); }, D, D},
      {[](PadScript& s) { Stick(s, 127, 127); }, R | D, R},
      {[](PadScript& s) { Stick(s, -127, -127); }, L | U, L | U}}},
    {"StickHeldTriggersOnce",
     {{[](PadScript& s) { Stick(s, 64, 0); }, R, R},
      {[](PadScript&) {}, R, 0},
      {[](PadScript& s) { Stick(s, 0, 0); }, 0, 0},
      {[](PadScript& s) { Stick(s, 100, 0); }, R, R}}},
    {"PressAndReleaseBetweenPolls",
     {{[](PadScript& s) { s.Press(0, 5); s.Release(0, 5); }, 0, Bit(5)},
      {[](PadScript&) {}, 0, 0}}},
    {"ButtonHeldThenReleased",
     {{[](PadScript& s) { s.Press(0, 31); }, Bit(31), Bit(31)},
      {[](PadScript&) {}, Bit(31), 0},
      {[](PadScript& s) { s.Release(0, 31); }, 0, 0}}},
    {"ReleasedAndPressedAgainInOnePoll",
     {{[](PadScript& s) { s.Press(0, 0); }, Bit(0), Bit(0)},
      {[](PadScript& s) { s.Release(0, 0); s.Press(0, 0); }, Bit(0), Bit(0)}}},
    {"TriggerOnlyFromEvents",
     {{[](PadScript& s) { s.SetButton(0, 7, true); }, Bit(7), 0}}},
    {"ButtonsBeyondTheThirtySecondIgnored",
     {{[](PadScript& s) { s.Press(0, 32); s.Press(0, 127); }, 0, 0}}},
    {"OtherEventsIgnored",
     {{[](PadScript& s) {
           // An axis move, a POV move, a button value without the 0x80 bit and an unknown offset
           // must change neither mask.
           s.PushEvent(0, DIJOFS_X, 0x80);
           s.PushEvent(0, DIJOFS_POV(0), 0x80);
           s.PushEvent(0, DIJOFS_BUTTON(4), 0x7F);
           s.PushEvent(0, 0xFFFFFFFF, 0x80);
       },
       0, 0}}},
    {"ButtonsWithStick",
     {{[](PadScript& s) { s.Press(0, 1); Stick(s, 0, -100); }, Bit(1) | U, Bit(1) | U}}},
};

INSTANTIATE_TEST_SUITE_P(PadInput, PollMasks, ::testing::ValuesIn(kMaskCases),
                         [](const ::testing::TestParamInfo<MaskCase>& info) { return info.param.name; });

TEST_F(PadInputTest, ReadsAtMost512EventsAPoll)
{
    m_script.Attach(0, "Pad", false);
    Open();
    // 512 release events fill one poll's read. The press of button 2 is the 513th event, so only
    // the second poll sees it.
    for (int i = 0; i < 512; ++i)
        m_script.PushEvent(0, DIJOFS_BUTTON(1), 0);
    m_script.PushEvent(0, DIJOFS_BUTTON(2), 0x80);
    Poll();
    EXPECT_EQ(0u, g_padTrigger);
    Poll();
    EXPECT_EQ(Bit(2), g_padTrigger);
}

TEST_F(PadInputTest, PollDeliversTheRawState)
{
    m_script.Attach(0, "Pad", false);
    Open();
    // Values outside the masks are copied through as read: slider 1, the Rz axis and POV 1.
    m_script.SetAxis(0, padscript::AXIS_SLIDER1, -90);
    m_script.SetAxis(0, padscript::AXIS_RZ, 45);
    m_script.SetPov(0, 1, 27000);
    Poll();
    EXPECT_EQ(-90, m_pPad->m_js.rglSlider[1]);
    EXPECT_EQ(45, m_pPad->m_js.lRz);
    EXPECT_EQ(27000u, m_pPad->m_js.rgdwPOV[1]);
}

// ---- a lost controller --------------------------------------------------------------------

TEST_F(PadInputTest, LostControllerGivesEmptyMasksUntilAcquiredAgain)
{
    m_script.Attach(0, "Pad", false);
    Open();
    m_script.Press(0, 4);
    Stick(m_script, 100, 0);
    Poll();
    ASSERT_EQ(Bit(4) | R, g_padHold);

    // While the controller is lost, every poll tries Acquire again and reports empty masks.
    m_script.SetLost(0, true);
    for (int i = 0; i < 3; ++i) {
        LONG before = m_script.Record(0).acquireCalls;
        Poll();
        EXPECT_EQ(0u, g_padHold);
        EXPECT_EQ(0u, g_padTrigger);
        EXPECT_GT(m_script.Record(0).acquireCalls, before) << "poll " << i;
    }
    EXPECT_EQ(1, m_script.Record(0).deviceAlive);  // nothing closes the controller

    m_script.SetLost(0, false);
    Poll();  // finds it not acquired and acquires it
    Poll();
    // Button 4 comes back in the held mask from the device state, but without a new press event it
    // does not trigger.
    EXPECT_EQ(Bit(4) | R, g_padHold);
    EXPECT_EQ(R, g_padTrigger);  // the stick counts as new after the empty polls
}

// ---- vibration -------------------------------------------------------------------------

struct VibrationCase
{
    const char* name;
    int actuatorAxes;
    std::vector<LONG> magnitudes;  // after the test ramp (10000, 1000, 5)
};

void PrintTo(const VibrationCase& c, std::ostream* os)
{
    *os << c.name;
}

class Vibration : public PadInputTest, public ::testing::WithParamInterface<VibrationCase>
{
};

TEST_P(Vibration, TestRampGivesTheMagnitudes)
{
    const VibrationCase& c = GetParam();
    // The actuator count decides the shape. One axis sends a signed magnitude with direction 0,
    // while two or more drive X and Y with equal direction values.
    m_script.Attach(0, "Rumble", true, c.actuatorAxes);
    Open();
    Poll();  // the effect starts with no force
    PadRecord r = m_script.Record(0);
    ASSERT_EQ(1, r.magnitudeCount);
    EXPECT_EQ(0, r.magnitudes[0]);

    // The ramp runs from 10000 toward 1000 over five polls in steps of (10000−1000)/5 = 1800. That
    // gives 8200, 6400, 4600, 2800, and then 0 once it ends.
    m_pPad->AddVibration(10000, 1000, 5);
    for (size_t i = 0; i < c.magnitudes.size(); ++i) {
        Poll();
        r = m_script.Record(0);
        EXPECT_EQ(c.magnitudes[i], r.lastMagnitude) << "poll " << i;
        // With two axes, both direction values carry 8200 − 1800·i, and the magnitude is that
        // vector's length rounded down: 8200·√2 ≈ 11596. The last poll sends direction 0.
        LONG direction = c.actuatorAxes == 1 ? 0 : static_cast<LONG>(8200 - 1800 * static_cast<LONG>(i));
        if (i + 1 == c.magnitudes.size())
            direction = 0;
        EXPECT_EQ(direction, r.lastDirection[0]) << "poll " << i;
        EXPECT_EQ(direction, r.lastDirection[1]) << "poll " << i;
    }
    // Each update sends the direction, the constant-force parameters and a start together.
    EXPECT_EQ(static_cast<DWORD>(DIEP_DIRECTION | DIEP_TYPESPECIFICPARAMS | DIEP_START), r.lastParameterFlags);
}

// Three actuator axes still drive only X and Y, so their magnitudes match the two-axis case.
const VibrationCase kVibrationCases[] = {
    {"OneAxis", 1, {8200, 6400, 4600, 2800, 0}},
    {"TwoAxes", 2, {11596, 9050, 6505, 3959, 0}},
    {"ThreeAxesDriveTwo", 3, {11596, 9050, 6505, 3959, 0}},
};

INSTANTIATE_TEST_SUITE_P(PadInput, Vibration, ::testing::ValuesIn(kVibrationCases),
                         [](const ::testing::TestParamInfo<VibrationCase>& info) { return info.param.name; });

TEST_F(PadInputTest, NinthVibrationReplacesTheFirstAndRampsAddUp)
{
    m_script.Attach(0, "Rumble", true, 1);
    Open();
    // Eight adds fill every slot. The ninth wraps to slot 0, which leaves the write position at 1.
    for (int i = 0; i < 8; ++i)
        m_pPad->AddVibration(1000, 1000, 3);
    m_pPad->AddVibration(100, 100, 3);
    EXPECT_EQ(1, m_pPad->m_nVibrationPos);

    // Seven ramps of 1000 plus the new 100 give 7100 for two polls. After that, the force drops to
    // 0.
    const LONG expected[] = {7100, 7100, 0};
    for (LONG magnitude : expected) {
        Poll();
        EXPECT_EQ(magnitude, m_script.Record(0).lastMagnitude);
    }
}

struct StrongForceCase
{
    const char* name;
    int actuatorAxes;
    LONG ramp;          // start and end of eight ramps at once
    LONG magnitude;     // sent at the first poll
    LONG direction;     // both direction values with two axes
};

class StrongForce : public PadInputTest, public ::testing::WithParamInterface<StrongForceCase>
{
};

// Eight full ramps add up beyond 32 bits: the force saturates, it does not wrap around.
TEST_P(StrongForce, SaturatesInsteadOfWrapping)
{
    const StrongForceCase& c = GetParam();
    m_script.Attach(0, "Rumble", true, c.actuatorAxes);
    Open();
    // Eight ramps of LONG_MAX or LONG_MIN overflow a 32-bit sum.
    for (int i = 0; i < 8; ++i)
        m_pPad->AddVibration(c.ramp, c.ramp, 3);
    Poll();
    const auto& r = m_script.Record(0);
    EXPECT_EQ(c.magnitude, r.lastMagnitude);
    EXPECT_EQ(c.direction, r.lastDirection[0]);
    EXPECT_EQ(c.direction, r.lastDirection[1]);
}

// With one axis, the sum clamps to the signed range. With two axes, each direction clamps, and the
// magnitude is a length, so it clamps to LONG_MAX even when pulling. Eight times LONG_MAX/8 still
// fits on each axis, but that value times √2 does not, so only the magnitude saturates.
const StrongForceCase kStrongForceCases[] = {
    {"OneAxisPushing", 1, LONG_MAX, LONG_MAX, 0},
    {"OneAxisPulling", 1, LONG_MIN, LONG_MIN, 0},
    {"TwoAxesPushing", 2, LONG_MAX, LONG_MAX, LONG_MAX},
    {"TwoAxesPulling", 2, LONG_MIN, LONG_MAX, LONG_MIN},
    {"TwoAxesOneRampBeyondTheRoot", 2, LONG_MAX / 8, LONG_MAX, LONG_MAX / 8 * 8},
};

INSTANTIATE_TEST_SUITE_P(PadInput, StrongForce, ::testing::ValuesIn(kStrongForceCases),
                         [](const ::testing::TestParamInfo<StrongForceCase>& info) { return info.param.name; });

TEST_F(PadInputTest, LostControllerIsAcquiredAgainForTheForce)
{
    m_script.Attach(0, "Rumble", true, 1);
    Open();
    m_script.SetLost(0, true);
    m_pPad->AddVibration(10000, 1000, 5);
    // With the device lost, UpdateForce returns DIERR_INPUTLOST to its caller.
    EXPECT_EQ(DIERR_INPUTLOST, m_pPad->UpdateForce());

    m_script.SetLost(0, false);
    Poll();  // acquires before it sends the force; the ramp ran on meanwhile
    // 6400 is the ramp's second value after 8200, so the step of the failed update counts.
    EXPECT_EQ(6400, m_script.Record(0).lastMagnitude);
}

} // namespace
