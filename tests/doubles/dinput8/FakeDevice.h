/*
 * Declares the COM device object that CreateDevice hands to the program for one scripted pad. Each
 * object holds its own reference count, its own copy of the script link and the index of its pad.
 * The implemented calls read and record through that link in the shared block. Every call declared
 * with an inline body returns E_NOTIMPL without touching the script.
 */
#pragma once
// IDirectInputDevice8A over one scripted controller: records the set-up calls, delivers
// the scripted state and buffered events, and fails as a lost device when told to.
#include "ScriptLink.h"

namespace dinput8_double {

class FakeDevice final : public IDirectInputDevice8A
{
public:
    // Keeps a copy of the link and the pad index (0 or 1) given by FakeDirectInput::CreateDevice.
    FakeDevice(const ScriptLink& link, int pad);

    // IUnknown
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    // IDirectInputDeviceA
    STDMETHOD(GetCapabilities)(LPDIDEVCAPS pCaps) override;
    STDMETHOD(EnumObjects)(LPDIENUMDEVICEOBJECTSCALLBACKA pCallback, LPVOID pvRef, DWORD dwFlags) override;
    // Property reads are outside the scripted surface and report E_NOTIMPL.
    STDMETHOD(GetProperty)(REFGUID, LPDIPROPHEADER) override { return E_NOTIMPL; }
    STDMETHOD(SetProperty)(REFGUID rguidProp, LPCDIPROPHEADER pHeader) override;
    STDMETHOD(Acquire)() override;
    STDMETHOD(Unacquire)() override;
    STDMETHOD(GetDeviceState)(DWORD cbData, LPVOID pvData) override;
    STDMETHOD(GetDeviceData)(DWORD cbObjectData, LPDIDEVICEOBJECTDATA pData, LPDWORD pdwInOut,
                             DWORD dwFlags) override;
    STDMETHOD(SetDataFormat)(LPCDIDATAFORMAT pFormat) override;
    STDMETHOD(SetEventNotification)(HANDLE) override { return E_NOTIMPL; }
    STDMETHOD(SetCooperativeLevel)(HWND hWnd, DWORD dwFlags) override;
    STDMETHOD(GetObjectInfo)(LPDIDEVICEOBJECTINSTANCEA, DWORD, DWORD) override { return E_NOTIMPL; }
    STDMETHOD(GetDeviceInfo)(LPDIDEVICEINSTANCEA) override { return E_NOTIMPL; }
    STDMETHOD(RunControlPanel)(HWND, DWORD) override { return E_NOTIMPL; }
    STDMETHOD(Initialize)(HINSTANCE, DWORD, REFGUID) override { return E_NOTIMPL; }
    // IDirectInputDevice2A
    STDMETHOD(CreateEffect)(REFGUID rguid, LPCDIEFFECT pEffect, LPDIRECTINPUTEFFECT* ppEffect,
                            LPUNKNOWN pOuter) override;
    STDMETHOD(EnumEffects)(LPDIENUMEFFECTSCALLBACKA, LPVOID, DWORD) override { return E_NOTIMPL; }
    STDMETHOD(GetEffectInfo)(LPDIEFFECTINFOA, REFGUID) override { return E_NOTIMPL; }
    STDMETHOD(GetForceFeedbackState)(LPDWORD) override { return E_NOTIMPL; }
    STDMETHOD(SendForceFeedbackCommand)(DWORD) override { return E_NOTIMPL; }
    STDMETHOD(EnumCreatedEffectObjects)(LPDIENUMCREATEDEFFECTOBJECTSCALLBACK, LPVOID, DWORD) override
    {
        return E_NOTIMPL;
    }
    STDMETHOD(Escape)(LPDIEFFESCAPE) override { return E_NOTIMPL; }
    STDMETHOD(Poll)() override;
    STDMETHOD(SendDeviceData)(DWORD, LPCDIDEVICEOBJECTDATA, LPDWORD, DWORD) override { return E_NOTIMPL; }
    // IDirectInputDevice7A
    STDMETHOD(EnumEffectsInFile)(LPCSTR, LPDIENUMEFFECTSINFILECALLBACK, LPVOID, DWORD) override
    {
        return E_NOTIMPL;
    }
    STDMETHOD(WriteEffectToFile)(LPCSTR, DWORD, LPDIFILEEFFECT, DWORD) override { return E_NOTIMPL; }
    // IDirectInputDevice8A
    STDMETHOD(BuildActionMap)(LPDIACTIONFORMATA, LPCSTR, DWORD) override { return E_NOTIMPL; }
    STDMETHOD(SetActionMap)(LPDIACTIONFORMATA, LPCSTR, DWORD) override { return E_NOTIMPL; }
    STDMETHOD(GetImageInfo)(LPDIDEVICEIMAGEINFOHEADERA) override { return E_NOTIMPL; }

private:
    // The destructor is private, so the object can only be destroyed from inside the class, not by
    // a caller's delete or on the stack.
    ~FakeDevice() = default;
    // Takes the pad by reference, so the caller chooses which scripted device the range applies
    // to.
    HRESULT SetRange(padscript::PadDevice& pad, const DIPROPRANGE& range);

    // Starts at one reference, which belongs to whoever receives the new device.
    LONG m_nRef = 1;
    // The device's own copy of the link, used for every access to the block.
    ScriptLink m_link;
    int m_nPad;
    // Starts at 0 for each new device object.
    DWORD m_dwSequence = 0;
};

} // namespace dinput8_double
