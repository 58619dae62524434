// The entry points of the test-only dinput8.dll.
#include "FakeDirectInput.h"

extern "C" HRESULT WINAPI DirectInput8Create(HINSTANCE, DWORD dwVersion, REFIID riid, LPVOID* ppOut,
                                             LPUNKNOWN pOuter)
{
    if (!ppOut)
        return E_POINTER;
    *ppOut = nullptr;
    if (pOuter)
        return CLASS_E_NOAGGREGATION;
    if (dwVersion < 0x0800)
        return DIERR_OLDDIRECTINPUTVERSION;
    if (dwVersion > 0x0800)
        return DIERR_BETADIRECTINPUTVERSION;
    if (!IsEqualIID(riid, IID_IDirectInput8A))
        return E_NOINTERFACE;

    padscript::ScriptView view;
    if (view.Open()) {
        padscript::ScriptView::Lock lock(view);
        ++view.Block()->directInputCreated;
        if (view.Block()->failEnum & padscript::FAIL_DIRECTINPUT_CREATE)
            return DIERR_NOTINITIALIZED;
    }
    auto* directInput = new dinput8_double::FakeDirectInput();
    *ppOut = static_cast<IDirectInput8A*>(directInput);
    return DI_OK;
}

// Lets a test make sure that this double, not the system's DirectInput, was loaded.
extern "C" BOOL WINAPI VdkTestPadDouble()
{
    return TRUE;
}
