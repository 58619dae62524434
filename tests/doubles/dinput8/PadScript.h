#pragma once
// The script of the test-only dinput8.dll: a named shared-memory block that says which
// controllers are attached and what they report, and records what the program did with
// them. A test writes the block through PadScript; the double, loaded into the program
// with the Wine override "dinput8=n,b", reads and records through ScriptView.
// Every access takes the named mutex, so a poll never sees half of a change; the mutex
// (unlike a spin lock) is released by the system when a killed program held it.
#ifndef DIRECTINPUT_VERSION
#define DIRECTINPUT_VERSION 0x0800
#endif
#include <windows.h>
#include <dinput.h>

namespace padscript {

// The block's name: the environment variable kNameVariable when set, else kDefaultName.
// A PadScript sets the variable to a name of its own process, which the programs it starts
// inherit, so that test programs running side by side do not share a script.
const char kNameVariable[] = "VDK_TEST_PAD_SCRIPT";
const char kDefaultName[] = "VdkTestPadScript";
const DWORD kMagic = 0x50414456;  // "VDAP"

const int kMaxPads = 2;
const int kMaxEvents = 1024;          // buffered events waiting for GetDeviceData
const int kMagnitudeHistory = 64;     // last magnitudes sent with SetParameters
const int kAxisSlots = 8;             // lX, lY, lZ, lRx, lRy, lRz, rglSlider[0], rglSlider[1]

// The axes and sliders, in the order of their offsets in DIJOYSTATE2.
enum Axis { AXIS_X, AXIS_Y, AXIS_Z, AXIS_RX, AXIS_RY, AXIS_RZ, AXIS_SLIDER0, AXIS_SLIDER1 };

// Calls of a controller that can be made to fail (PadDevice::failures).
enum Failure : DWORD
{
    FAIL_CREATE_DEVICE = 0x001,      // IDirectInput8::CreateDevice for this controller
    FAIL_BUFFER_SIZE = 0x002,        // SetProperty(DIPROP_BUFFERSIZE)
    FAIL_DATA_FORMAT = 0x004,        // SetDataFormat
    FAIL_COOPERATIVE_LEVEL = 0x008,  // SetCooperativeLevel
    FAIL_ENUM_OBJECTS = 0x010,       // EnumObjects
    FAIL_CREATE_EFFECT = 0x020,      // CreateEffect
    FAIL_GET_STATE = 0x040,          // GetDeviceState returns E_FAIL (not a lost device)
    FAIL_GET_DATA = 0x080,           // GetDeviceData returns E_FAIL
};

// Calls of DirectInput itself that can be made to fail (PadScriptBlock::failEnum).
enum EnumFailure : DWORD
{
    FAIL_ENUM_FORCEFEEDBACK = 0x1,  // EnumDevices with DIEDFL_FORCEFEEDBACK
    FAIL_ENUM_ALL = 0x2,            // EnumDevices without it
    FAIL_DIRECTINPUT_CREATE = 0x4,  // DirectInput8Create: no DirectInput on this PC
};

struct PadEvent
{
    DWORD dwOfs;   // e.g. DIJOFS_BUTTON(n)
    DWORD dwData;  // 0x80 pressed, 0 released
};

// What the program did with one controller.
struct PadRecord
{
    LONG devicesCreated;     // successful IDirectInput8::CreateDevice calls
    LONG deviceAlive;        // 1 while the program holds a reference to the device
    LONG bufferSize;         // DIPROP_BUFFERSIZE, -1 while never set
    LONG dataFormatSize;     // dwDataSize of the format given to SetDataFormat, 0 while never set
    LONG dataFormatObjects;  // its dwNumObjs
    DWORD cooperativeFlags;  // flags of SetCooperativeLevel
    ULONGLONG cooperativeWindow;
    LONG rangeSet[kAxisSlots];  // 1 once DIPROP_RANGE reached the axis
    LONG rangeMin[kAxisSlots];
    LONG rangeMax[kAxisSlots];
    LONG deadZone;           // DIPROP_DEADZONE for the device, -1 while never set
    LONG autoCenter;         // DIPROP_AUTOCENTER, -1 while never set
    LONG acquireCalls;
    LONG unacquireCalls;
    LONG acquired;           // 1 while acquired
    LONG statesRead;         // GetDeviceState calls, successful or not
    LONG dataReads;          // GetDeviceData calls, successful or not
    LONG eventsDelivered;
    LONG objectsEnumerated;  // EnumObjects calls

