/*
 * Acts as one scripted gamepad behind the DirectInput 8 device interface, identified by the link
 * and pad index it was made with. Nearly every method works inside a lambda handed to WithPad. It
 * reads the pad's scripted settings (lost, failures, missingAxes, force feedback, state and queued
 * events) and writes what the program asked for into pad.record, so a test can check it
 * afterwards. The required order follows from the checks: SetDataFormat, then the buffer size,
 * then Acquire, before GetDeviceState or GetDeviceData succeed. Lost and acquired states are
 * checked before data is handed out. CreateEffect returns a FakeEffect bound to the same link and
 * pad.
 */
#include "FakeDevice.h"

#include "FakeEffect.h"

#include <cstring>

namespace dinput8_double {

using padscript::PadDevice;

namespace {

// DIPROP_* are small integers in the shape of a GUID reference.
ULONG_PTR PropertyId(REFGUID rguidProp)
{
    // The comparison is by address. A real property GUID passed by reference has an ordinary
    // address and never equals one of these small values.
    return reinterpret_cast<ULONG_PTR>(&rguidProp);
}

// Slots follow the first eight LONGs of DIJOYSTATE2. The last two are both sliders.
const GUID* const kAxisGuids[padscript::kAxisSlots] = {&GUID_XAxis,  &GUID_YAxis,  &GUID_ZAxis,  &GUID_RxAxis,
                                                       &GUID_RyAxis, &GUID_RzAxis, &GUID_Slider, &GUID_Slider};

bool AxisExists(const PadDevice& pad, int axis)
{
    // Each bit of missingAxes hides one slot. For example, 0x4 hides slot 2, the Z axis.
    return (pad.missingAxes & (1u << axis)) == 0;
}

// The axis slot of a DIJOYSTATE2 offset; -1 for anything else.
int AxisOfOffset(DWORD offset)
{
    // Each axis takes four bytes. Offset 8 gives slot 2, while offset 6, being unaligned, gives
    // -1.
    return offset < 4 * padscript::kAxisSlots && offset % 4 == 0 ? static_cast<int>(offset / 4) : -1;
}

// DI_OK while the state and the events can be read.
HRESULT Readable(const PadDevice& pad)
{
    // A lost pad is checked first, so it reports INPUTLOST even while acquired.
    if (pad.lost)
        return DIERR_INPUTLOST;
    return pad.record.acquired ? DI_OK : DIERR_NOTACQUIRED;
}

} // namespace

FakeDevice::FakeDevice(const ScriptLink& link, int pad) : m_link(link), m_nPad(pad) {}

STDMETHODIMP FakeDevice::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDirectInputDevice8A)) {
        *ppv = this;
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) FakeDevice::AddRef()
{
    return InterlockedIncrement(&m_nRef);
}

STDMETHODIMP_(ULONG) FakeDevice::Release()
{
    LONG ref = InterlockedDecrement(&m_nRef);
    if (ref == 0) {
        // The record shows the device as gone and no longer acquired before the object is freed.
        WithPad(m_link, m_nPad, [](PadDevice& pad) {
            pad.record.deviceAlive = 0;
            pad.record.acquired = 0;
        });
        delete this;
    }
    return ref;
}

STDMETHODIMP FakeDevice::GetCapabilities(LPDIDEVCAPS pCaps)
{
    // Both the current and the DX3 layout are accepted; only dwSize bytes are cleared and filled.
    if (!pCaps || (pCaps->dwSize != sizeof(DIDEVCAPS) && pCaps->dwSize != sizeof(DIDEVCAPS_DX3)))
        return DIERR_INVALIDPARAM;
    return WithPad(m_link, m_nPad, [&](PadDevice& pad) {
        DWORD size = pCaps->dwSize;
        std::memset(pCaps, 0, size);
        pCaps->dwSize = size;
        pCaps->dwFlags = DIDC_ATTACHED | (pad.forceFeedback ? DIDC_FORCEFEEDBACK : 0);
        pCaps->dwDevType = DI8DEVTYPE_GAMEPAD | (DI8DEVTYPEGAMEPAD_STANDARD << 8);
        // The axis count is the number of slots not hidden. For example, if missingAxes 0xC0 hides
        // slots 6 and 7, the count is 6.
        for (int axis = 0; axis < padscript::kAxisSlots; ++axis)
            pCaps->dwAxes += AxisExists(pad, axis) ? 1 : 0;
        pCaps->dwButtons = 128;
        pCaps->dwPOVs = 4;
        return DI_OK;
    });
}

