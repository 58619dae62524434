// The rewrite of the registration file's run attribute, on real files: only the first
// run value changes, double-byte characters (code page 932 here) are stepped over whole,
// and a file without the attribute or its closing quote is written unchanged.
#include "EtcPage.h"

#include "RegistrationFile.h"
#include "e2e.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Embedded(const std::string& run)
{
    return RegistrationFile(run);
}

class RunAttribute : public ::testing::Test
{
protected:
    std::string Rewrite(const std::string& data, const char* value)
    {
        std::wstring path = m_dir / L"VDK.XML";
        EXPECT_EQ(CEtcPage::ReplaceRunAttribute(reinterpret_cast<const BYTE*>(data.data()),
                                                static_cast<DWORD>(data.size()), value,
                                                e2e::Narrow(path).c_str()),
                  1);
        std::string written;
        EXPECT_TRUE(e2e::ReadFileText(path, &written));
        return written;
    }

    e2e::TempFolder m_dir{L"RunAttribute"};
};

TEST_F(RunAttribute, EmbeddedFileIsTheRegistrationFileByteForByte)
{
    std::string embedded;
    ASSERT_TRUE(e2e::ReadFileText(e2e::FromHostPath(MCE_XML_FILE), &embedded));
    EXPECT_EQ(embedded, Embedded("WENBOOT.EXE.LNK"));
}

TEST_F(RunAttribute, OnlyTheRunValueOfTheEmbeddedFileChanges)
{
    const char value[] = "C:\\Program Files\\Wendaloo\\\x83\x5C\x95\x5C\\WENBOOT.EXE.LNK";
    EXPECT_EQ(Rewrite(Embedded("WENBOOT.EXE.LNK"), value), Embedded(value));
}

struct RewriteCase
{
    const char* label;
    std::string data;
    std::string written;
};

const RewriteCase kCases[] = {
    {"only the first run value", "run=\"a\" run=\"b\"", "run=\"NEW\" run=\"b\""},
    // 0x83 is a lead byte: its second byte 'r' does not start an attribute.
    {"second byte of a double-byte character", "\x83run=\"a\" run=\"b\"", "\x83run=\"a\" run=\"NEW\""},
    {"double-byte characters inside the value", "run=\"\x83\x5C\x95\x5C\" x", "run=\"NEW\" x"},
    // Half-width katakana are single bytes in code page 932.
    {"half-width katakana before it", "\xB1run=\"a\"", "\xB1run=\"NEW\""},
    {"case matters", "RUN=\"a\"", "RUN=\"a\""},
    {"empty value", "run=\"\"", "run=\"NEW\""},
    {"no run attribute", "<entrypoint title=\"x\"/>", "<entrypoint title=\"x\"/>"},
    {"no closing quote", "run=\"WENBOOT.EXE.LNK", "run=\"WENBOOT.EXE.LNK"},
    {"attribute at the very end", "x run=\"", "x run=\""},
    {"lead byte as the last byte", "run=\"a\x83", "run=\"a\x83"},
    {"partial attribute at the end", "xx run=", "xx run="},
    {"empty file", "", ""},
};

TEST_F(RunAttribute, Cases)
{
    for (const RewriteCase& c : kCases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Rewrite(c.data, "NEW"), c.written);
    }
}

TEST_F(RunAttribute, ExistingFileIsReplacedNotAppended)
{
    std::wstring path = m_dir / L"VDK.XML";
    ASSERT_TRUE(e2e::WriteFileText(path, std::string(1000, 'z')));
    EXPECT_EQ(Rewrite("run=\"a\"", "b"), "run=\"b\"");
}

} // namespace
