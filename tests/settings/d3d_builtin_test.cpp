// The probe on the platform's own Direct3D 8 (Wine's, under the test display), made the
// way the main dialog makes it: hardware vertex processing first, then software.
#include <windows.h>

#include <gtest/gtest.h>

#include "D3DCaps.h"
#include "D3DProbe.h"
#include "ProbeWindow.h"

namespace {

TEST(D3DBuiltinTest, MainDialogSequenceYieldsADeviceAndModes)
{
    HMODULE hD3D8 = GetModuleHandleA("d3d8.dll");
    ASSERT_NE(hD3D8, nullptr);
    ASSERT_EQ(GetProcAddress(hD3D8, "VdkTestD3DDouble"), nullptr) << "the test double was loaded";
    ProbeWindow window;
    ASSERT_NE(window.Handle(), nullptr);

    BOOL bHardware = CreateD3DProbe(window.Handle(), 640, 480, FALSE, FALSE);
    if (!bHardware) {
        DestroyD3DProbe();
        ASSERT_TRUE(CreateD3DProbe(window.Handle(), 640, 480, FALSE, TRUE));
    }
    ASSERT_NE(g_pD3DProbe->m_pDevice, nullptr);
    RecordProperty("hardware_vertex_processing", bHardware ? "yes" : "no");
    EXPECT_GT(g_pD3DProbe->m_nModes, 0u);
    for (UINT i = 0; i < g_pD3DProbe->m_nModes; ++i) {
        const D3DDISPLAYMODE& mode = g_pD3DProbe->m_pModes[i];
        EXPECT_TRUE(mode.Width >= 640 && mode.Width <= 2048 && mode.Height >= 480 && mode.Height <= 2048)
            << mode.Width << "x" << mode.Height;
    }

    CD3DCaps caps(g_pD3DProbe->m_pD3D, g_pD3DProbe->m_pDevice);
    caps.ReadCaps();
    EXPECT_GT(caps.m_nMaxTextureWidth, 0u);
    DestroyD3DProbe();
}

} // namespace
