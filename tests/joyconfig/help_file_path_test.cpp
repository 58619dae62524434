// The gamepad tool's help file beside the program, and folders too long to take it.
#include "HelpFilePath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const UINT kShiftJis = 932;

TEST(HelpFilePath, BesideTheProgram)
{
    struct { const char* module; const char* expected; } cases[] = {
        { "C:\\Games\\VdkJoyConfig.exe", "C:\\Games\\VdkJoyConfig.chm" },
        { "C:\\Games/VDK\\bin/VdkJoyConfig.exe", "C:\\Games/VDK\\VdkJoyConfig.chm" },
        { "C:/Games/VdkJoyConfig.exe", "C:/Games\\VdkJoyConfig.chm" },
        { "VdkJoyConfig.exe", "VdkJoyConfig.exe\\VdkJoyConfig.chm" },
        // "表" is 0x95 0x5C in Shift-JIS: its trail byte is no separator.
        { "C:\\Games\\\x95\x5C.exe", "C:\\Games\\VdkJoyConfig.chm" },
    };
    for (const auto& c : cases) {
        char out[MAX_PATH] = "";
        ASSERT_TRUE(MakeHelpFilePath(c.module, kShiftJis, out, sizeof(out))) << c.module;
        EXPECT_STREQ(c.expected, out) << c.module;
    }
}

TEST(HelpFilePath, AFolderTooLongOpensNothing)
{
    const std::string file = "\\VdkJoyConfig.chm";
    const std::string fits = "C:\\" + std::string(MAX_PATH - 1 - file.size() - 3, 'a');
    char out[MAX_PATH] = "untouched";
    ASSERT_TRUE(MakeHelpFilePath((fits + "\\x.exe").c_str(), kShiftJis, out, sizeof(out)));
    EXPECT_EQ(fits + file, out);

    char unchanged[MAX_PATH] = "untouched";
    EXPECT_FALSE(MakeHelpFilePath((fits + "b\\x.exe").c_str(), kShiftJis, unchanged, sizeof(unchanged)));
    EXPECT_STREQ("untouched", unchanged);
}

} // namespace
