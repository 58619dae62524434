/*
 * Holds the value names, the default mode flags and the list format in one place: ParsePadList
 * turns stored text into integers, ComposePadList turns them back, and GetSettingsKeyName joins
 * the fixed path parts into a process-wide buffer on each call.
 */
#include "PadValues.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

const char PAD_VALUE_ASSIGN[] = "padsin000";
const char PAD_VALUE_MODE[] = "padmode000";

const int g_anDefaultMode[PAD_MODE_COUNT] = { 0, 1, 1, 1 };

namespace {

const char kKeyBase[] = "SOFTWARE\\Wendaloo\\MORLAN\\";
const char kGameName[] = "VeldrakeTestClient";
// Both sizes include a NUL, one byte more than the joined name needs, so the snprintf never
// truncates.
char g_szKeyName[sizeof(kKeyBase) + sizeof(kGameName)];

bool IsSeparator(char c)
{
    return c == ',' || c == ' ';
}

// The leading number of one field, as atoi reads it but without overflow.
int FieldValue(const char* field)
{
    long value = strtol(field, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

const char* GetSettingsKeyName()
{
    snprintf(g_szKeyName, sizeof(g_szKeyName), "%s%s", kKeyBase, kGameName);
    return g_szKeyName;
}

int ParsePadList(const char* text, int* values, int maxCount)
{
    int count = 0;
    const char* p = text;
    // For " 3,,-1x,7" with maxCount 2: 3 is stored, then -1 from "-1x", and the loop ends on the
    // count before 7 is read.
    while (count < maxCount) {
        while (*p != '\0' && IsSeparator(*p))
            ++p;
        if (*p == '\0')
            break;
        // strtol stops at the first non-digit; the field itself ends at a separator.
        values[count++] = FieldValue(p);
        while (*p != '\0' && !IsSeparator(*p))
            ++p;
    }
    return count;
}

bool ComposePadList(const int* values, int count, char* text, size_t textSize)
{
    if (textSize == 0)
        return false;
    size_t used = 0;
    for (int i = 0; i < count; ++i) {
        int n = snprintf(text + used, textSize - used, i == 0 ? "%d" : ",%d", values[i]);
        // snprintf returns the length it wanted: with 3 bytes left, ",12" needs 4 with its NUL, so
        // n >= room.
        if (n < 0 || static_cast<size_t>(n) >= textSize - used) {
            text[0] = '\0';
            return false;
        }
        used += static_cast<size_t>(n);
    }
    // With count 0 the loop never runs and the text is empty, still returning true.
    text[used] = '\0';
    return true;
}
