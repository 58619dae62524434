#pragma once
// The script of the test-only d3d8.dll: a plain struct in a named shared-memory block
// that a test fills before the program under test calls Direct3DCreate8. The double reads
// the block afresh at every call, so a test may change it while the program runs, and it
// writes back what it was asked (counters and a call log) for the test to check.
//
// Without the block the double presents the default adapter of D3DScriptSetDefaults.
//
// Loading the double into a program under test: copy the target d3d8_double's file as
// "d3d8.dll" beside the program and start it with e2e::LaunchOptions::dllOverrides
// L"d3d8=n,b" (Wine's per-program override for its file name). A test
// that calls the probe in-process copies the DLL beside its own program and runs with
// WINEDLLOVERRIDES=d3d8=n,b instead.
#include <stdint.h>
#include <string.h>

#define VDK_D3D_SCRIPT_NAME "VdkTestD3DScript"

const uint32_t kD3DScriptMaxModes = 1024;
const uint32_t kD3DScriptMaxFormats = 16;
const uint32_t kD3DScriptMaxCalls = 64;
const int32_t kD3DScriptNoIndex = -1;

// Codes of the calls the double logs, in D3DScriptCall::kind.
enum D3DScriptCallKind
{
    kCallCheckDeviceFormat = 1,      // args: adapterFormat, usage, resourceType, checkFormat, deviceType
    kCallCheckDepthStencilMatch = 2, // args: adapterFormat, renderTargetFormat, depthFormat, deviceType
    kCallCreateDevice = 3,           // args: behaviourFlags, backBufferFormat, depthFormat, width, height,
                                     //       windowed, presentationInterval, enableAutoDepthStencil
    kCallGetAdapterIdentifier = 4,   // args: flags
    kCallDirect3DCreate8 = 5,        // args: sdkVersion
};

struct D3DScriptMode
{
    uint32_t width;
    uint32_t height;
    uint32_t refreshRate;
    uint32_t format; // a D3DFORMAT value
};

struct D3DScriptFormatPair
{
    uint32_t backBufferFormat;
    uint32_t depthFormat;
};

struct D3DScriptCall
{
    uint32_t kind;
    uint32_t args[8];
};

struct D3DScript
{
    // ---- set by the test ------------------------------------------------------------
    uint32_t missing;      // nonzero: Direct3DCreate8 returns NULL ("Direct3D missing")
    uint32_t adapterCount; // GetAdapterCount; adapters at or beyond it are refused
    uint32_t vendorId;     // GetAdapterIdentifier
    uint32_t deviceId;
    int32_t identifierResult; // HRESULT of GetAdapterIdentifier; on failure it fills nothing

    uint32_t modeCount; // GetAdapterModeCount; EnumAdapterModes serves modes[0 .. modeCount-1]
    D3DScriptMode modes[kD3DScriptMaxModes];
    int32_t failEnumIndex; // EnumAdapterModes fails for this index (kD3DScriptNoIndex: none)

    uint32_t displayFormat;     // format of GetAdapterDisplayMode (size 1280 x 1024, 60 Hz)
    int32_t displayModeResult;  // HRESULT of GetAdapterDisplayMode

    // CheckDeviceFormat(D3DUSAGE_DEPTHSTENCIL) passes for these depth formats.
    uint32_t depthFormatCount;
    uint32_t depthFormats[kD3DScriptMaxFormats];
    // CheckDepthStencilMatch passes for these (render-target format, depth format) pairs.
    uint32_t matchCount;
    D3DScriptFormatPair matches[kD3DScriptMaxFormats];
    // CreateDevice succeeds only for these (back-buffer format, depth format) pairs;
    // with devicePairCount 0 every pair is accepted.
    uint32_t devicePairCount;
    D3DScriptFormatPair devicePairs[kD3DScriptMaxFormats];
    // CreateDevice succeeds only when its vertex-processing flag is in this mask
    // (D3DCREATE_SOFTWARE_VERTEXPROCESSING 0x20, D3DCREATE_HARDWARE_VERTEXPROCESSING 0x40).
    uint32_t vertexProcessingOk;

    // Capabilities, reported by IDirect3D8::GetDeviceCaps and IDirect3DDevice8::GetDeviceCaps.
    int32_t capsResult;       // HRESULT of IDirect3D8::GetDeviceCaps
    int32_t deviceCapsResult; // HRESULT of IDirect3DDevice8::GetDeviceCaps; on failure the
                              // caps are filled with 0xFF bytes, as undefined data would be
    uint32_t vertexShaderVersion;
    uint32_t pixelShaderVersion;
    uint32_t textureCaps;
    uint32_t maxTextureWidth;
    uint32_t maxTextureHeight;
    uint32_t presentationIntervals;

    // Nonzero when the program is loaded: the double answers the program's own
    // GetSystemMetrics(SM_MEDIACENTER) with this field's value at each call, as a Media
    // Center PC would (Wine has no Media Center). See ProgramSeams.cpp.
    uint32_t mediaCenterMetric;

    // ---- written by the double ------------------------------------------------------
    uint32_t createCount;  // calls of Direct3DCreate8 (also those that returned NULL)
    int32_t liveD3D;       // IDirect3D8 objects not yet released
    int32_t liveDevices;   // IDirect3DDevice8 objects not yet released
    // Calls of the program's own FindWindowA: its window watch looks for the game window,
    // then for the platform window, at every tick (ProgramSeams.cpp).
    uint32_t watchProbes;
    // Calls of the program's own PeekMessageA: one a pass of its wait while the gamepad
    // tool runs, each taking at most one message out of the queue (ProgramSeams.cpp).
    uint32_t waitPasses;
    uint32_t callCount;    // calls logged so far; only the first kD3DScriptMaxCalls are kept
    D3DScriptCall calls[kD3DScriptMaxCalls];
};

// The default adapter: vendor 0x10DE device 0x0001; 640x480, 800x600, 1024x768 and
// 1280x1024 in D3DFMT_X8R8G8B8 (22) at 60 Hz, then the same sizes in D3DFMT_R5G6B5 (23);
// current display format D3DFMT_X8R8G8B8; D3DFMT_D24S8 (75) and D3DFMT_D16 (80) pass every
// depth test with any render-target format listed here; devices with either vertex processing;
// vertex and pixel shaders 1.1, no texture limits, maximum texture 2048 x 2048.
inline void D3DScriptSetDefaults(D3DScript* s)
{
    static const uint32_t sizes[][2] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};
    static const uint32_t modeFormats[] = {22, 23};
    static const uint32_t renderTargets[] = {21, 22, 23, 24, 25};
    static const uint32_t depths[] = {75, 80};

    memset(s, 0, sizeof *s);
    s->adapterCount = 1;
    s->vendorId = 0x10DE;
    s->deviceId = 0x0001;
    for (uint32_t format : modeFormats) {
        for (const auto& size : sizes)
            s->modes[s->modeCount++] = D3DScriptMode{size[0], size[1], 60, format};
    }
    s->failEnumIndex = kD3DScriptNoIndex;
    s->displayFormat = 22;
    for (uint32_t depth : depths) {
        s->depthFormats[s->depthFormatCount++] = depth;
        for (uint32_t rt : renderTargets)
            s->matches[s->matchCount++] = D3DScriptFormatPair{rt, depth};
    }
    s->vertexProcessingOk = 0x20 | 0x40;
    s->vertexShaderVersion = 0xFFFE0101;
    s->pixelShaderVersion = 0xFFFF0101;
    s->maxTextureWidth = 2048;
    s->maxTextureHeight = 2048;
    s->presentationIntervals = 0x80000001;
}
