// The help file's path beside the program: where the folder is cut, double-byte folder
// names, and folders too long to take the file name.
#include "HelpPath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kHelpFile[] = "VELDRAKE Config.chm";
const UINT kShiftJis = 932;

struct HelpPathCase
{
    const char* modulePath;
    const char* expected;
};

const HelpPathCase kCases[] = {
    {"C:\\Games\\VELDRAKE\\VELDRAKE Config.exe", "C:\\Games\\VELDRAKE\\VELDRAKE Config.chm"},
    // The last backslash wins over a later slash; a slash serves only without one.
    {"C:\\Games/VELDRAKE\\bin/VELDRAKE Config.exe", "C:\\Games/VELDRAKE\\VELDRAKE Config.chm"},
    {"C:/Games/VELDRAKE Config.exe", "C:/Games\\VELDRAKE Config.chm"},
    {"VELDRAKE Config.exe", "VELDRAKE Config.exe\\VELDRAKE Config.chm"},
    // "表" is 0x95 0x5C in Shift-JIS: its trail byte is no separator.
    {"C:\\Games\\\x95\x5C.exe", "C:\\Games\\VELDRAKE Config.chm"},
    {"C:\\\x95\x5C\\VELDRAKE Config.exe", "C:\\\x95\x5C\\VELDRAKE Config.chm"},
};

TEST(HelpPath, FolderOfTheProgramWithTheHelpFile)
{
    for (const HelpPathCase& c : kCases) {
        char out[MAX_PATH] = "";
        ASSERT_TRUE(MakeHelpPath(c.modulePath, kHelpFile, kShiftJis, out, sizeof(out))) << c.modulePath;
        EXPECT_STREQ(out, c.expected) << c.modulePath;
    }
}

TEST(HelpPath, TooLongAFolderGivesNoPath)
{
    // 259 bytes hold the path; the terminator needs the 260th.
    const size_t nFile = sizeof(kHelpFile) - 1;
    const std::string fits = "C:\\" + std::string(MAX_PATH - 1 - nFile - 1 - 3, 'a');
    const std::string tooLong = fits + "b";

    char out[MAX_PATH] = "untouched";
    ASSERT_TRUE(MakeHelpPath((fits + "\\x.exe").c_str(), kHelpFile, kShiftJis, out, sizeof(out)));
    EXPECT_EQ(std::string(out), fits + "\\" + kHelpFile);

    char unchanged[MAX_PATH] = "untouched";
    EXPECT_FALSE(MakeHelpPath((tooLong + "\\x.exe").c_str(), kHelpFile, kShiftJis, unchanged,
                              sizeof(unchanged)));
    EXPECT_STREQ(unchanged, "untouched");
}

} // namespace
