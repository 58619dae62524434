/*
 * Implements IDirectInput8A over the script. Connect links to the shared block on the first call
 * that finds it, and every entry point retries it, so a block made after construction is still
 * picked up. EnumDevices lists attached pads under instance GUIDs built from the pad index.
 * CreateDevice maps such a GUID back to its index, checks and records the pad, and returns a
 * FakeDevice that shares the link. GetDeviceStatus reports whether a known pad is attached.
 */
#include "FakeDirectInput.h"

#include "FakeDevice.h"

#include <cstring>

namespace dinput8_double {

namespace {

// Instance GUIDs share this base and differ only in Data4[7], which PadInstanceGuid sets to the
// pad index.
const GUID kInstanceGuidBase = {0x56444b00, 0x7061, 0x6444, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}};
// Every enumerated pad reports this same product GUID.
const GUID kProductGuid = {0x56444b50, 0x7061, 0x6444, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}};

// Game controllers are what the script holds; keyboards, mice and other classes are absent.
bool IsGameControllerType(DWORD dwDevType)
{
    // Classes are compared whole; device types are compared on the low byte. For example,
    // DI8DEVTYPE_GAMEPAD | (subtype << 8) still matches because its low byte is
    // DI8DEVTYPE_GAMEPAD.
    BYTE type = LOBYTE(dwDevType);
    return dwDevType == DI8DEVCLASS_ALL || dwDevType == DI8DEVCLASS_GAMECTRL ||
           type == DI8DEVTYPE_JOYSTICK || type == DI8DEVTYPE_GAMEPAD;
}

} // namespace

// Pad 1 yields the base GUID with Data4[7] = 1.
GUID PadInstanceGuid(int pad)
{
    GUID guid = kInstanceGuidBase;
    guid.Data4[7] = static_cast<BYTE>(pad);
    return guid;
}

// The inverse of PadInstanceGuid: it scans the kMaxPads GUIDs and returns -1 for any other GUID.
int PadFromGuid(REFGUID guid)
{
    for (int pad = 0; pad < padscript::kMaxPads; ++pad)
        if (IsEqualGUID(guid, PadInstanceGuid(pad)))
            return pad;
    return -1;
}

FakeDirectInput::FakeDirectInput()
{
    // This may fail when no test has made the block yet; later calls retry through Connect.
    Connect();
}

bool FakeDirectInput::Connect()
{
    // Once linked, the link is kept for the object's life.
    if (m_link)
        return true;
    auto view = std::make_shared<padscript::ScriptView>();
    if (!view->Open())
        return false;
    // The link is set only after Open succeeds, so a failed attempt leaves it empty for the next
    // call to retry.
    m_link = view;
    return true;
}

STDMETHODIMP FakeDirectInput::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    // Only IUnknown and IDirectInput8A are served; success adds the reference the caller now owns.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDirectInput8A)) {
        *ppv = this;
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) FakeDirectInput::AddRef()
{
    return InterlockedIncrement(&m_nRef);
}

STDMETHODIMP_(ULONG) FakeDirectInput::Release()
{
    // The decremented count is held in a local so the return value does not read the deleted
    // object.
    LONG ref = InterlockedDecrement(&m_nRef);
    if (ref == 0)
        delete this;
    return ref;
}

STDMETHODIMP FakeDirectInput::CreateDevice(REFGUID rguid, LPDIRECTINPUTDEVICE8A* ppDevice, LPUNKNOWN pOuter)
{
    if (!ppDevice)
        return E_POINTER;
    *ppDevice = nullptr;
    if (pOuter)
        return CLASS_E_NOAGGREGATION;
    int pad = PadFromGuid(rguid);
    // A GUID of no scripted pad and a missing script both report DIERR_DEVICENOTREG.
    if (pad < 0 || !Connect())
        return DIERR_DEVICENOTREG;
    // A detached pad or one scripted with FAIL_CREATE_DEVICE is refused. Otherwise the creation
    // count and deviceAlive are recorded within the same WithPad call.
    bool opened = WithPad(m_link, pad, [](padscript::PadDevice& device) {
        if (!device.attached || (device.failures & padscript::FAIL_CREATE_DEVICE))
            return false;
        ++device.record.devicesCreated;
        device.record.deviceAlive = 1;
        return true;
    });
    if (!opened)
        return DIERR_DEVICENOTREG;
    *ppDevice = new FakeDevice(m_link, pad);
    return DI_OK;
}

STDMETHODIMP FakeDirectInput::EnumDevices(DWORD dwDevType, LPDIENUMDEVICESCALLBACKA pCallback, LPVOID pvRef,
                                          DWORD dwFlags)
{
    if (!pCallback)
        return DIERR_INVALIDPARAM;
    // With no script, or a non-controller type, the call succeeds with zero callbacks.
    if (!Connect() || !IsGameControllerType(dwDevType))
        return DI_OK;

    // The list is taken under the lock and handed out without it: the callback opens devices.
    DIDEVICEINSTANCEA found[padscript::kMaxPads];
    int count = 0;
    // This flag chooses both the failure bit to honour and whether pads without force feedback are
    // skipped.
    bool forceFeedbackOnly = (dwFlags & DIEDFL_FORCEFEEDBACK) != 0;
    {
        padscript::ScriptView::Lock lock(*m_link);
        const padscript::PadScriptBlock& block = *m_link->Block();
        // For example, failEnum = FAIL_ENUM_FORCEFEEDBACK fails only force-feedback enumeration
        // with E_FAIL; a plain enumeration still lists the pads.
        DWORD failure = forceFeedbackOnly ? padscript::FAIL_ENUM_FORCEFEEDBACK : padscript::FAIL_ENUM_ALL;
        if (block.failEnum & failure)
            return E_FAIL;
        for (int pad = 0; pad < padscript::kMaxPads; ++pad) {
            const padscript::PadDevice& device = block.pads[pad];
            if (!device.attached || (forceFeedbackOnly && !device.forceFeedback))
                continue;
            // At most one entry is added per pad, so count never exceeds kMaxPads.
            DIDEVICEINSTANCEA& instance = found[count++];
            std::memset(&instance, 0, sizeof instance);
            instance.dwSize = sizeof instance;
            instance.guidInstance = PadInstanceGuid(pad);
            instance.guidProduct = kProductGuid;
            instance.dwDevType = DI8DEVTYPE_GAMEPAD | (DI8DEVTYPEGAMEPAD_STANDARD << 8);
            // lstrcpynA truncates the scripted name to the buffer and always terminates it.
            lstrcpynA(instance.tszInstanceName, device.name, sizeof instance.tszInstanceName);
            lstrcpynA(instance.tszProductName, device.name, sizeof instance.tszProductName);
        }
    }
    // The callback is called after the lock is released. Returning DIENUM_STOP ends the walk
    // early, and the result is DI_OK either way.
    for (int i = 0; i < count; ++i)
        if (pCallback(&found[i], pvRef) == DIENUM_STOP)
            break;
    return DI_OK;
}

STDMETHODIMP FakeDirectInput::GetDeviceStatus(REFGUID rguidInstance)
{
    int pad = PadFromGuid(rguidInstance);
    if (pad < 0 || !Connect())
        return DIERR_DEVICENOTREG;
    bool attached = WithPad(m_link, pad, [](padscript::PadDevice& device) { return device.attached != 0; });
    // A known pad that is detached gives DI_NOTATTACHED, not DIERR_DEVICENOTREG.
    return attached ? DI_OK : DI_NOTATTACHED;
}

} // namespace dinput8_double
