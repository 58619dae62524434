// The settings record against Wine's registry: defaults, load with write-back, save,
// and the three ways the game settings key can be opened.
#include <windows.h>
#include <aclapi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "ConfigSettings.h"
#include "Settings.h"
#include "e2e.h"
#include "SettingDefaults.h"

namespace {


// Returns a float's bit pattern as a DWORD, so float settings are compared bit for bit; GammaBase
// = -0.42f is checked through Bits(-0.42f), not through a float comparison.
DWORD Bits(float value)
{
    DWORD bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

using Expected = e2e::SettingDefault;
const auto& kDefaults = e2e::kSettingDefaults;

// Formats a setting number as its four-digit, zero-padded value name, e.g. 5 gives "0005" and 31
// gives "0031".
std::wstring Name(int number)
{
    wchar_t name[8];
    swprintf(name, 8, L"%04d", number);
    return name;
}

struct RawValue
{
    DWORD type = 0;
    std::vector<BYTE> data;
};

// Reads at most 64 bytes of the value. A failed or oversized read returns false and leaves the
// data empty, so a caller can compare types and bytes without a separate length check.
bool ReadRaw(const wchar_t* name, RawValue* value)
{
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    BYTE buffer[64];
    DWORD size = sizeof buffer;
    LONG rc = RegQueryValueExW(key, name, nullptr, &value->type, buffer, &size);
    RegCloseKey(key);
    value->data.assign(buffer, buffer + (rc == ERROR_SUCCESS ? size : 0));
    return rc == ERROR_SUCCESS;
}

// Enumerates by index until the first failure, so the result keeps the key's enumeration order;
// the test at 187 compares it against the defaults table in that order.
std::vector<std::wstring> ValueNames()
{
    std::vector<std::wstring> names;
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return names;
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        DWORD length = 256;
        if (RegEnumValueW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.push_back(name);
    }
    RegCloseKey(key);
    return names;
}

// Replaces the key's access list with one entry for everyone, as an administrator who
// locked the key would; the owner can still change it back.
bool RestrictKey(DWORD allowed)
{
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, 0, WRITE_DAC, &key) != ERROR_SUCCESS)
        return false;
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
    BYTE aclBuffer[256];
    PACL acl = reinterpret_cast<PACL>(aclBuffer);
    InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION);
    // With allowed 0 the list stays empty, which denies every access. UnlockKey instead sets no
    // list at all, which allows everything.
    if (allowed)
        AddAccessAllowedAce(acl, ACL_REVISION, allowed, everyone);
    SECURITY_DESCRIPTOR sd;
    InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&sd, TRUE, acl, FALSE);
    LONG rc = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &sd);
    FreeSid(everyone);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

// Restores full access so Clean can delete a key that an earlier RestrictKey locked.
void UnlockKey()
{
    HKEY key;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, 0, WRITE_DAC, &key) != ERROR_SUCCESS)
        return;
    SECURITY_DESCRIPTOR sd;
    InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&sd, TRUE, nullptr, FALSE); // no list: everyone may do anything
    RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &sd);
    RegCloseKey(key);
}

class SettingsRecordTest : public ::testing::Test
{
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean()
    {
        // The unlock must come first; otherwise the tree delete fails on a locked key and the next
        // test starts with stale values.
        UnlockKey();
        e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey);
    }
    static void Write(const wchar_t* name, DWORD type, std::vector<BYTE> data)
    {
        ASSERT_TRUE(e2e::WriteRegValue(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, name, type, data.data(),
                                       static_cast<DWORD>(data.size())));
    }
    static DWORD Stored(const wchar_t* name)
    {
        DWORD value = 0xDEADBEEF;
        EXPECT_TRUE(e2e::ReadRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, name, &value)) << name;
        return value;
    }
};

