#include "BootLauncher.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FolderCase
{
    const char* name;
    const char* modulePath;
    const char* folder;
};

class CutToFolderTest : public ::testing::TestWithParam<FolderCase>
{
};

TEST_P(CutToFolderTest, GivesUpperCasedFolderWithoutTrailingBackslash)
{
    char path[MAX_PATH];
    strcpy(path, GetParam().modulePath);
    CBootLauncher::CutToFolder(path);
    EXPECT_STREQ(GetParam().folder, path);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CutToFolderTest,
    ::testing::Values(
        FolderCase{"LowerCase", "c:\\apps\\stage\\wenboot.exe", "C:\\APPS\\STAGE"},
        FolderCase{"Spaces", "C:\\Program Files\\Some Dir\\stage\\wenboot.exe",
                   "C:\\PROGRAM FILES\\SOME DIR\\STAGE"},
        FolderCase{"TrailingBackslash", "c:\\apps\\stage\\", "C:\\APPS"},
        FolderCase{"NoBackslash", "wenboot.exe", "WENBOOT.EXE"},
        FolderCase{"DriveRoot", "c:\\wenboot.exe", "C:"},
        FolderCase{"OnlyLettersChange", "c:\\a-z_0-9\\x.exe", "C:\\A-Z_0-9"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// The folder of the real program, and that it always starts the launcher, are checked
// end to end with literal folders (wenboot_e2e_test.cpp).

// A Shift-JIS name whose second byte is 0x5C ("表") or a lower-case letter ("ア" is 0x83 0x41,
// "ソ" is 0x83 0x5C): taken byte by byte, the folder would be cut inside the character.
TEST(BootLauncher, DoubleByteCharactersAreNotSplitInJapaneseCodePage)
{
    char path[MAX_PATH] = "c:\\\x95\x5c\\\x83\x5c\x83\x61\\x.exe";
    CBootLauncher::CutToFolder(path, 932);
    EXPECT_STREQ("C:\\\x95\x5c\\\x83\x5c\x83\x61", path);
}

} // namespace
