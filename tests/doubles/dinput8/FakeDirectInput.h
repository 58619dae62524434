#pragma once
// IDirectInput8A over the script: enumerates and opens the scripted controllers.
#include "ScriptLink.h"

namespace dinput8_double {

class FakeDirectInput final : public IDirectInput8A
{
public:
    FakeDirectInput();

    // IUnknown
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    // IDirectInput8A
    STDMETHOD(CreateDevice)(REFGUID rguid, LPDIRECTINPUTDEVICE8A* ppDevice, LPUNKNOWN pOuter) override;
    STDMETHOD(EnumDevices)(DWORD dwDevType, LPDIENUMDEVICESCALLBACKA pCallback, LPVOID pvRef,
                           DWORD dwFlags) override;
    STDMETHOD(GetDeviceStatus)(REFGUID rguidInstance) override;
    STDMETHOD(RunControlPanel)(HWND, DWORD) override { return E_NOTIMPL; }
    STDMETHOD(Initialize)(HINSTANCE, DWORD) override { return DI_OK; }
    STDMETHOD(FindDevice)(REFGUID, LPCSTR, LPGUID) override { return E_NOTIMPL; }
    STDMETHOD(EnumDevicesBySemantics)(LPCSTR, LPDIACTIONFORMATA, LPDIENUMDEVICESBYSEMANTICSCBA,
                                      LPVOID, DWORD) override { return E_NOTIMPL; }
    STDMETHOD(ConfigureDevices)(LPDICONFIGUREDEVICESCALLBACK, LPDICONFIGUREDEVICESPARAMSA, DWORD,
                                LPVOID) override { return E_NOTIMPL; }

private:
    ~FakeDirectInput() = default;
    // The script, opened when a test made it; null while there is none.
    bool Connect();

    LONG m_nRef = 1;
    ScriptLink m_link;
};

} // namespace dinput8_double