// Every setting is first overwritten with a byte pattern, so the comparison fails for any row that
// SetDefaults leaves untouched.
TEST_F(SettingsRecordTest, TableRowsAndDefaultsStandInNumberOrder)
{
    CConfigSettings settings;
    for (const SettingEntry* entry = g_settingTable; entry->pValue; ++entry)
        memset(entry->pValue, 0x5A, 4);
    settings.SetDefaults();

    size_t row = 0;
    // Walks the table and the expected defaults together. The table ends at the first entry whose
    // pValue is null, and that entry's number is -1.
    for (const SettingEntry* entry = g_settingTable; entry->pValue; ++entry, ++row) {
        ASSERT_LT(row, std::size(kDefaults));
        EXPECT_EQ(std::wstring(kDefaults[row].name), Name(entry->nNumber));
        DWORD bits;
        memcpy(&bits, entry->pValue, sizeof bits);
        EXPECT_EQ(bits, kDefaults[row].value) << entry->nNumber;
    }
    EXPECT_EQ(row, std::size(kDefaults));
    EXPECT_EQ(g_settingTable[row].nNumber, -1);
    EXPECT_EQ(Setting0031, 0.006f);
}

// With no key present, construction opens it read-write and writes every default. g_bModified
// stays 0, so this write-back does not count as a user change.
TEST_F(SettingsRecordTest, MissingKeyIsCreatedWithTheDefaults)
{
    g_bModified = 0;
    CConfigSettings settings;
    EXPECT_EQ(settings.m_key.m_nMode, KEYMODE_READWRITE);

    std::vector<std::wstring> expectedNames;
    for (const Expected& value : kDefaults) {
        expectedNames.push_back(value.name);
        EXPECT_EQ(Stored(value.name), value.value) << value.name;
    }
    EXPECT_EQ(ValueNames(), expectedNames);
    EXPECT_EQ(g_bModified, 0);
}

struct LoadCase
{
    const char* title;
    const wchar_t* name;
    DWORD type;
    std::vector<BYTE> data;
    void* setting;
    // The loaded bits: the stored ones, zero-extended if short, or the setting's default if the
    // value was replaced.
    DWORD expectedBits;   // the setting after loading
    bool replaced;        // the value was rewritten as a REG_DWORD default
};

// Lets gtest print a case by its title instead of dumping its bytes.
void PrintTo(const LoadCase& c, std::ostream* out)
{
    *out << c.title;
}

class SettingsLoadTest : public SettingsRecordTest, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(SettingsLoadTest, LoadsOrReplacesTheStoredValue)
{
    const LoadCase& c = GetParam();
    Write(c.name, c.type, c.data);
    // A REG_SZ value of another tool, with no setting row, must still be REG_SZ after the load.
    Write(L"padsin000", REG_SZ, {'1', 0, 0, 0}); // the gamepad tool's value stays as it is

    CConfigSettings settings;

    DWORD bits;
    memcpy(&bits, c.setting, sizeof bits);
    EXPECT_EQ(bits, c.expectedBits);
    RawValue stored;
    ASSERT_TRUE(ReadRaw(c.name, &stored));
    if (c.replaced) {
        EXPECT_EQ(stored.type, static_cast<DWORD>(REG_DWORD));
        EXPECT_EQ(Stored(c.name), c.expectedBits);
    } else {
        EXPECT_EQ(stored.type, c.type);
        EXPECT_EQ(stored.data, c.data);
    }
    RawValue pad;
    ASSERT_TRUE(ReadRaw(L"padsin000", &pad));
    EXPECT_EQ(pad.type, static_cast<DWORD>(REG_SZ));
}

// Little-endian bytes of a DWORD, as REG_DWORD stores them: Le(1024) gives {0x00, 0x04, 0x00,
// 0x00}.
std::vector<BYTE> Le(DWORD value)
{
    return {BYTE(value), BYTE(value >> 8), BYTE(value >> 16), BYTE(value >> 24)};
}