STDMETHODIMP FakeDevice::EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA pCallback, LPVOID pvRef, DWORD dwFlags)
{
    if (!pCallback)
        return DIERR_INVALIDPARAM;
    // Only axes are offered; the first actuatorAxes of them drive the force.
    DIDEVICEOBJECTINSTANCEA objects[padscript::kAxisSlots];
    int count = 0;
    // DIDFT_ALL is 0, so a zero filter counts as asking for axes.
    bool wantsAxes = dwFlags == DIDFT_ALL || (DIDFT_GETTYPE(dwFlags) & DIDFT_AXIS) != 0;
    bool actuatorsOnly = (dwFlags & DIDFT_FFACTUATOR) != 0;
    HRESULT hr = WithPad(m_link, m_nPad, [&](PadDevice& pad) {
        // Counted even when the scripted failure follows.
        ++pad.record.objectsEnumerated;
        if (pad.failures & padscript::FAIL_ENUM_OBJECTS)
            return DIERR_INVALIDPARAM;
        int actuators = 0;
        for (int axis = 0; wantsAxes && axis < padscript::kAxisSlots; ++axis) {
            if (!AxisExists(pad, axis))
                continue;
            // Actuators are the first actuatorAxes existing axes, counted whether or not they are
            // returned. With actuatorAxes 2 and axis 0 missing, slots 1 and 2 drive the force.
            bool actuator = pad.forceFeedback && actuators < pad.actuatorAxes;
            actuators += actuator ? 1 : 0;
            if (actuatorsOnly && !actuator)
                continue;
            DIDEVICEOBJECTINSTANCEA& object = objects[count++];
            std::memset(&object, 0, sizeof object);
            object.dwSize = sizeof object;
            object.guidType = *kAxisGuids[axis];
            // Offset matches AxisOfOffset, so an offset reported here can be passed back to
            // SetRange.
            object.dwOfs = 4 * axis;
            object.dwType = DIDFT_ABSAXIS | DIDFT_MAKEINSTANCE(axis) | (actuator ? DIDFT_FFACTUATOR : 0);
            object.dwFlags = actuator ? DIDOI_FFACTUATOR : 0;
            wsprintfA(object.tszName, "Axis %d", axis);
        }
        return DI_OK;
    });
    if (FAILED(hr))
        return hr;
    // The callback runs only after WithPad has returned. It sees the collected copies, and
    // DIENUM_STOP ends the walk early.
    for (int i = 0; i < count; ++i)
        if (pCallback(&objects[i], pvRef) == DIENUM_STOP)
            break;
    return DI_OK;
}

HRESULT FakeDevice::SetRange(PadDevice& pad, const DIPROPRANGE& range)
{
    // An empty or reversed range, such as lMin 100 with lMax 100, is rejected.
    if (range.diph.dwSize != sizeof(DIPROPRANGE) || range.lMin >= range.lMax)
        return DIERR_INVALIDPARAM;
    int first = 0;
    int last = padscript::kAxisSlots - 1;
    if (range.diph.dwHow == DIPH_BYOFFSET) {
        // One axis by offset; a hidden slot is treated as absent.
        first = last = AxisOfOffset(range.diph.dwObj);
        if (first < 0 || !AxisExists(pad, first))
            return DIERR_OBJECTNOTFOUND;
    } else if (range.diph.dwHow != DIPH_DEVICE) {
        return DIERR_UNSUPPORTED;
    }
    // Device-wide ranges skip hidden slots, so their rangeSet flags stay 0.
    for (int axis = first; axis <= last; ++axis) {
        if (!AxisExists(pad, axis))
            continue;
        pad.record.rangeSet[axis] = 1;
        pad.record.rangeMin[axis] = range.lMin;
        pad.record.rangeMax[axis] = range.lMax;
    }
    return DI_OK;
}

