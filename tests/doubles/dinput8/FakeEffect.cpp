/*
 * Implements the effect object for one scripted pad. Every call goes through WithPad on the shared
 * link and counts itself in the pad's PadRecord. SetParameters validates its arguments first, then
 * needs Playable, and only then records directions and magnitudes. Start and Download also need
 * Playable, while Stop always succeeds. The final Release clears effectAlive before the object is
 * deleted.
 */
#include "FakeEffect.h"

namespace dinput8_double {

using padscript::PadDevice;

// Copies the link and pad index; the reference count starts at one for the caller.
FakeEffect::FakeEffect(const ScriptLink& link, int pad) : m_link(link), m_nPad(pad) {}

STDMETHODIMP FakeEffect::QueryInterface(REFIID riid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDirectInputEffect)) {
        *ppv = this;
        AddRef();
        return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) FakeEffect::AddRef()
{
    return InterlockedIncrement(&m_nRef);
}

STDMETHODIMP_(ULONG) FakeEffect::Release()
{
    LONG ref = InterlockedDecrement(&m_nRef);
    if (ref == 0) {
        // The record shows the effect as gone before the object is freed.
        WithPad(m_link, m_nPad, [](PadDevice& pad) { pad.record.effectAlive = 0; });
        delete this;
    }
    return ref;
}

HRESULT FakeEffect::Playable(const PadDevice& pad)
{
    // Loss is checked first, so an unplugged pad reports DIERR_INPUTLOST rather than not-acquired,
    // even though SetLost also clears acquired.
    if (pad.lost)
        return DIERR_INPUTLOST;
    // Acquisition without DISCL_EXCLUSIVE also fails.
    if (!pad.record.acquired || !(pad.record.cooperativeFlags & DISCL_EXCLUSIVE))
        return DIERR_NOTEXCLUSIVEACQUIRED;
    return DI_OK;
}

STDMETHODIMP FakeEffect::GetEffectGuid(LPGUID pGuid)
{
    if (!pGuid)
        return E_POINTER;
    *pGuid = WithPad(m_link, m_nPad, [](PadDevice& pad) { return pad.record.effectGuid; });
    return DI_OK;
}

STDMETHODIMP FakeEffect::SetParameters(LPCDIEFFECT pEffect, DWORD dwFlags)
{
    return WithPad(m_link, m_nPad, [&](PadDevice& pad) -> HRESULT {
        padscript::PadRecord& record = pad.record;
        // The call and its flags are recorded before validation, so rejected calls still show in
        // setParametersCalls and lastParameterFlags.
        ++record.setParametersCalls;
        record.lastParameterFlags = dwFlags;
        if (!pEffect || pEffect->dwSize != sizeof(DIEFFECT))
            return DIERR_INVALIDPARAM;
        // The direction must cover exactly the recorded effectAxes. For example, with effectAxes
        // 2, cAxes 1 plus DIEP_DIRECTION gives DIERR_INVALIDPARAM.
        if ((dwFlags & DIEP_DIRECTION) &&
            (!pEffect->rglDirection || static_cast<LONG>(pEffect->cAxes) != record.effectAxes))
            return DIERR_INVALIDPARAM;
        // Only a DICONSTANTFORCE block is accepted as type-specific data.
        if ((dwFlags & DIEP_TYPESPECIFICPARAMS) &&
            (pEffect->cbTypeSpecificParams != sizeof(DICONSTANTFORCE) || !pEffect->lpvTypeSpecificParams))
            return DIERR_INVALIDPARAM;
        // Bad arguments report DIERR_INVALIDPARAM before playability is checked, even on a lost
        // pad.
        HRESULT hr = Playable(pad);
        if (FAILED(hr))
            return hr;

        // lastAxes is recorded on every call that passes all checks, with or without
        // DIEP_DIRECTION.
        record.lastAxes = pEffect->cAxes;
        if (dwFlags & DIEP_DIRECTION)
            for (DWORD i = 0; i < pEffect->cAxes && i < 2; ++i)
                record.lastDirection[i] = pEffect->rglDirection[i];
        if (dwFlags & DIEP_TYPESPECIFICPARAMS) {
            LONG magnitude = static_cast<const DICONSTANTFORCE*>(pEffect->lpvTypeSpecificParams)->lMagnitude;
            record.lastMagnitude = magnitude;
            // The magnitudes form a ring buffer. For example, call 64 lands in slot 0 and
            // overwrites call 0, while magnitudeCount keeps the total.
            record.magnitudes[record.magnitudeCount % padscript::kMagnitudeHistory] = magnitude;
            ++record.magnitudeCount;
        }
        // DIEP_START counts as a start without a separate Start call.
        if (dwFlags & DIEP_START)
            ++record.startCalls;
        return DI_OK;
    });
}

// The iteration count and flags are ignored.
STDMETHODIMP FakeEffect::Start(DWORD, DWORD)
{
    return WithPad(m_link, m_nPad, [](PadDevice& pad) -> HRESULT {
        HRESULT hr = Playable(pad);
        if (SUCCEEDED(hr))
            ++pad.record.startCalls;
        return hr;
    });
}

STDMETHODIMP FakeEffect::Stop()
{
    return WithPad(m_link, m_nPad, [](PadDevice& pad) -> HRESULT {
        // Counted even when the pad is lost or not acquired.
        ++pad.record.stopCalls;
        return DI_OK;
    });
}

STDMETHODIMP FakeEffect::Download()
{
    return WithPad(m_link, m_nPad, [](PadDevice& pad) -> HRESULT {
        HRESULT hr = Playable(pad);
        if (SUCCEEDED(hr))
            ++pad.record.downloadCalls;
        return hr;
    });
}

} // namespace dinput8_double
