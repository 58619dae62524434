// The capability snapshot, read from the test device of a probe on the scripted double.
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

#include "D3DCaps.h"
#include "D3DProbe.h"
#include "D3DScriptBlock.h"

namespace {

// The double never touches the device window, so any handle does; a real window would
// cost every test the start of the display driver.
const HWND kDeviceWindow = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x1017));

// One row of the table: the vertex and pixel shader version tokens and the texture-cap bits the
// double reports, then the four flags CD3DCaps must derive from them, each 0 or 1.
struct CapsCase
{
    uint32_t vertexShader;
    uint32_t pixelShader;
    uint32_t textureCaps;
    BYTE vs11;
    BYTE ps11;
    BYTE pow2;
    BYTE equalSides;
};

// Shows a failing row to gtest by its inputs, in hex, since the rows carry no titles.
void PrintTo(const CapsCase& c, std::ostream* out)
{
    *out << std::hex << "vs " << c.vertexShader << " ps " << c.pixelShader << " tex " << c.textureCaps;
}

class D3DCapsTest : public ::testing::TestWithParam<CapsCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_script.IsValid());
        ASSERT_NE(GetProcAddress(GetModuleHandleA("d3d8.dll"), "VdkTestD3DDouble"), nullptr)
            << "the platform's d3d8.dll was loaded instead of the test double";
    }
    void TearDown() override { DestroyD3DProbe(); }

    // Makes a windowed 640x480 probe with hardware vertex processing and wraps its interfaces in a
    // new snapshot. The caller deletes the snapshot, while the probe lives on until TearDown. Null
    // means the probe itself failed.
    CD3DCaps* ReadFromProbe()
    {
        if (!CreateD3DProbe(kDeviceWindow, 640, 480, FALSE, FALSE))
            return nullptr;
        CD3DCaps* pCaps = new CD3DCaps(g_pD3DProbe->m_pD3D, g_pD3DProbe->m_pDevice);
        EXPECT_TRUE(pCaps->ReadCaps());
        return pCaps;
    }

    D3DScriptBlock m_script;
};

TEST_P(D3DCapsTest, FlagsFollowShaderVersionsAndTextureLimits)
{
    const CapsCase& c = GetParam();
    m_script->vertexShaderVersion = c.vertexShader;
    m_script->pixelShaderVersion = c.pixelShader;
    m_script->textureCaps = c.textureCaps;
    // Unequal limits, so a width and height read the wrong way round would show.
    m_script->maxTextureWidth = 2048;
    m_script->maxTextureHeight = 1024;

    CD3DCaps* pCaps = ReadFromProbe();
    ASSERT_NE(pCaps, nullptr);
    EXPECT_EQ(pCaps->m_bVS11, c.vs11);
    EXPECT_EQ(pCaps->m_bPS11, c.ps11);
    EXPECT_EQ(pCaps->m_bTexPow2, c.pow2);
    EXPECT_EQ(pCaps->m_bTexEqualSides, c.equalSides);
    EXPECT_EQ(pCaps->m_nMaxTextureWidth, 2048u);
    EXPECT_EQ(pCaps->m_nMaxTextureHeight, 1024u);
    delete pCaps;
}

// By these rows, a version token whose low half is 0x0101 or more sets its shader flag, while
// 0x0100 and zero do not. The 0x02 texture bit sets pow2 and 0x20 sets equal sides, so 0x22 sets
// both and 0x01 sets neither.
INSTANTIATE_TEST_SUITE_P(
    Caps, D3DCapsTest,
    ::testing::Values(CapsCase{0xFFFE0100, 0xFFFF0100, 0x00, 0, 0, 0, 0},
                      CapsCase{0xFFFE0101, 0xFFFF0101, 0x02, 1, 1, 1, 0},
                      CapsCase{0xFFFE0200, 0xFFFF0104, 0x20, 1, 1, 0, 1},
                      CapsCase{0x00000000, 0xFFFF0200, 0x22, 0, 1, 1, 1},
                      CapsCase{0xFFFE0101, 0x00000000, 0x01, 1, 0, 0, 0}));

// All six must stay zero, so none of the filled bytes may reach the flags or the limits.
TEST_F(D3DCapsTest, UnreadableCapsOfferNothing)
{
    m_script->deviceCapsResult = D3DERR_INVALIDCALL; // the double then fills the caps with 0xFF

    CD3DCaps* pCaps = ReadFromProbe();
    ASSERT_NE(pCaps, nullptr);
    EXPECT_EQ(pCaps->m_bVS11, 0);
    EXPECT_EQ(pCaps->m_bPS11, 0);
    EXPECT_EQ(pCaps->m_bTexPow2, 0);
    EXPECT_EQ(pCaps->m_bTexEqualSides, 0);
    EXPECT_EQ(pCaps->m_nMaxTextureWidth, 0u);
    EXPECT_EQ(pCaps->m_nMaxTextureHeight, 0u);
    delete pCaps;
}

// Deleting the snapshot leaves both counts at 1, so it does not release what the probe holds; only
// DestroyD3DProbe brings them to 0.
TEST_F(D3DCapsTest, SnapshotLeavesTheInterfacesToTheProbe)
{
    CD3DCaps* pCaps = ReadFromProbe();
    ASSERT_NE(pCaps, nullptr);
    delete pCaps;
    EXPECT_EQ(m_script->liveDevices, 1);
    EXPECT_EQ(m_script->liveD3D, 1);
    DestroyD3DProbe();
    EXPECT_EQ(m_script->liveDevices, 0);
    EXPECT_EQ(m_script->liveD3D, 0);
}

} // namespace