STDMETHODIMP FakeDevice::SetProperty(REFGUID rguidProp, LPCDIPROPHEADER pHeader)
{
    if (!pHeader || pHeader->dwHeaderSize != sizeof(DIPROPHEADER))
        return DIERR_INVALIDPARAM;
    ULONG_PTR property = PropertyId(rguidProp);
    return WithPad(m_link, m_nPad, [&](PadDevice& pad) -> HRESULT {
        if (property == PropertyId(DIPROP_RANGE))
            return SetRange(pad, *reinterpret_cast<const DIPROPRANGE*>(pHeader));
        // Every property other than the range must come as a DIPROPDWORD.
        if (pHeader->dwSize != sizeof(DIPROPDWORD))
            return DIERR_INVALIDPARAM;
        LONG value = static_cast<LONG>(reinterpret_cast<const DIPROPDWORD*>(pHeader)->dwData);
        if (property == PropertyId(DIPROP_BUFFERSIZE)) {
            // The buffer size can be set only for the whole device and only while unacquired.
            if (pHeader->dwHow != DIPH_DEVICE)
                return DIERR_INVALIDPARAM;
            if (pad.failures & padscript::FAIL_BUFFER_SIZE)
                return DIERR_UNSUPPORTED;
            if (pad.record.acquired)
                return DIERR_ACQUIRED;
            pad.record.bufferSize = value;
            return DI_OK;
        }
        if (property == PropertyId(DIPROP_DEADZONE)) {
            // The dead zone and auto-centre values are stored whatever dwHow says.
            pad.record.deadZone = value;
            return DI_OK;
        }
        if (property == PropertyId(DIPROP_AUTOCENTER)) {
            pad.record.autoCenter = value;
            return DI_OK;
        }
        return DIERR_UNSUPPORTED;
    });
}

STDMETHODIMP FakeDevice::Acquire()
{
    return WithPad(m_link, m_nPad, [](PadDevice& pad) -> HRESULT {
        // Counted before any check, so failed attempts show up too. A missing data format is
        // checked before a lost pad, and a second Acquire gives S_FALSE.
        ++pad.record.acquireCalls;
        if (pad.record.dataFormatSize == 0)
            return DIERR_INVALIDPARAM;
        if (pad.lost)
            return DIERR_UNPLUGGED;
        if (pad.record.acquired)
            return S_FALSE;
        pad.record.acquired = 1;
        return DI_OK;
    });
}

STDMETHODIMP FakeDevice::Unacquire()
{
    return WithPad(m_link, m_nPad, [](PadDevice& pad) -> HRESULT {
        ++pad.record.unacquireCalls;
        if (!pad.record.acquired)
            return DI_NOEFFECT;
        pad.record.acquired = 0;
        return DI_OK;
    });
}

STDMETHODIMP FakeDevice::GetDeviceState(DWORD cbData, LPVOID pvData)
{
    return WithPad(m_link, m_nPad, [&](PadDevice& pad) -> HRESULT {
        ++pad.record.statesRead;
        // Needs both a DIJOYSTATE2-sized buffer and a data format of that same size.
        if (!pvData || cbData != sizeof(DIJOYSTATE2) || static_cast<LONG>(cbData) != pad.record.dataFormatSize)
            return DIERR_INVALIDPARAM;
        if (pad.failures & padscript::FAIL_GET_STATE)
            return E_FAIL;
        HRESULT hr = Readable(pad);
        if (SUCCEEDED(hr))
            std::memcpy(pvData, &pad.state, sizeof pad.state);
        return hr;
    });
}

STDMETHODIMP FakeDevice::GetDeviceData(DWORD cbObjectData, LPDIDEVICEOBJECTDATA pData, LPDWORD pdwInOut,
                                       DWORD dwFlags)
{
    return WithPad(m_link, m_nPad, [&](PadDevice& pad) -> HRESULT {
        ++pad.record.dataReads;
        if (!pdwInOut || cbObjectData != sizeof(DIDEVICEOBJECTDATA))
            return DIERR_INVALIDPARAM;
        if (pad.failures & padscript::FAIL_GET_DATA)
            return E_FAIL;
        HRESULT hr = Readable(pad);
        if (FAILED(hr))
            return hr;
        // Checked after readability, so an unacquired device reports that first.
        if (pad.record.bufferSize <= 0)
            return DIERR_NOTBUFFERED;

        // Delivers at most what the caller has room for. With 5 queued events and *pdwInOut 3,
        // three are delivered and two stay queued.
        DWORD count = *pdwInOut < static_cast<DWORD>(pad.eventCount) ? *pdwInOut : pad.eventCount;
        // A null pData only counts. Without DIGDD_PEEK, the counted events are still removed from
        // the queue.
        for (DWORD i = 0; pData && i < count; ++i) {
            DIDEVICEOBJECTDATA& out = pData[i];
            std::memset(&out, 0, sizeof out);
            out.dwOfs = pad.events[i].dwOfs;
            out.dwData = pad.events[i].dwData;
            // Timestamps are taken at read time. Sequence numbers grow per device object, not per
            // pad.
            out.dwTimeStamp = GetTickCount();
            out.dwSequence = ++m_dwSequence;
        }
        if (!(dwFlags & DIGDD_PEEK)) {
            pad.eventCount -= count;
            // The remaining events move to the front of the queue, keeping their order.
            std::memmove(pad.events, pad.events + count, pad.eventCount * sizeof pad.events[0]);
            pad.record.eventsDelivered += count;
        }
        *pdwInOut = count;
        return DI_OK;
    });
}

