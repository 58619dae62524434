#pragma once
// The 22 numbered settings of VELDRAKE Config with their defaults as stored: number
// order, the two floats as their bits. Written out here, apart from the program, so that
// the tests notice a wrong default in it.
#include <windows.h>

namespace e2e {

struct SettingDefault
{
    const wchar_t* name;
    DWORD value;
};

inline constexpr SettingDefault kSettingDefaults[22] = {
    {L"0000", 0},  {L"0001", 640}, {L"0002", 480}, {L"0003", 512},        {L"0004", 512},
    {L"0007", 1},  {L"0011", 1},   {L"0017", 0},   {L"0018", 1},          {L"0019", 1},
    {L"0020", 1},  {L"0021", 0},   {L"0022", 1},   {L"0023", 0},          {L"0024", 0},
    {L"0028", 0},  {L"0029", 12},  {L"0030", 0},   {L"0031", 0x3BC49BA6}, {L"0032", 0},
    {L"0033", 0},  {L"0034", 0},
};

} // namespace e2e
