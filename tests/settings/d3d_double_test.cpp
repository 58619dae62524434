// The scripted d3d8 double, loaded in-process through the DLL override: checks that the
// script reaches the program as the platform's calls would.
#define CINTERFACE
#include <windows.h>
#include <d3d8.h>

#include <gtest/gtest.h>

#include "D3DScriptBlock.h"

namespace {

using CreateFn = IDirect3D8*(WINAPI*)(UINT);

// Loads d3d8.dll by name in each test and calls Direct3DCreate8 directly, without the probe, so
// each COM call of the double is checked on its own. The script fields set before a call decide
// its answer.
class D3DDoubleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_script.IsValid());
        m_hDll = LoadLibraryA("d3d8.dll");
        ASSERT_NE(m_hDll, nullptr);
        ASSERT_NE(GetProcAddress(m_hDll, "VdkTestD3DDouble"), nullptr) << "platform d3d8 loaded";
        m_create = reinterpret_cast<CreateFn>(
            reinterpret_cast<void (*)()>(GetProcAddress(m_hDll, "Direct3DCreate8")));
        ASSERT_NE(m_create, nullptr);
    }
    void TearDown() override
    {
        // Balances the LoadLibrary of SetUp, and runs even when SetUp stopped at a later
        // assertion.
        if (m_hDll)
            FreeLibrary(m_hDll);
    }

    D3DScriptBlock m_script;
    HMODULE m_hDll = nullptr;
    CreateFn m_create = nullptr;
};

// A missing Direct3D still counts as a creation, so createCount shows that the program asked.
TEST_F(D3DDoubleTest, MissingDirect3DGivesNull)
{
    m_script->missing = 1;
    EXPECT_EQ(m_create(D3D_SDK_VERSION), nullptr);
    EXPECT_EQ(m_script->createCount, 1u);
}

TEST_F(D3DDoubleTest, ScriptedAdapterAnswersAndDeviceReleasesItsParent)
{
    m_script->deviceId = 0x2572;
    m_script->vendorId = 0x8086;
    m_script.SetModes({{800, 600, 75, D3DFMT_A8R8G8B8}});
    m_script->vertexProcessingOk = D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    m_script->textureCaps = D3DPTEXTURECAPS_POW2;

    IDirect3D8* d3d = m_create(D3D_SDK_VERSION);
    ASSERT_NE(d3d, nullptr);
    D3DADAPTER_IDENTIFIER8 ident;
    // The identifier is read with D3DENUM_NO_WHQL_LEVEL, the same flag the probe passes.
    ASSERT_EQ(IDirect3D8_GetAdapterIdentifier(d3d, 0, D3DENUM_NO_WHQL_LEVEL, &ident), D3D_OK);
    EXPECT_EQ(ident.VendorId, 0x8086u);
    EXPECT_EQ(ident.DeviceId, 0x2572u);
    ASSERT_EQ(IDirect3D8_GetAdapterModeCount(d3d, 0), 1u);
    D3DDISPLAYMODE mode;
    ASSERT_EQ(IDirect3D8_EnumAdapterModes(d3d, 0, 0, &mode), D3D_OK);
    EXPECT_EQ(mode.RefreshRate, 75u);
    // No D32 depth buffer is scripted here, so this match is refused.
    EXPECT_EQ(IDirect3D8_CheckDepthStencilMatch(d3d, 0, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8,
                                                D3DFMT_X8R8G8B8, D3DFMT_D32), D3DERR_NOTAVAILABLE);

    D3DPRESENT_PARAMETERS pp = {};
    pp.BackBufferFormat = D3DFMT_X8R8G8B8;
    pp.AutoDepthStencilFormat = D3DFMT_D24S8;
    IDirect3DDevice8* device = nullptr;
    // Only software vertex processing is allowed, so the hardware creation fails and the software
    // one succeeds. The log holds both attempts, hence the size of 2 below.
    EXPECT_LT(IDirect3D8_CreateDevice(d3d, 0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                      &pp, &device), 0);
    ASSERT_EQ(IDirect3D8_CreateDevice(d3d, 0, D3DDEVTYPE_HAL, nullptr, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                      &pp, &device), D3D_OK);
    D3DCAPS8 caps;
    ASSERT_EQ(IDirect3DDevice8_GetDeviceCaps(device, &caps), D3D_OK);
    EXPECT_EQ(caps.TextureCaps, static_cast<DWORD>(D3DPTEXTURECAPS_POW2));
    EXPECT_EQ(IDirect3DDevice8_BeginScene(device), E_NOTIMPL);
    EXPECT_EQ(m_script.Calls(kCallCreateDevice).size(), 2u);

    // Releasing the Direct3D object first leaves it alive while its device lives. The last
    // release, of the device, brings both counts to 0.
    IDirect3D8_Release(d3d);
    EXPECT_EQ(m_script->liveD3D, 1) << "the device keeps its parent";
    IDirect3DDevice8_Release(device);
    EXPECT_EQ(m_script->liveDevices, 0);
    EXPECT_EQ(m_script->liveD3D, 0);
}

} // namespace