// From these cases, a value of up to four bytes is taken whatever its type, and shorter ones are
// zero-extended ({0x34, 0x12} gives 0x1234). Longer values, such as the 10-byte string or the
// 8-byte QWORD, are rewritten as REG_DWORD defaults (1 and 0).
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsLoadTest,
    ::testing::Values(
        LoadCase{"DwordTaken", L"0001", REG_DWORD, Le(1024), &FrontBufferWidth, 1024, false},
        LoadCase{"GammaAsFloatBits", L"0028", REG_DWORD, Le(Bits(0.3f)), &GammaBase, Bits(0.3f), false},
        LoadCase{"TextTooLongReplaced", L"0018", REG_SZ, {'1', 0, '2', 0, '3', 0, '4', 0, 0, 0},
                 &TextureGeneral, 1, true},
        LoadCase{"FourBytesOfAnyTypeTaken", L"0018", REG_BINARY, {2, 0, 0, 0}, &TextureGeneral, 2, false},
        LoadCase{"ShortValueZeroExtended", L"0029", REG_BINARY, {0x34, 0x12}, &SoundEffectNum, 0x1234, false},
        LoadCase{"QwordReplaced", L"0034", REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}, &WindowMode, 0, true}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.title); });

TEST_F(SettingsRecordTest, SaveWritesAllValuesWithTheirBits)
{
    CConfigSettings settings;
    for (const SettingEntry* entry = g_settingTable; entry->pValue; ++entry) {
        // Every row gets a distinct value, 0x100 plus its number (0x101 for 0001), so a value
        // saved under the wrong name would show.
        DWORD bits = 0x100 + entry->nNumber;
        memcpy(entry->pValue, &bits, sizeof bits);
    }
    GammaBase = -0.42f;
    ASSERT_TRUE(settings.Save());

    for (const SettingEntry* entry = g_settingTable; entry->pValue; ++entry) {
        DWORD expected = entry->pValue == &GammaBase ? Bits(-0.42f) : 0x100u + entry->nNumber;
        EXPECT_EQ(Stored(Name(entry->nNumber).c_str()), expected) << entry->nNumber;
    }
    // Number 5 has no row in the table, so Save must not create "0005".
    EXPECT_FALSE(e2e::RegValueExists(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0005"));
}

// With read-only access, the one stored value still loads (SoundEffectNum 16) and the missing ones
// keep their defaults in memory (FrontBufferWidth 640). Neither Load nor Save changes the key,
// which keeps its single value.
TEST_F(SettingsRecordTest, ReadOnlyKeyKeepsDefaultsInMemoryAndRefusesToSave)
{
    Write(L"0029", REG_DWORD, Le(16));
    ASSERT_TRUE(RestrictKey(KEY_READ));

    CConfigSettings settings;
    EXPECT_EQ(settings.m_key.m_nMode, KEYMODE_READONLY);
    EXPECT_EQ(SoundEffectNum, 16);
    EXPECT_EQ(FrontBufferWidth, 640);
    EXPECT_FALSE(settings.Load()) << "the write-back of the missing values fails";
    EXPECT_FALSE(e2e::RegValueExists(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"0001"));

    settings.SetDefaults();
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(Stored(L"0029"), 16u);
    EXPECT_EQ(ValueNames().size(), 1u);
}

// With no access the key stays closed with a null handle and nothing is read, so SoundEffectNum
// keeps its default 12 although 16 is stored. Load still reports success, while Save fails.
TEST_F(SettingsRecordTest, UnopenableKeyUsesTheDefaults)
{
    Write(L"0029", REG_DWORD, Le(16));
    ASSERT_TRUE(RestrictKey(0));

    CConfigSettings settings;
    EXPECT_EQ(settings.m_key.m_nMode, KEYMODE_CLOSED);
    EXPECT_EQ(settings.m_key.m_key.m_hKey, nullptr);
    EXPECT_EQ(SoundEffectNum, 12);
    EXPECT_TRUE(settings.Load());
    EXPECT_FALSE(settings.Save());
}

} // namespace
