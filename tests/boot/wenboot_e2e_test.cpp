#include "e2e.h"

#include <gtest/gtest.h>

namespace {

// The stub sits in "<temp>\Some Dir\stage", the recording launcher one folder up.
class WenbootE2E : public ::testing::Test
{
protected:
    e2e::TempFolder m_dir{L"Some Dir"};
    std::wstring m_stub = m_dir / L"stage\\wenboot.exe";
    std::wstring m_record = m_dir / L"cmdline.txt";

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.Copy(e2e::FromHostPath(WENBOOT_EXE), L"stage\\wenboot.exe"));
    }

    void InstallLauncher()
    {
        ASSERT_TRUE(m_dir.Copy(e2e::FromHostPath(RECORDING_LAUNCHER_EXE), L"wenboot.exe"));
    }

    // Runs the stub; it must end at once with exit code 0 and show nothing.
    void RunStub(const std::wstring& args)
    {
        e2e::Process stub;
        e2e::LaunchOptions options;
        options.args = args;
        ASSERT_TRUE(stub.Start(m_stub, options));
        DWORD code = 1234;
        ASSERT_TRUE(stub.WaitExit(10000, &code));
        EXPECT_EQ(0u, code);
    }

    // The launcher's command line: the stub's folder, upper-cased, quoted, then "\..\wenboot.exe".
    std::string ExpectedCommandLine() const
    {
        std::string folder = e2e::Narrow(m_dir / L"stage");
        for (auto& c : folder)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return "\"" + folder + "\\..\\wenboot.exe\"";
    }
};

// Whatever the stub's own arguments, the launcher gets none.
TEST_F(WenbootE2E, StartsTheLauncherOneFolderUpWithoutArguments)
{
    InstallLauncher();
    for (const wchar_t* args : {L"", L"/MediaCenter", L"-x \"quoted arg\""}) {
        DeleteFileW(m_record.c_str());
        RunStub(args);
        std::string line;
        ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ReadFileText(m_record, &line) && !line.empty(); }))
            << e2e::Narrow(args);
        EXPECT_EQ(ExpectedCommandLine(), line) << e2e::Narrow(args);
    }
}

TEST_F(WenbootE2E, WithoutLauncherEndsQuietly)
{
    e2e::Process stub;
    ASSERT_TRUE(stub.Start(m_stub));
    DWORD code = 1234;
    ASSERT_TRUE(stub.WaitExit(10000, &code));
    EXPECT_EQ(0u, code);
    EXPECT_TRUE(e2e::TopWindows(stub.Id()).empty());
    EXPECT_FALSE(e2e::FileExists(m_record));
}

} // namespace
