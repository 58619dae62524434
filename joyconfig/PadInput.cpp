#include "PadInput.h"

#include <limits.h>
#include <math.h>
#include <string.h>

CPadInput* g_pPadInput = NULL;
ULONGLONG g_padHold = 0;
ULONGLONG g_padTrigger = 0;
IDirectInputEffect* g_pForceEffect = NULL;
DWORD g_nForceAxes = 0;

namespace {

// Axes and sliders given the range -PAD_AXIS_RANGE to PAD_AXIS_RANGE, in this order.
const DWORD kRangedOffsets[] = {DIJOFS_X,  DIJOFS_Y,  DIJOFS_Z,         DIJOFS_RX,
                                DIJOFS_RY, DIJOFS_RZ, DIJOFS_SLIDER(0), DIJOFS_SLIDER(1)};

const DWORD kMaxForceAxes = 2;
const BYTE kButtonDown = 0x80;      // high bit of rgbButtons[n] while the button is down
const DWORD kEventPressed = 0x80;   // dwData of a button's press event
const DWORD kEventReleased = 0;

// Another program took the controller, or it was unplugged: acquiring again may bring it back.
bool IsDeviceGone(HRESULT hr)
{
    return hr == DIERR_INPUTLOST || hr == DIERR_NOTACQUIRED;
}

// The button of a buffered event's offset, or -1 for any other object (axes, hats, the
// buttons beyond the 32nd), which the masks have no bit for.
int ButtonOfOffset(DWORD dwOfs)
{
    if (dwOfs < DIJOFS_BUTTON(0) || dwOfs >= DIJOFS_BUTTON(PAD_BUTTON_COUNT))
        return -1;
    return static_cast<int>(dwOfs - DIJOFS_BUTTON(0));
}

// A controller at rest, for the dialogs that read m_js before any successful read.
void SetNeutralState(DIJOYSTATE2* pState)
{
    memset(pState, 0, sizeof *pState);
    for (int i = 0; i < 4; ++i)
        pState->rgdwPOV[i] = 0xFFFFFFFF;
}

} // namespace

CPadInput::CPadInput()
    : m_pDI(NULL), m_pJoystick(NULL), m_dwJoyItems(0), m_hWndCoop(NULL), m_nVibrationPos(0)
{
    SetNeutralState(&m_js);
    memset(m_joyData, 0, sizeof m_joyData);
    memset(m_vibration, 0, sizeof m_vibration);
}

CPadInput::~CPadInput()
{
    // The effect belongs to the controller; it goes first so that nothing is left to play.
    if (g_pForceEffect) {
        g_pForceEffect->Release();
        g_pForceEffect = NULL;
    }
    if (m_pJoystick) {
        m_pJoystick->Unacquire();
        m_pJoystick->Release();
        m_pJoystick = NULL;
    }
    if (m_pDI) {
        m_pDI->Release();
        m_pDI = NULL;
    }
    if (g_pPadInput == this)
        g_pPadInput = NULL;
}

BOOL CPadInput::Create(HINSTANCE hInstance)
{
    if (FAILED(DirectInput8Create(hInstance, 0x0800, IID_IDirectInput8A,
                                  reinterpret_cast<void**>(&m_pDI), NULL))) {
        m_pDI = NULL;
        return FALSE;
    }
    CreateDevice();
    memset(m_vibration, 0, sizeof m_vibration);
    m_nVibrationPos = 0;
    return TRUE;
}

BOOL CPadInput::CreateDevice()
{
    if (m_pDI == NULL)
        return FALSE;
    // A force-feedback controller first; any game controller when there is none.
    HRESULT hr = m_pDI->EnumDevices(DI8DEVCLASS_GAMECTRL, EnumPadDevicesProc, NULL,
                                    DIEDFL_ATTACHEDONLY | DIEDFL_FORCEFEEDBACK);
    BOOL bForceFeedback = SUCCEEDED(hr) && m_pJoystick != NULL;
    if (!bForceFeedback) {
        // A controller opened by an enumeration that then failed is not trusted.
        ReleaseDeviceOnError(hr);
        hr = m_pDI->EnumDevices(DI8DEVCLASS_GAMECTRL, EnumPadDevicesProc, NULL, DIEDFL_ATTACHEDONLY);
        if (FAILED(hr)) {
            ReleaseDeviceOnError(hr);
            return FALSE;
        }
    }
    if (m_pJoystick != NULL)
        SetUpDevice(bForceFeedback);
    return TRUE;
}

