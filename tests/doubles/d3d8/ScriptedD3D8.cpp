// Test-only d3d8.dll: a Direct3D 8 adapter that does what the shared script says
// (see D3DScript.h). It implements the IDirect3D8 calls a configuration probe makes and a
// device that answers GetDeviceCaps; everything else reports E_NOTIMPL.
//
// The C form of the interfaces gives named vtable slots, so each implemented method is
// type-checked against the platform header.
#define CINTERFACE
#include <windows.h>
#include <d3d8.h>

#include <initializer_list>

#include "D3DScript.h"

namespace {

// The script as it stands at this call: the shared block when a test created one,
// else a private copy of the default adapter.
class ScriptView
{
public:
    // Opens the script block by name on every construction, so each call sees the test's latest
    // values. When no block exists, or the view cannot be mapped, Get falls back to the process's
    // private default.
    ScriptView()
    {
        m_hMapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, VDK_D3D_SCRIPT_NAME);
        if (m_hMapping) {
            m_pShared = static_cast<D3DScript*>(
                MapViewOfFile(m_hMapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(D3DScript)));
        }
    }
    // Unmaps and closes only what the constructor obtained. A view over the shared block therefore
    // lasts exactly as long as the one call that made it.
    ~ScriptView()
    {
        if (m_pShared)
            UnmapViewOfFile(m_pShared);
        if (m_hMapping)
            CloseHandle(m_hMapping);
    }
    ScriptView(const ScriptView&) = delete;
    ScriptView& operator=(const ScriptView&) = delete;

    // Prefers the shared block. The private default keeps its counters and log across calls, so
    // without a test block liveD3D and callCount still accumulate inside this process.
    D3DScript* Get() { return m_pShared ? m_pShared : Default(); }
    D3DScript* operator->() { return Get(); }

    // Appends one call record. The entry is zeroed first, so argument slots the caller does not
    // pass read as 0. callCount is incremented even when the log is full, so a count above
    // kD3DScriptMaxCalls shows how many calls found no room.
    void Log(uint32_t kind, std::initializer_list<uint32_t> args)
    {
        D3DScript* s = Get();
        if (s->callCount < kD3DScriptMaxCalls) {
            D3DScriptCall& call = s->calls[s->callCount];
            call = D3DScriptCall{};
            call.kind = kind;
            int i = 0;
            for (uint32_t arg : args)
                call.args[i++] = arg;
        }
        ++s->callCount;
    }

private:
    // Filled with D3DScriptSetDefaults on first use only. Later writes through Get, such as
    // counters and log entries, persist for the rest of the process.
    static D3DScript* Default()
    {
        static D3DScript s_default;
        static bool s_filled = false;
        if (!s_filled) {
            D3DScriptSetDefaults(&s_default);
            s_filled = true;
        }
        return &s_default;
    }

    HANDLE m_hMapping = nullptr;
    D3DScript* m_pShared = nullptr;
};

// Reads no further than kD3DScriptMaxFormats entries, whatever count says. A count of 0 matches
// nothing.
bool Contains(const uint32_t* list, uint32_t count, uint32_t value)
{
    for (uint32_t i = 0; i < count && i < kD3DScriptMaxFormats; ++i) {
        if (list[i] == value)
            return true;
    }
    return false;
}

// Matches only an exact (first, second) pair. With matches holding (X8R8G8B8, D24S8), for example,
// (X8R8G8B8, D16) is not found.
bool ContainsPair(const D3DScriptFormatPair* pairs, uint32_t count, uint32_t first, uint32_t second)
{
    for (uint32_t i = 0; i < count && i < kD3DScriptMaxFormats; ++i) {
        if (pairs[i].backBufferFormat == first && pairs[i].depthFormat == second)
            return true;
    }
    return false;
}

// Clamps the scripted count to the mode array's capacity. Both the count reported and the indexes
// accepted by EnumAdapterModes come from this.
uint32_t ModeCount(D3DScript* s)
{
    return s->modeCount < kD3DScriptMaxModes ? s->modeCount : kD3DScriptMaxModes;
}

