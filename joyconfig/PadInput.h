#pragma once
// The game controller: one DirectInput 8 device, polled by the dialogs' timers into the
// pad state masks, with a constant-force vibration fed from a ring of force ramps.
#ifndef DIRECTINPUT_VERSION
#define DIRECTINPUT_VERSION 0x0800
#endif
#include <windows.h>
#include <dinput.h>

#include "PadTypes.h"

// One linear force ramp of the vibration ring.
struct PadVibration
{
    LONG nStart;      // force at the start of the ramp
    LONG nEnd;        // force the ramp heads for
    LONG nDuration;   // length in polls
    LONG nRemaining;  // polls still to run; 0 or less: idle
};

class CPadInput
{
public:
    CPadInput();
    ~CPadInput();
    CPadInput(const CPadInput&) = delete;
    CPadInput& operator=(const CPadInput&) = delete;

    // Creates DirectInput and opens the controller; FALSE only when DirectInput is missing.
    BOOL Create(HINSTANCE hInstance);
    // Chooses and sets up the controller; FALSE when the deciding enumeration failed.
    BOOL CreateDevice();
    // Releases the controller when hr is a failure; always TRUE.
    BOOL ReleaseDeviceOnError(HRESULT hr);
    // Reads the controller into m_js, g_padHold and g_padTrigger and drives the vibration.
    void Poll();
    // Queues a force ramp over the next nDuration polls.
    void AddVibration(LONG nStart, LONG nEnd, LONG nDuration);
    // Sends the summed force of the ring; the result of SetParameters, 0 without an effect.
    HRESULT UpdateForce();

    IDirectInput8A* m_pDI;
    IDirectInputDevice8A* m_pJoystick;
    DIJOYSTATE2 m_js;
    DIDEVICEOBJECTDATA m_joyData[PAD_EVENT_READ_MAX];
    DWORD m_dwJoyItems;
    HWND m_hWndCoop;
    PadVibration m_vibration[PAD_VIBRATION_SLOTS];
    short m_nVibrationPos;

private:
    void SetUpDevice(BOOL bForceFeedback);
    void SetAxisRanges();
    void SetUpForceFeedback();
    void ScanState(ULONGLONG previousHold);
    void ReadEvents();
    LONG SumForce();
};

// Device enumeration: opens the first controller that can be created.
BOOL CALLBACK EnumPadDevicesProc(LPCDIDEVICEINSTANCEA pInstance, LPVOID pContext);
// Object enumeration: counts the force-feedback actuator axes into *(DWORD*)pContext.
BOOL CALLBACK CountForceAxesProc(LPCDIDEVICEOBJECTINSTANCEA pObject, LPVOID pContext);

extern CPadInput* g_pPadInput;
extern ULONGLONG g_padHold;        // inputs held at the last poll
extern ULONGLONG g_padTrigger;     // inputs newly pressed at the last poll
extern IDirectInputEffect* g_pForceEffect;
extern DWORD g_nForceAxes;         // force-feedback actuator axes, at most 2