void CPadInput::SetUpDevice(BOOL bForceFeedback)
{
    DIPROPDWORD bufferSize;
    bufferSize.diph.dwSize = sizeof(DIPROPDWORD);
    bufferSize.diph.dwHeaderSize = sizeof(DIPROPHEADER);
    bufferSize.diph.dwObj = 0;
    bufferSize.diph.dwHow = DIPH_DEVICE;
    bufferSize.dwData = PAD_EVENT_BUFFER_SIZE;
    HRESULT hr = m_pJoystick->SetProperty(DIPROP_BUFFERSIZE, &bufferSize.diph);
    if (SUCCEEDED(hr))
        hr = m_pJoystick->SetDataFormat(&c_dfDIJoystick2);
    if (SUCCEEDED(hr))
        hr = m_pJoystick->SetCooperativeLevel(m_hWndCoop, DISCL_EXCLUSIVE | DISCL_BACKGROUND);
    if (FAILED(hr)) {
        ReleaseDeviceOnError(hr);  // the tool runs on without a controller
        return;
    }
    SetAxisRanges();
    m_pJoystick->Acquire();  // a refusal now is retried by the polls
    if (bForceFeedback)
        SetUpForceFeedback();
}

void CPadInput::SetAxisRanges()
{
    // A controller without one of these axes keeps going: the refusal is not an error.
    for (DWORD dwOffset : kRangedOffsets) {
        DIPROPRANGE range;
        range.diph.dwSize = sizeof(DIPROPRANGE);
        range.diph.dwHeaderSize = sizeof(DIPROPHEADER);
        range.diph.dwObj = dwOffset;
        range.diph.dwHow = DIPH_BYOFFSET;
        range.lMin = -PAD_AXIS_RANGE;
        range.lMax = PAD_AXIS_RANGE;
        m_pJoystick->SetProperty(DIPROP_RANGE, &range.diph);
    }
}

void CPadInput::SetUpForceFeedback()
{
    // Counted afresh for this controller rather than added to an earlier count.
    g_nForceAxes = 0;
    if (FAILED(m_pJoystick->EnumObjects(CountForceAxesProc, &g_nForceAxes, DIDFT_AXIS)))
        return;
    if (g_nForceAxes > kMaxForceAxes)
        g_nForceAxes = kMaxForceAxes;

    DWORD rgdwAxes[kMaxForceAxes] = {DIJOFS_X, DIJOFS_Y};
    LONG rglDirection[kMaxForceAxes] = {0, 0};
    DICONSTANTFORCE constantForce = {0};

    DIEFFECT effect;
    memset(&effect, 0, sizeof effect);
    effect.dwSize = sizeof(DIEFFECT);
    effect.dwFlags = DIEFF_CARTESIAN | DIEFF_OBJECTOFFSETS;
    effect.dwDuration = INFINITE;
    effect.dwSamplePeriod = 0;
    effect.dwGain = DI_FFNOMINALMAX;
    effect.dwTriggerButton = DIEB_NOTRIGGER;
    effect.dwTriggerRepeatInterval = 0;
    effect.cAxes = g_nForceAxes;
    effect.rgdwAxes = rgdwAxes;
    effect.rglDirection = rglDirection;
    effect.lpEnvelope = NULL;
    effect.cbTypeSpecificParams = sizeof(DICONSTANTFORCE);
    effect.lpvTypeSpecificParams = &constantForce;
    effect.dwStartDelay = 0;

    if (FAILED(m_pJoystick->CreateEffect(GUID_ConstantForce, &effect, &g_pForceEffect, NULL))) {
        g_pForceEffect = NULL;
        m_pJoystick->Acquire();
    }
}

BOOL CPadInput::ReleaseDeviceOnError(HRESULT hr)
{
    if (FAILED(hr) && m_pJoystick) {
        m_pJoystick->Release();
        m_pJoystick = NULL;
    }
    return TRUE;
}

void CPadInput::Poll()
{
    ULONGLONG previousHold = g_padHold;
    g_padHold = 0;
    g_padTrigger = 0;
    if (m_pJoystick == NULL)
        return;

    // Read aside so that m_js only ever holds a state the device really delivered.
    DIJOYSTATE2 js;
    HRESULT hr = m_pJoystick->GetDeviceState(sizeof js, &js);
    UpdateForce();
    if (hr == DI_OK || hr == S_FALSE) {
        m_js = js;
        ScanState(previousHold);
    } else if (IsDeviceGone(hr)) {
        m_pJoystick->Acquire();
    }
    ReadEvents();
}

void CPadInput::ScanState(ULONGLONG previousHold)
{
    for (int n = 0; n < PAD_BUTTON_COUNT; ++n)
        if (m_js.rgbButtons[n] & kButtonDown)
            g_padHold |= 1ULL << n;

    // The stick is read as 16-bit values; within the range set up they are unchanged.
    SHORT x = static_cast<SHORT>(m_js.lX);
    SHORT y = static_cast<SHORT>(m_js.lY);
    ULONGLONG stick = 0;
    if (x > PAD_AXIS_THRESHOLD)
        stick |= PAD_BIT_RIGHT;
    else if (x < -PAD_AXIS_THRESHOLD)
        stick |= PAD_BIT_LEFT;
    if (y > PAD_AXIS_THRESHOLD)
        stick |= PAD_BIT_DOWN;
    else if (y < -PAD_AXIS_THRESHOLD)
        stick |= PAD_BIT_UP;
    g_padHold |= stick;
    g_padTrigger |= stick & ~previousHold;
}

