#pragma once
// IDirectInputEffect of a scripted controller: records every parameter sent.
#include "ScriptLink.h"

namespace dinput8_double {

class FakeEffect final : public IDirectInputEffect
{
public:
    FakeEffect(const ScriptLink& link, int pad);

    // IUnknown
    STDMETHOD(QueryInterface)(REFIID riid, void** ppv) override;
    STDMETHOD_(ULONG, AddRef)() override;
    STDMETHOD_(ULONG, Release)() override;
    // IDirectInputEffect
    STDMETHOD(Initialize)(HINSTANCE, DWORD, REFGUID) override { return E_NOTIMPL; }
    STDMETHOD(GetEffectGuid)(LPGUID pGuid) override;
    STDMETHOD(GetParameters)(LPDIEFFECT, DWORD) override { return E_NOTIMPL; }
    STDMETHOD(SetParameters)(LPCDIEFFECT pEffect, DWORD dwFlags) override;
    STDMETHOD(Start)(DWORD dwIterations, DWORD dwFlags) override;
    STDMETHOD(Stop)() override;
    STDMETHOD(GetEffectStatus)(LPDWORD) override { return E_NOTIMPL; }
    STDMETHOD(Download)() override;
    STDMETHOD(Unload)() override { return E_NOTIMPL; }
    STDMETHOD(Escape)(LPDIEFFESCAPE) override { return E_NOTIMPL; }

private:
    ~FakeEffect() = default;
    // DI_OK while the effect may play: the device is there and exclusively acquired.
    static HRESULT Playable(const padscript::PadDevice& pad);

    LONG m_nRef = 1;
    ScriptLink m_link;
    int m_nPad;
};

} // namespace dinput8_double
