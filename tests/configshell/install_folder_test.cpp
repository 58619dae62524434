// The install-folder lookup in-process, on Wine's registry: one trailing backslash
// dropped, values that do not fit refused, the caller's buffer untouched on failure.
#include "InstallFolder.h"

#include "e2e.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The narrow and wide spellings must name the same key: ReadRegistryPath takes the narrow one,
// while SetUp and TearDown clear it through the wide one.
const char kKey[] = "SOFTWARE\\VdkTest\\PathLookup";
const wchar_t kKeyW[] = L"SOFTWARE\\VdkTest\\PathLookup";
const char kUntouched[] = "untouched";

class InstallFolderLookup : public ::testing::Test
{
protected:
    // Clearing in SetUp as well as TearDown means every test starts without the key, which the
    // missing-key test relies on; TearDown also clears the platform key that the install-folder
    // test writes.
    void SetUp() override { e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, kKeyW); }
    void TearDown() override
    {
        e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, kKeyW);
        e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Wendaloo\\InstallFolder");
    }

    // Writes exactly bytes.size() bytes, so a terminator is stored only when the case's bytes
    // contain one.
    static void Store(const char* key, const char* name, DWORD type, const std::string& bytes)
    {
        HKEY hKey;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(hKey, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                                 static_cast<DWORD>(bytes.size())),
                  ERROR_SUCCESS);
        RegCloseKey(hKey);
    }

    // Reads name into a buffer that holds kUntouched beforehand.
    static BOOL Read(const char* name, std::string* out)
    {
        char buffer[kPathBufferSize];
        // The 'x' fill behind the sentinel means a result written without its terminator reads
        // back with trailing x's, and strnlen stops at the buffer's end.
        memset(buffer, 'x', sizeof(buffer));
        strcpy(buffer, kUntouched);
        BOOL ok = ReadRegistryPath(buffer, kKey, name);
        *out = std::string(buffer, strnlen(buffer, sizeof(buffer)));
        return ok;
    }
};

struct PathCase
{
    const char* label;
    DWORD type;
    std::string stored;  // bytes as stored, terminator included where the case has one
    BOOL found;
    std::string read;
};

// Appending the zero makes the stored size include the terminator.
std::string Sz(const std::string& text) { return text + '\0'; }

// Only one trailing backslash is dropped, and a 0x5C that is the second byte of a double-byte
// character is kept. 'C:\' plus 256 letters is 259 characters and fits; 257 letters make 260,
// which is refused with the sentinel left in place.
const PathCase kCases[] = {
    {"plain", REG_SZ, Sz("C:\\Games\\VELDRAKE"), TRUE, "C:\\Games\\VELDRAKE"},
    {"one trailing backslash", REG_SZ, Sz("C:\\Games\\VELDRAKE\\"), TRUE, "C:\\Games\\VELDRAKE"},
    {"two trailing backslashes", REG_SZ, Sz("C:\\Games\\VELDRAKE\\\\"), TRUE, "C:\\Games\\VELDRAKE\\"},
    {"empty", REG_SZ, Sz(""), TRUE, ""},
    {"only a backslash", REG_SZ, Sz("\\"), TRUE, ""},
    {"expandable string taken as it is", REG_EXPAND_SZ, Sz("%ProgramFiles%\\VELDRAKE\\"), TRUE,
     "%ProgramFiles%\\VELDRAKE"},
    // 0x95 0x5C is one character whose second byte is the backslash code.
    {"double-byte character ending in 0x5C", REG_SZ, Sz("C:\\\x95\x5C"), TRUE, "C:\\\x95\x5C"},
    {"double-byte character and a backslash", REG_SZ, Sz("C:\\\x95\x5C\\"), TRUE, "C:\\\x95\x5C"},
    {"259 characters fit", REG_SZ, Sz("C:\\" + std::string(256, 'a')), TRUE, "C:\\" + std::string(256, 'a')},
    {"260 characters do not", REG_SZ, Sz("C:\\" + std::string(257, 'a')), FALSE, kUntouched},
    {"short value without its zero", REG_BINARY, "C:\\Games\\", TRUE, "C:\\Games"},
    {"260 bytes without a zero", REG_BINARY, std::string(260, 'a'), FALSE, kUntouched},
};

// Every case writes the same value name, so each Store replaces the previous case's value.
TEST_F(InstallFolderLookup, ValuesAsStored)
{
    for (const PathCase& c : kCases) {
        SCOPED_TRACE(c.label);
        Store(kKey, "path", c.type, c.stored);
        std::string read;
        EXPECT_EQ(Read("path", &read), c.found);
        EXPECT_EQ(read, c.read);
    }
}

// Two misses: first the key itself is absent, then the key exists but holds only another value
// name.
TEST_F(InstallFolderLookup, MissingKeyOrValueLeavesTheBufferAlone)
{
    std::string read;
    EXPECT_FALSE(Read("path", &read));
    EXPECT_EQ(read, kUntouched);
    Store(kKey, "other", REG_SZ, Sz("C:\\Games"));
    EXPECT_FALSE(Read("path", &read));
    EXPECT_EQ(read, kUntouched);
}

// Only the value named 0015 counts: with just 0014 present, the lookup still fails.
TEST_F(InstallFolderLookup, InstallFolderIsValue0015OfThePlatformKey)
{
    char folder[kPathBufferSize] = "before";
    EXPECT_FALSE(GetInstallFolder(folder));
    EXPECT_STREQ(folder, "before");
    Store("SOFTWARE\\Wendaloo\\InstallFolder", "0014", REG_SZ, Sz("C:\\Wrong"));
    EXPECT_FALSE(GetInstallFolder(folder));
    Store("SOFTWARE\\Wendaloo\\InstallFolder", "0015", REG_SZ, Sz("C:\\Wendaloo\\VELDRAKE\\"));
    EXPECT_TRUE(GetInstallFolder(folder));
    EXPECT_STREQ(folder, "C:\\Wendaloo\\VELDRAKE");
}

// In an 8-byte buffer, 'abcdef' plus 'gh' would need 9 bytes with the terminator, so it is refused
// whole. 'g' gives 7 characters plus the terminator and fits.
TEST(AppendPath, AppendsOnlyWhatFits)
{
    char buffer[8] = "abc";
    EXPECT_TRUE(AppendPath(buffer, sizeof(buffer), "def"));
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_FALSE(AppendPath(buffer, sizeof(buffer), "gh"));
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_TRUE(AppendPath(buffer, sizeof(buffer), "g"));
    EXPECT_STREQ(buffer, "abcdefg");
}

} // namespace
