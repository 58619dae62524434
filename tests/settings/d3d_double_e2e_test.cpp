// The d3d8 double in another program, loaded the way end-to-end tests load it: copied
// beside the program in a temporary folder and chosen by a per-program DLL override.
#include <windows.h>
#include <d3d8.h>

#include <gtest/gtest.h>

#include "D3DScriptBlock.h"
#include "e2e.h"

namespace {

class D3DDoubleE2ETest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_script.IsValid());
        ASSERT_TRUE(m_folder.Copy(e2e::FromHostPath(PROBE_RUNNER_EXE), L"probe_runner.exe"));
        ASSERT_TRUE(m_folder.Copy(e2e::FromHostPath(D3D8_DOUBLE_DLL), L"d3d8.dll"));
    }

    DWORD Run()
    {
        e2e::Process process;
        e2e::LaunchOptions options;
        options.dllOverrides = L"d3d8=n,b";
        EXPECT_TRUE(process.Start(m_folder / L"probe_runner.exe", options));
        DWORD exitCode = 0xFFFFFFFF;
        EXPECT_TRUE(process.WaitExit(e2e::kDefaultTimeoutMs, &exitCode));
        return exitCode;
    }

    D3DScriptBlock m_script;
    e2e::TempFolder m_folder;
};

TEST_F(D3DDoubleE2ETest, ProgramSeesTheScriptedAdapter)
{
    m_script->vendorId = 0x8086;
    m_script->deviceId = 0x2572;
    m_script->vertexProcessingOk = D3DCREATE_SOFTWARE_VERTEXPROCESSING;

    EXPECT_EQ(Run(), (0x8086u << 8) | 1);
    EXPECT_EQ(m_script->createCount, 2u);
    EXPECT_EQ(m_script->liveD3D, 0);
    EXPECT_EQ(m_script->liveDevices, 0);
}

TEST_F(D3DDoubleE2ETest, ProgramSeesDirect3DMissing)
{
    m_script->missing = 1;

    EXPECT_EQ(Run(), 0u);
    EXPECT_EQ(m_script->createCount, 2u);
}

} // namespace