// Zeroes the whole structure and then sets DeviceType to HAL plus six fields from the script.
// Every other capability reads as 0.
void FillCaps(D3DScript* s, D3DCAPS8* caps)
{
    ZeroMemory(caps, sizeof *caps);
    caps->DeviceType = D3DDEVTYPE_HAL;
    caps->PresentationIntervals = s->presentationIntervals;
    caps->TextureCaps = s->textureCaps;
    caps->MaxTextureWidth = s->maxTextureWidth;
    caps->MaxTextureHeight = s->maxTextureHeight;
    caps->VertexShaderVersion = s->vertexShaderVersion;
    caps->PixelShaderVersion = s->pixelShaderVersion;
}

// ---- the Direct3D object -------------------------------------------------------------

struct ScriptedD3D
{
    // Must stay the first member: Impl turns the interface pointer back into this struct by
    // casting alone.
    IDirect3D8 iface;
    // Starts at 1 in Direct3DCreate8. The object is deleted when Release brings it to 0.
    LONG refs;
};

ScriptedD3D* Impl(IDirect3D8* This)
{
    return reinterpret_cast<ScriptedD3D*>(This);
}

// Adapters are numbered from 0, so adapterCount 1 accepts only adapter 0.
bool BadAdapter(UINT adapter)
{
    ScriptView s;
    return adapter >= s->adapterCount;
}