    LONG effectCreated;      // successful CreateEffect calls
    LONG effectAlive;        // 1 while the program holds a reference to the effect
    GUID effectGuid;
    DWORD effectFlags;       // dwFlags of the DIEFFECT given to CreateEffect
    DWORD effectDuration;
    DWORD effectGain;
    LONG effectAxes;         // its cAxes
    DWORD effectAxisOffsets[2];
    LONG effectInitialMagnitude;
    LONG setParametersCalls;
    LONG startCalls;         // Start calls and SetParameters calls with DIEP_START
    LONG stopCalls;
    LONG downloadCalls;
    DWORD lastParameterFlags;   // dwFlags argument of the last SetParameters
    LONG lastAxes;              // cAxes of the last SetParameters
    LONG lastDirection[2];
    LONG lastMagnitude;
    // Magnitudes of the successful SetParameters calls carrying DIEP_TYPESPECIFICPARAMS,
    // entry i % kMagnitudeHistory is call i.
    LONG magnitudeCount;
    LONG magnitudes[kMagnitudeHistory];
};

// One scripted controller.
struct PadDevice
{
    char name[64];
    LONG attached;
    LONG forceFeedback;
    LONG actuatorAxes;    // axes X, Y, ... flagged DIDOI_FFACTUATOR, 0 to 6
    DWORD missingAxes;    // bit i: axis i (enum Axis) does not exist (DIPROP_RANGE fails)
    DWORD failures;       // enum Failure
    LONG lost;            // unplugged: calls fail with DIERR_INPUTLOST, Acquire fails
    DIJOYSTATE2 state;    // what GetDeviceState delivers, in the program's units
    LONG eventCount;      // events[0 .. eventCount) wait for GetDeviceData, oldest first
    PadEvent events[kMaxEvents];
    PadRecord record;
};

struct PadScriptBlock
{
    DWORD magic;
    DWORD size;
    LONG sequence;            // counts the test's changes
    DWORD failEnum;           // enum EnumFailure
    LONG directInputCreated;  // DirectInput8Create calls that reached the double
    PadDevice pads[kMaxPads];
};

// The mapped block and its lock; both sides use it.
class ScriptView
{
public:
    ScriptView() = default;
    ~ScriptView();
    ScriptView(const ScriptView&) = delete;
    ScriptView& operator=(const ScriptView&) = delete;

    // Creates the block (or opens the one that exists); false on failure.
    bool Create();
    // Opens the block only when a test made it; false when there is none.
    bool Open();
    void Close();
    bool IsOpen() const { return m_pBlock != nullptr; }
    PadScriptBlock* Block() const { return m_pBlock; }

    // Holds the lock for its scope.
    class Lock
    {
    public:
        explicit Lock(const ScriptView& view);
        ~Lock();
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        HANDLE m_hMutex;
        bool m_bOwned;
    };

private:
    bool Map(HANDLE hMapping, const char* lockName);

    HANDLE m_hMapping = nullptr;
    HANDLE m_hMutex = nullptr;
    PadScriptBlock* m_pBlock = nullptr;
};

// A controller in its rest position: axes 0, hats centred, buttons up.
void NeutralState(DIJOYSTATE2* state);
// A fresh record: nothing set yet.
void ClearRecord(PadRecord* record);

// The test's side. Creating it clears the block: no controllers attached. Without a block
// (IsOpen false) changes do nothing and records read empty.
class PadScript
{
public:
    PadScript();
    bool IsOpen() const { return m_view.IsOpen(); }

    // Presents controller `pad` (0 or 1, the order of the enumeration), in its rest position.
    void Attach(int pad, const char* name, bool forceFeedback, int actuatorAxes = 0);
    void Detach(int pad);
    void SetFailures(int pad, DWORD failures);
    void SetMissingAxes(int pad, DWORD missingAxes);
    void SetEnumFailures(DWORD failEnum);

    // The state GetDeviceState delivers.
    void SetButton(int pad, int button, bool down);
    void SetAxis(int pad, Axis axis, LONG value);
    void SetPov(int pad, int hat, DWORD angle);
    void SetState(int pad, const DIJOYSTATE2& state);
    // Queues a buffered event for the next GetDeviceData.
    void PushEvent(int pad, DWORD offset, DWORD data);
    // A button press or release as a controller reports it: the state and an event.
    void Press(int pad, int button);
    void Release(int pad, int button);
    // Unplugged (true) or back (false); the device is not acquired until the program acquires it.
    void SetLost(int pad, bool lost);

    PadRecord Record(int pad) const;
    int PendingEvents(int pad) const;
    LONG DirectInputCreated() const;
    // Waits until the program has read the state of `pad` `count` more times than `since`.
    bool WaitStatesRead(int pad, LONG since, LONG count, DWORD timeoutMs = 15000) const;

    // Any other change, under the lock.
    template <typename Edit>
    void Update(Edit edit)
    {
        if (!m_view.IsOpen())
            return;
        ScriptView::Lock lock(m_view);
        edit(*m_view.Block());
        ++m_view.Block()->sequence;
    }

private:
    PadDevice& Pad(int pad) const;

    ScriptView m_view;
};

} // namespace padscript