STDMETHODIMP FakeDevice::SetDataFormat(LPCDIDATAFORMAT pFormat)
{
    if (!pFormat || pFormat->dwSize != sizeof(DIDATAFORMAT))
        return DIERR_INVALIDPARAM;
    return WithPad(m_link, m_nPad, [&](PadDevice& pad) -> HRESULT {
        if (pad.failures & padscript::FAIL_DATA_FORMAT)
            return DIERR_INVALIDPARAM;
        if (pad.record.acquired)
            return DIERR_ACQUIRED;
        // A nonzero data size here is what Acquire requires.
        pad.record.dataFormatSize = pFormat->dwDataSize;
        pad.record.dataFormatObjects = pFormat->dwNumObjs;
        return DI_OK;
    });
}

STDMETHODIMP FakeDevice::SetCooperativeLevel(HWND hWnd, DWORD dwFlags)
{
    // Exclusive access is tied to a window, as DirectInput demands.
    if ((dwFlags & DISCL_EXCLUSIVE) && !IsWindow(hWnd))
        return E_HANDLE;
    return WithPad(m_link, m_nPad, [&](PadDevice& pad) -> HRESULT {
        if (pad.failures & padscript::FAIL_COOPERATIVE_LEVEL)
            return DIERR_INVALIDPARAM;
        // The flags and window are recorded even for non-exclusive levels, where the window goes
        // unchecked.
        pad.record.cooperativeFlags = dwFlags;
        pad.record.cooperativeWindow = reinterpret_cast<ULONG_PTR>(hWnd);
        return DI_OK;
    });
}

STDMETHODIMP FakeDevice::CreateEffect(REFGUID rguid, LPCDIEFFECT pEffect, LPDIRECTINPUTEFFECT* ppEffect,
                                      LPUNKNOWN pOuter)
{
    if (!ppEffect)
        return E_POINTER;
    *ppEffect = nullptr;
    if (pOuter)
        return CLASS_E_NOAGGREGATION;
    HRESULT hr = WithPad(m_link, m_nPad, [&](PadDevice& pad) -> HRESULT {
        if (!pad.forceFeedback || (pad.failures & padscript::FAIL_CREATE_EFFECT))
            return DIERR_UNSUPPORTED;
        // A null pEffect is allowed; otherwise it needs one or more axes, and no more than the
        // pad's actuator axes.
        if (pEffect && (pEffect->dwSize != sizeof(DIEFFECT) || pEffect->cAxes == 0 ||
                        pEffect->cAxes > static_cast<DWORD>(pad.actuatorAxes) || !pEffect->rgdwAxes))
            return DIERR_INVALIDPARAM;
        padscript::PadRecord& record = pad.record;
        ++record.effectCreated;
        record.effectAlive = 1;
        record.effectGuid = rguid;
        if (pEffect) {
            record.effectFlags = pEffect->dwFlags;
            record.effectDuration = pEffect->dwDuration;
            record.effectGain = pEffect->dwGain;
            record.effectAxes = pEffect->cAxes;
            // Only the first two axis offsets are recorded.
            for (DWORD i = 0; i < pEffect->cAxes && i < 2; ++i)
                record.effectAxisOffsets[i] = pEffect->rgdwAxes[i];
            // The initial magnitude is recorded only when the type-specific block has the size of
            // a constant force.
            if (pEffect->cbTypeSpecificParams == sizeof(DICONSTANTFORCE) && pEffect->lpvTypeSpecificParams)
                record.effectInitialMagnitude =
                    static_cast<const DICONSTANTFORCE*>(pEffect->lpvTypeSpecificParams)->lMagnitude;
        }
        return DI_OK;
    });
    if (FAILED(hr))
        return hr;
    *ppEffect = new FakeEffect(m_link, m_nPad);
    return DI_OK;
}

STDMETHODIMP FakeDevice::Poll()
{
    return WithPad(m_link, m_nPad, [](PadDevice& pad) -> HRESULT {
        HRESULT hr = Readable(pad);
        // A readable pad returns DI_NOEFFECT, so the device acts as one that needs no polling.
        return FAILED(hr) ? hr : DI_NOEFFECT;
    });
}

} // namespace dinput8_double