HRESULT STDMETHODCALLTYPE D3D_QueryInterface(IDirect3D8*, REFIID, void** ppv)
{
    if (ppv)
        *ppv = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE D3D_AddRef(IDirect3D8* This)
{
    return InterlockedIncrement(&Impl(This)->refs);
}

ULONG STDMETHODCALLTYPE D3D_Release(IDirect3D8* This)
{
    // The live count is lowered only after the object is freed. A test that reads liveD3D 0
    // therefore knows the last reference is gone.
    LONG refs = InterlockedDecrement(&Impl(This)->refs);
    if (refs == 0) {
        delete Impl(This);
        ScriptView s;
        --s->liveD3D;
    }
    return refs;
}

HRESULT STDMETHODCALLTYPE D3D_RegisterSoftwareDevice(IDirect3D8*, void*)
{
    return E_NOTIMPL;
}

UINT STDMETHODCALLTYPE D3D_GetAdapterCount(IDirect3D8*)
{
    ScriptView s;
    return s->adapterCount;
}

HRESULT STDMETHODCALLTYPE D3D_GetAdapterIdentifier(IDirect3D8*, UINT adapter, DWORD flags,
                                                   D3DADAPTER_IDENTIFIER8* ident)
{
    ScriptView s;
    // Logged before any check, so calls with a bad adapter or a null pointer still appear in the
    // log.
    s.Log(kCallGetAdapterIdentifier, {flags});
    if (!ident || adapter >= s->adapterCount)
        return D3DERR_INVALIDCALL;
    // A scripted failure is returned as is, and ident is left untouched.
    if (FAILED(s->identifierResult))
        return s->identifierResult;
    ZeroMemory(ident, sizeof *ident);
    lstrcpynA(ident->Driver, "vdktestd3d.dll", sizeof ident->Driver);
    lstrcpynA(ident->Description, "VDK scripted test adapter", sizeof ident->Description);
    ident->VendorId = s->vendorId;
    ident->DeviceId = s->deviceId;
    return D3D_OK;
}

UINT STDMETHODCALLTYPE D3D_GetAdapterModeCount(IDirect3D8*, UINT adapter)
{
    ScriptView s;
    // A bad adapter reports 0 modes rather than an error.
    return adapter < s->adapterCount ? ModeCount(s.Get()) : 0;
}

HRESULT STDMETHODCALLTYPE D3D_EnumAdapterModes(IDirect3D8*, UINT adapter, UINT index,
                                               D3DDISPLAYMODE* mode)
{
    ScriptView s;
    if (!mode || adapter >= s->adapterCount || index >= ModeCount(s.Get()))
        return D3DERR_INVALIDCALL;
    // index is already below ModeCount, so it lies within the modes array.
    const D3DScriptMode& m = s->modes[index];
    // A failing index still fills the mode, so a caller that ignores the result shows it.
    mode->Width = m.width;
    mode->Height = m.height;
    mode->RefreshRate = m.refreshRate;
    mode->Format = static_cast<D3DFORMAT>(m.format);
    // Only the mode at failEnumIndex fails, and it has been filled anyway.
    return static_cast<int32_t>(index) == s->failEnumIndex ? D3DERR_INVALIDCALL : D3D_OK;
}

HRESULT STDMETHODCALLTYPE D3D_GetAdapterDisplayMode(IDirect3D8*, UINT adapter, D3DDISPLAYMODE* mode)
{
    ScriptView s;
    if (!mode || adapter >= s->adapterCount)
        return D3DERR_INVALIDCALL;
    if (FAILED(s->displayModeResult))
        return s->displayModeResult;
    // The size and refresh rate are fixed; only the format and the result come from the script.
    mode->Width = 1280;
    mode->Height = 1024;
    mode->RefreshRate = 60;
    mode->Format = static_cast<D3DFORMAT>(s->displayFormat);
    return D3D_OK;
}

HRESULT STDMETHODCALLTYPE D3D_CheckDeviceType(IDirect3D8*, UINT adapter, D3DDEVTYPE, D3DFORMAT,
                                              D3DFORMAT, WINBOOL)
{
    return BadAdapter(adapter) ? D3DERR_INVALIDCALL : D3D_OK;
}

HRESULT STDMETHODCALLTYPE D3D_CheckDeviceFormat(IDirect3D8*, UINT adapter, D3DDEVTYPE type,
                                                D3DFORMAT adapterFormat, DWORD usage,
                                                D3DRESOURCETYPE rtype, D3DFORMAT format)
{
    ScriptView s;
    // Arguments are logged in this order: adapter format, usage, resource type, format, device
    // type.
    s.Log(kCallCheckDeviceFormat, {static_cast<uint32_t>(adapterFormat), usage,
                                   static_cast<uint32_t>(rtype), static_cast<uint32_t>(format),
                                   static_cast<uint32_t>(type)});
    if (adapter >= s->adapterCount)
        return D3DERR_INVALIDCALL;
    // Only depth-stencil queries are checked against depthFormats; every other format and usage is
    // reported available.
    if ((usage & D3DUSAGE_DEPTHSTENCIL) && !Contains(s->depthFormats, s->depthFormatCount, format))
        return D3DERR_NOTAVAILABLE;
    return D3D_OK;
}

HRESULT STDMETHODCALLTYPE D3D_CheckDeviceMultiSampleType(IDirect3D8*, UINT, D3DDEVTYPE, D3DFORMAT,
                                                         WINBOOL, D3DMULTISAMPLE_TYPE)
{
    return D3DERR_NOTAVAILABLE;
}

HRESULT STDMETHODCALLTYPE D3D_CheckDepthStencilMatch(IDirect3D8*, UINT adapter, D3DDEVTYPE type,
                                                     D3DFORMAT adapterFormat, D3DFORMAT renderTarget,
                                                     D3DFORMAT depth)
{
    ScriptView s;
    // Arguments are logged in this order: adapter format, render target, depth format, device
    // type. Only the render target and the depth format decide the result.
    s.Log(kCallCheckDepthStencilMatch, {static_cast<uint32_t>(adapterFormat),
                                        static_cast<uint32_t>(renderTarget),
                                        static_cast<uint32_t>(depth), static_cast<uint32_t>(type)});
    if (adapter >= s->adapterCount)
        return D3DERR_INVALIDCALL;
    return ContainsPair(s->matches, s->matchCount, renderTarget, depth) ? D3D_OK
                                                                         : D3DERR_NOTAVAILABLE;
}

HRESULT STDMETHODCALLTYPE D3D_GetDeviceCaps(IDirect3D8*, UINT adapter, D3DDEVTYPE, D3DCAPS8* caps)
{
    ScriptView s;
    if (!caps || adapter >= s->adapterCount)
        return D3DERR_INVALIDCALL;
    // Like the identifier, a scripted failure leaves caps unwritten.
    if (FAILED(s->capsResult))
        return s->capsResult;
    FillCaps(s.Get(), caps);
    return D3D_OK;
}

HMONITOR STDMETHODCALLTYPE D3D_GetAdapterMonitor(IDirect3D8*, UINT)
{
    return nullptr;
}

HRESULT STDMETHODCALLTYPE D3D_CreateDevice(IDirect3D8* This, UINT adapter, D3DDEVTYPE, HWND, DWORD flags,
                                           D3DPRESENT_PARAMETERS* params, IDirect3DDevice8** ppDevice);

IDirect3D8Vtbl g_d3dVtbl = {
    D3D_QueryInterface,      D3D_AddRef,
    D3D_Release,             D3D_RegisterSoftwareDevice,
    D3D_GetAdapterCount,     D3D_GetAdapterIdentifier,
    D3D_GetAdapterModeCount, D3D_EnumAdapterModes,
    D3D_GetAdapterDisplayMode, D3D_CheckDeviceType,
    D3D_CheckDeviceFormat,   D3D_CheckDeviceMultiSampleType,
    D3D_CheckDepthStencilMatch, D3D_GetDeviceCaps,
    D3D_GetAdapterMonitor,   D3D_CreateDevice,
};

// ---- the device --------------------------------------------------------------------------

struct ScriptedDevice
{
    IDirect3DDevice8 iface;
    LONG refs;
    // Holds one reference on the parent, taken in D3D_CreateDevice and given back in
    // Device_Release.
    IDirect3D8* pD3D; // the parent, kept alive by the device as the platform does
};

ScriptedDevice* Impl(IDirect3DDevice8* This)
{
    return reinterpret_cast<ScriptedDevice*>(This);
}

HRESULT STDMETHODCALLTYPE Device_QueryInterface(IDirect3DDevice8*, REFIID, void** ppv)
{
    if (ppv)
        *ppv = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE Device_AddRef(IDirect3DDevice8* This)
{
    return InterlockedIncrement(&Impl(This)->refs);
}

ULONG STDMETHODCALLTYPE Device_Release(IDirect3DDevice8* This)
{
    LONG refs = InterlockedDecrement(&Impl(This)->refs);
    if (refs == 0) {
        // Read before the delete, since the struct is gone afterwards.
        IDirect3D8* pD3D = Impl(This)->pD3D;
        delete Impl(This);
        {
            // The inner scope closes this view before the parent's Release, which may open its own
            // view and lower liveD3D.
            ScriptView s;
            --s->liveDevices;
        }
        // Releasing the parent last means liveDevices reaches 0 before liveD3D can.
        pD3D->lpVtbl->Release(pD3D);
    }
    return refs;
}

HRESULT STDMETHODCALLTYPE Device_GetDirect3D(IDirect3DDevice8* This, IDirect3D8** ppD3D)
{
    if (!ppD3D)
        return D3DERR_INVALIDCALL;
    *ppD3D = Impl(This)->pD3D;
    (*ppD3D)->lpVtbl->AddRef(*ppD3D);
    return D3D_OK;
}

HRESULT STDMETHODCALLTYPE Device_GetDeviceCaps(IDirect3DDevice8*, D3DCAPS8* caps)
{
    if (!caps)
        return D3DERR_INVALIDCALL;
    ScriptView s;
    if (FAILED(s->deviceCapsResult)) {
        // Every byte is set, so a caller that reads caps despite the failure sees no plausible
        // values.
        FillMemory(caps, sizeof *caps, 0xFF);
        return s->deviceCapsResult;
    }
    FillCaps(s.Get(), caps);
    return D3D_OK;
}

#if defined(_WIN64)
// On x64 the caller clears its own arguments, so one argument-less function can stand in for any
// slot and return E_NOTIMPL.
HRESULT STDMETHODCALLTYPE Device_NotImplemented()
{
    return E_NOTIMPL;
}
#else
// On i686 a method pops its own arguments, and a catch-all cannot know how many there
// were: a call of a slot the double lacks ends the program plainly instead of returning.
HRESULT STDMETHODCALLTYPE Device_NotImplemented()
{
    ExitProcess(0xD3D8);
}
#endif

// Every slot answers E_NOTIMPL except the few a probe uses.
IDirect3DDevice8Vtbl* DeviceVtbl()
{
    static IDirect3DDevice8Vtbl s_vtbl;
    static bool s_built = false;
    if (!s_built) {
        using AnyMethod = HRESULT(STDMETHODCALLTYPE*)();
        // Treats the vtable as a flat array of function pointers, so every slot, including ones
        // added by the header, gets the catch-all before the five real methods are set.
        AnyMethod* slots = reinterpret_cast<AnyMethod*>(&s_vtbl);
        for (size_t i = 0; i < sizeof s_vtbl / sizeof(AnyMethod); ++i)
            slots[i] = Device_NotImplemented;
        s_vtbl.QueryInterface = Device_QueryInterface;
        s_vtbl.AddRef = Device_AddRef;
        s_vtbl.Release = Device_Release;
        s_vtbl.GetDirect3D = Device_GetDirect3D;
        s_vtbl.GetDeviceCaps = Device_GetDeviceCaps;
        s_built = true;
    }
    return &s_vtbl;
}

HRESULT STDMETHODCALLTYPE D3D_CreateDevice(IDirect3D8* This, UINT adapter, D3DDEVTYPE, HWND, DWORD flags,
                                           D3DPRESENT_PARAMETERS* params, IDirect3DDevice8** ppDevice)
{
    // Opened before the pointer checks; the early returns leave the script unchanged.
    ScriptView s;
    if (!ppDevice || !params)
        return D3DERR_INVALIDCALL;
    *ppDevice = nullptr;
    // Eight arguments are logged in this order: flags, back-buffer format, depth format, width,
    // height, windowed, presentation interval, auto depth-stencil. This happens before the adapter
    // and capability checks, so rejected attempts are logged too.
    s.Log(kCallCreateDevice,
          {flags, static_cast<uint32_t>(params->BackBufferFormat),
           static_cast<uint32_t>(params->AutoDepthStencilFormat), params->BackBufferWidth,
           params->BackBufferHeight, static_cast<uint32_t>(params->Windowed),
           params->FullScreen_PresentationInterval, static_cast<uint32_t>(params->EnableAutoDepthStencil)});
    if (adapter >= s->adapterCount)
        return D3DERR_INVALIDCALL;
    DWORD vertexProcessing = flags & (D3DCREATE_SOFTWARE_VERTEXPROCESSING |
                                      D3DCREATE_HARDWARE_VERTEXPROCESSING |
                                      D3DCREATE_MIXED_VERTEXPROCESSING);
    // At least one vertex-processing flag must be given, and each one given must be allowed. With
    // vertexProcessingOk holding only SOFTWARE, a HARDWARE request fails while SOFTWARE succeeds.
    if (vertexProcessing == 0 || (vertexProcessing & ~s->vertexProcessingOk) != 0)
        return D3DERR_NOTAVAILABLE;
    // An empty devicePairs list accepts any format combination; otherwise the exact back-buffer
    // and depth pair must be listed.
    if (s->devicePairCount != 0 &&
        !ContainsPair(s->devicePairs, s->devicePairCount, params->BackBufferFormat,
                      params->AutoDepthStencilFormat))
        return D3DERR_NOTAVAILABLE;

    ScriptedDevice* device = new ScriptedDevice;
    device->iface.lpVtbl = DeviceVtbl();
    device->refs = 1;
    device->pD3D = This;
    // The device's reference on its parent, matched by the Release in Device_Release.
    This->lpVtbl->AddRef(This);
    ++s->liveDevices;
    *ppDevice = &device->iface;
    return D3D_OK;
}

} // namespace

extern "C" {

IDirect3D8* WINAPI Direct3DCreate8(UINT sdkVersion)
{
    ScriptView s;
    // Counted even when missing makes the call return null, so a test can see that creation was
    // attempted.
    ++s->createCount;
    s.Log(kCallDirect3DCreate8, {sdkVersion});
    if (s->missing)
        return nullptr;
    ScriptedD3D* d3d = new ScriptedD3D;
    d3d->iface.lpVtbl = &g_d3dVtbl;
    d3d->refs = 1;
    ++s->liveD3D;
    return &d3d->iface;
}

// Lets a test tell this double from the platform's d3d8.dll.
BOOL WINAPI VdkTestD3DDouble()
{
    return TRUE;
}

} // extern "C"
