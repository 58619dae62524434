/*
 * Checks the text form of the pad value lists. ParsePadList splits a string of integers into at
 * most a given number of slots and returns how many it filled. ComposePadList joins values with
 * commas into a caller buffer and refuses a buffer that is too small. Table cases run through one
 * parameterized test, where a marker value shows that slots past the count are left alone. A round
 * trip with INT_MIN checks that the widest text fits PAD_TEXT_BYTES and parses back, and the
 * settings key name is pinned to a fixed registry path.
 */
#include "PadValues.h"

#include <gtest/gtest.h>

#include <limits.h>
#include <string.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct ParseCase
{
    const char* name;
    const char* text;
    std::vector<int> values;
};

// Spaces and commas both separate, and an empty field adds no value. A field that starts with no
// digits still counts as 0. Digits stop at the first other character, and out-of-range numbers
// clamp to INT_MIN or INT_MAX.
const ParseCase kParseCases[] = {
    { "Plain", "1,2,3", { 1, 2, 3 } },
    { "SpacesAndEmptyFieldsHoldNoPosition", "1, 2,,3", { 1, 2, 3 } },
    { "SeparatorsAtBothEnds", " ,,5, ", { 5 } },
    { "Negative", "-1,-7,45", { -1, -7, 45 } },
    { "LeadingZeros", "01,007", { 1, 7 } },
    { "PlusSign", "+4", { 4 } },
    { "NoNumberGivesZero", "abc,x1", { 0, 0 } },
    { "TrailingLettersIgnored", "12abc,3-4", { 12, 3 } },
    { "ClampedToIntRange", "99999999999,-99999999999", { INT_MAX, INT_MIN } },
    { "Empty", "", {} },
    { "OnlySeparators", " , ,", {} },
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ParsePadListTest : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParsePadListTest, Splits)
{
    const ParseCase& c = GetParam();
    int values[PAD_SLOT_COUNT];
    // 1234 marks each slot, so any write past the returned count shows up.
    for (int& v : values)
        v = 1234;
    int count = ParsePadList(c.text, values, PAD_SLOT_COUNT);
    ASSERT_EQ(c.values.size(), static_cast<size_t>(count));
    EXPECT_EQ(c.values, std::vector<int>(values, values + count));
    for (int i = count; i < PAD_SLOT_COUNT; ++i)
        EXPECT_EQ(1234, values[i]) << "slot " << i << " must stay untouched";
}

INSTANTIATE_TEST_SUITE_P(Cases, ParsePadListTest, ::testing::ValuesIn(kParseCases),
                         [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(ParsePadList, StopsAtMaxCount)
{
    std::string text;
    for (int i = 0; i < 30; ++i)
        text += std::to_string(i) + ",";
    // Three spare slots, one marked with 99, would catch a write past maxCount. Thirty numbers
    // with a trailing comma exceed the limit, and number i lands in slot i, so slot 26 holds 26.
    int values[PAD_SLOT_COUNT + 3] = {};
    values[PAD_SLOT_COUNT] = 99;
    EXPECT_EQ(PAD_SLOT_COUNT, ParsePadList(text.c_str(), values, PAD_SLOT_COUNT));
    EXPECT_EQ(26, values[26]);
    EXPECT_EQ(99, values[PAD_SLOT_COUNT]);
}

TEST(ComposePadList, AllUnassigned)
{
    int values[PAD_SLOT_COUNT];
    for (int& v : values)
        v = -1;
    char text[PAD_TEXT_BYTES];
    ASSERT_TRUE(ComposePadList(values, PAD_SLOT_COUNT, text, sizeof(text)));
    std::string expected = "-1";
    for (int i = 1; i < PAD_SLOT_COUNT; ++i)
        expected += ",-1";
    EXPECT_EQ(expected, text);
}

TEST(ComposePadList, ModeFlags)
{
    char text[PAD_TEXT_BYTES];
    ASSERT_TRUE(ComposePadList(g_anDefaultMode, PAD_MODE_COUNT, text, sizeof(text)));
    EXPECT_STREQ("0,1,1,1", text);
}

TEST(ComposePadList, ExtremeNumbersFit)
{
    int values[PAD_SLOT_COUNT];
    for (int& v : values)
        v = INT_MIN;
    char text[PAD_TEXT_BYTES];
    ASSERT_TRUE(ComposePadList(values, PAD_SLOT_COUNT, text, sizeof(text)));
    // INT_MIN prints as 11 characters, so N values need 11·N digits plus N−1 commas. The round
    // trip then checks that the last slot survives parsing.
    EXPECT_EQ(static_cast<size_t>(PAD_SLOT_COUNT * 11 + PAD_SLOT_COUNT - 1), strlen(text));
    int back[PAD_SLOT_COUNT] = {};
    EXPECT_EQ(PAD_SLOT_COUNT, ParsePadList(text, back, PAD_SLOT_COUNT));
    EXPECT_EQ(INT_MIN, back[PAD_SLOT_COUNT - 1]);
}

TEST(ComposePadList, RefusesTooSmallBuffer)
{
    const int values[] = { 100, 200 };
    char text[7] = "xxxxxx";
    // "100,200" is 7 characters and needs 8 bytes with its terminator, so the 7-byte buffer is
    // refused and left as an empty string.
    EXPECT_FALSE(ComposePadList(values, 2, text, sizeof(text)));
    EXPECT_STREQ("", text);
    char exact[8];
    EXPECT_TRUE(ComposePadList(values, 2, exact, sizeof(exact)));
    EXPECT_STREQ("100,200", exact);
}

TEST(SettingsKeyName, IsTheGameSettingsKey)
{
    EXPECT_STREQ("SOFTWARE\\Wendaloo\\MORLAN\\VeldrakeTestClient", GetSettingsKeyName());
}

} // namespace
