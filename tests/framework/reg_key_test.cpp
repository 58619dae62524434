// CRegKey: opening, values, and text reads that always end inside the caller's buffer.

#include <gtest/gtest.h>

#include "Framework.h"
#include "e2e.h"

namespace {

// A narrow path for CRegKey's char methods. SetUp and TearDown delete the same key, so each test
// starts without it and Create reports REG_CREATED_NEW_KEY.
const char kTestPath[] = "Software\\VdkFrameworkTest";

class RegKey : public ::testing::Test
{
protected:
    void SetUp() override { e2e::DeleteRegTree(HKEY_CURRENT_USER, L"Software\\VdkFrameworkTest"); }
    void TearDown() override { e2e::DeleteRegTree(HKEY_CURRENT_USER, L"Software\\VdkFrameworkTest"); }
};

TEST_F(RegKey, CreatesWritesReadsAndClosesOnDestruction)
{
    HKEY hOpened = NULL;
    {
        CRegKey key;
        DWORD dwDisposition = 0;
        ASSERT_EQ(ERROR_SUCCESS, key.Create(HKEY_CURRENT_USER, kTestPath, NULL, REG_OPTION_NON_VOLATILE,
                                            KEY_ALL_ACCESS, NULL, &dwDisposition));
        EXPECT_EQ(static_cast<DWORD>(REG_CREATED_NEW_KEY), dwDisposition);
        EXPECT_EQ(ERROR_SUCCESS, key.SetStringValue("padmode000", "0,1,1,1"));
        EXPECT_EQ(ERROR_SUCCESS, key.SetDWORDValue("0018", 2));
        // The raw handle is kept past the object's scope to show that destruction closed it.
        hOpened = key.m_hKey;
    }
    // The handle was closed with the object.
    EXPECT_NE(ERROR_SUCCESS, RegQueryValueExA(hOpened, "0018", NULL, NULL, NULL, NULL));

    CRegKey key;
    ASSERT_EQ(ERROR_SUCCESS, key.Open(HKEY_CURRENT_USER, kTestPath, KEY_READ));
    char text[128] = "";
    ULONG nBytes = sizeof(text);
    DWORD dwType = 0;
    EXPECT_EQ(ERROR_SUCCESS, key.QueryValue("padmode000", &dwType, text, &nBytes));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), dwType);
    // Eight bytes are the seven characters of "0,1,1,1" plus the terminator.
    EXPECT_EQ(8u, nBytes);
    EXPECT_STREQ("0,1,1,1", text);
    DWORD dwValue = 0;
    EXPECT_EQ(ERROR_SUCCESS, key.QueryDWORDValue("0018", dwValue));
    EXPECT_EQ(2u, dwValue);
    EXPECT_NE(ERROR_SUCCESS, key.QueryDWORDValue("padmode000", dwValue));  // not a DWORD
    EXPECT_EQ(ERROR_SUCCESS, key.Close());
    EXPECT_EQ(NULL, key.m_hKey);
    // After Close the handle is NULL, so any further query fails.
    EXPECT_NE(ERROR_SUCCESS, key.QueryValue("0018", NULL, NULL, NULL));
}

TEST_F(RegKey, StringReadsEndInsideTheBuffer)
{
    CRegKey key;
    ASSERT_EQ(ERROR_SUCCESS, key.Create(HKEY_CURRENT_USER, kTestPath));
    // REG_BINARY data with no terminator checks that QueryStringValue supplies one itself.
    const BYTE unterminated[8] = {'1', '2', '3', '4', '5', '6', '7', '8'};
    ASSERT_EQ(ERROR_SUCCESS, key.SetValue("raw", REG_BINARY, unterminated, sizeof(unterminated)));
    ASSERT_EQ(ERROR_SUCCESS, key.SetStringValue("long", "0123456789"));

    const struct
    {
        const char* name;
        ULONG bufferSize;
        LONG result;
        const char* text;
    } cases[] = {
        {"raw", 9, ERROR_SUCCESS, "12345678"},   // data without a terminator gets one
        {"raw", 8, ERROR_MORE_DATA, ""},         // no room for it: refused, still ended
        {"long", 11, ERROR_SUCCESS, "0123456789"},
        {"long", 4, ERROR_MORE_DATA, ""},
        {"missing", 16, ERROR_FILE_NOT_FOUND, ""},
    };
    // Every buffer is filled with 'x', so a write one past the allowed size shows up at
    // buffer[c.bufferSize]. Sizes stay at or below 16, inside the 32 bytes.
    for (const auto& c : cases) {
        char buffer[32];
        memset(buffer, 'x', sizeof(buffer));
        // The size is in characters. The 8-character "raw" value needs 9: with 9 it succeeds, and
        // with 8 it gets ERROR_MORE_DATA yet still leaves an empty, terminated string.
        ULONG nChars = c.bufferSize;
        EXPECT_EQ(c.result, key.QueryStringValue(c.name, buffer, &nChars)) << c.name << " " << c.bufferSize;
        EXPECT_STREQ(c.text, buffer) << c.name << " " << c.bufferSize;
        EXPECT_EQ('x', buffer[c.bufferSize]) << "wrote past the buffer";
    }
}

}  // namespace
