#include "e2e.h"

#include <gtest/gtest.h>

#include <stdio.h>

#include <string>
#include <vector>

namespace {

// The stub sits in "C:\VdkBoot Test\Mixed Dir\stage", the recording launcher one folder up.
class WenbootE2E : public ::testing::Test
{
protected:
    e2e::TempFolder m_dir{L"Mixed Dir", L"C:\\VdkBoot Test"};
    std::wstring m_stub = m_dir / L"stage\\wenboot.exe";
    std::wstring m_record = m_dir / L"started.txt";

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.Copy(e2e::FromHostPath(WENBOOT_EXE), L"stage\\wenboot.exe"));
    }

    void TearDown() override
    {
        // A launcher the stub started may still be running.
        EXPECT_TRUE(e2e::EndStartedProcesses());
    }

    void InstallLauncher()
    {
        ASSERT_TRUE(m_dir.Copy(e2e::FromHostPath(RECORDING_LAUNCHER_EXE), L"wenboot.exe"));
    }

    // Runs a stub; it must end at once with exit code 0 and show nothing meanwhile.
    static void RunStub(const std::wstring& stub, const std::wstring& args = L"")
    {
        e2e::Process process;
        e2e::LaunchOptions options;
        options.args = args;
        ASSERT_TRUE(process.Start(stub, options));
        DWORD code = 1234;
        std::vector<HWND> shown;
        ASSERT_TRUE(process.WaitExitWatchingWindows(e2e::kDefaultTimeoutMs, &shown, &code));
        EXPECT_EQ(0u, code);
        EXPECT_TRUE(shown.empty()) << "the stub showed a window";
    }
};

// The launcher's command line: the stub's folder upper-cased, quoted, then "\..\wenboot.exe";
// whatever the stub's own arguments, the launcher gets none. It is asked to show itself.
TEST_F(WenbootE2E, StartsTheLauncherOneFolderUpWithoutArguments)
{
    InstallLauncher();
    for (const wchar_t* args : {L"", L"/MediaCenter", L"-x \"quoted arg\""}) {
        SCOPED_TRACE(e2e::Narrow(args));
        DeleteFileW(m_record.c_str());
        RunStub(m_stub, args);
        // The record appears whole: command line, then "<dwFlags> <wShowWindow>".
        std::string record;
        ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ReadFileText(m_record, &record); }));
        size_t end = record.find('\n');
        ASSERT_NE(std::string::npos, end) << record;
        EXPECT_EQ("\"C:\\VDKBOOT TEST\\MIXED DIR\\STAGE\\..\\wenboot.exe\"", record.substr(0, end));
        unsigned long flags = 0;
        unsigned show = 0;
        ASSERT_EQ(2, sscanf(record.c_str() + end + 1, "%lu %u", &flags, &show)) << record;
        EXPECT_TRUE(flags & STARTF_USESHOWWINDOW) << flags;
        EXPECT_EQ(static_cast<unsigned>(SW_SHOW), show);
    }
}

TEST_F(WenbootE2E, WithoutLauncherEndsQuietly)
{
    RunStub(m_stub);
    EXPECT_FALSE(e2e::FileExists(m_record));
}

} // namespace