void CPadInput::ReadEvents()
{
    m_dwJoyItems = PAD_EVENT_READ_MAX;
    HRESULT hr = m_pJoystick->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), m_joyData, &m_dwJoyItems, 0);
    if (IsDeviceGone(hr)) {
        m_pJoystick->Acquire();
        return;
    }
    if (hr != DI_OK && hr != DI_BUFFEROVERFLOW)
        return;

    // A driver cannot make the loop read past the array, whatever count it returns.
    DWORD dwCount = m_dwJoyItems < PAD_EVENT_READ_MAX ? m_dwJoyItems : PAD_EVENT_READ_MAX;
    for (DWORD i = 0; i < dwCount; ++i) {
        int button = ButtonOfOffset(m_joyData[i].dwOfs);
        if (button < 0)
            continue;
        ULONGLONG bit = 1ULL << button;
        if (m_joyData[i].dwData == kEventPressed) {
            g_padTrigger |= bit;
            g_padHold |= bit;
        } else if (m_joyData[i].dwData == kEventReleased) {
            g_padHold &= ~bit;  // a press earlier in this poll stays in g_padTrigger
        }
    }
}

void CPadInput::AddVibration(LONG nStart, LONG nEnd, LONG nDuration)
{
    // A ring, not a queue: the ninth ramp overwrites the first, run out or not.
    PadVibration& slot = m_vibration[m_nVibrationPos];
    slot.nStart = nStart;
    slot.nEnd = nEnd;
    slot.nDuration = nDuration;
    slot.nRemaining = nDuration;
    if (++m_nVibrationPos >= PAD_VIBRATION_SLOTS)
        m_nVibrationPos = 0;
}

LONG CPadInput::SumForce()
{
    // Each ramp runs one step per poll and stops short of nEnd; the ramps add up.
    // The product is taken in 64 bits so that no ramp can overflow on the way.
    LONGLONG total = 0;
    for (PadVibration& slot : m_vibration) {
        if (slot.nRemaining <= 0)
            continue;
        if (--slot.nRemaining > 0)
            total += slot.nStart + (static_cast<LONGLONG>(slot.nEnd) - slot.nStart) *
                                       (slot.nDuration - slot.nRemaining) / slot.nDuration;
    }
    // Many strong ramps at once could exceed 32 bits: the force saturates instead of wrapping.
    if (total > LONG_MAX)
        return LONG_MAX;
    if (total < LONG_MIN)
        return LONG_MIN;
    return static_cast<LONG>(total);
}

HRESULT CPadInput::UpdateForce()
{
    if (g_pForceEffect == NULL)
        return 0;

    LONG total = SumForce();
    LONG rglDirection[kMaxForceAxes] = {0, 0};
    DICONSTANTFORCE constantForce;
    if (g_nForceAxes == 1) {
        constantForce.lMagnitude = total;
    } else {
        // Pushed along the diagonal: the magnitude is the length of (total, total).
        rglDirection[0] = total;
        rglDirection[1] = total;
        double magnitude = sqrt(2.0 * total * total);
        constantForce.lMagnitude = magnitude < LONG_MAX ? static_cast<LONG>(magnitude) : LONG_MAX;
    }

    DIEFFECT effect;
    memset(&effect, 0, sizeof effect);
    effect.dwSize = sizeof(DIEFFECT);
    effect.dwFlags = DIEFF_CARTESIAN | DIEFF_OBJECTOFFSETS;
    effect.cAxes = g_nForceAxes;
    effect.rglDirection = rglDirection;
    effect.cbTypeSpecificParams = sizeof(DICONSTANTFORCE);
    effect.lpvTypeSpecificParams = &constantForce;

    if (m_pJoystick)
        m_pJoystick->Acquire();
    // Sent at every poll, also with no force: the effect runs on and is restarted each time.
    HRESULT hr = g_pForceEffect->SetParameters(&effect, DIEP_DIRECTION | DIEP_TYPESPECIFICPARAMS | DIEP_START);
    if (hr == DIERR_INPUTLOST && m_pJoystick)
        m_pJoystick->Acquire();
    return hr;
}

BOOL CALLBACK EnumPadDevicesProc(LPCDIDEVICEINSTANCEA pInstance, LPVOID)
{
    CPadInput* pPad = g_pPadInput;
    if (pPad == NULL || pPad->m_pDI == NULL)
        return DIENUM_STOP;
    if (FAILED(pPad->m_pDI->CreateDevice(pInstance->guidInstance, &pPad->m_pJoystick, NULL))) {
        pPad->m_pJoystick = NULL;
        return DIENUM_CONTINUE;  // the next controller may open
    }
    return DIENUM_STOP;
}

BOOL CALLBACK CountForceAxesProc(LPCDIDEVICEOBJECTINSTANCEA pObject, LPVOID pContext)
{
    DWORD* pCount = static_cast<DWORD*>(pContext);
    if (pCount && (pObject->dwFlags & DIDOI_FFACTUATOR))
        ++*pCount;
    return DIENUM_CONTINUE;
}
