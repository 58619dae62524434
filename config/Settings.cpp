/*
 * Defines the storage of the game settings and the table that pairs each variable's address with
 * the number naming its registry value; a reader walks the rows until the NULL end row, with no
 * separate count.
 */
#include "Settings.h"

int MipMapEnable;
int FrontBufferWidth;
int FrontBufferHeight;
int BackBufferWidth;
int BackBufferHeight;
int SoundEnable;
int DeformAnimation;
int BumpMapEnable;
int TextureGeneral;
int TextureMenuMap;
int Setting0020;
int HardwareMouseCursor;
int OpeningMovie;
int SimpleCharacterMake;
int Setting0024;
float GammaBase;
int SoundEffectNum;
int LCD3DMode;
float Setting0031;
int Setting0032;
int Setting0033;
int WindowMode;

static_assert(sizeof(int) == 4 && sizeof(float) == 4, "every setting is one 32-bit registry word");

// Numbers skip 5, 6, 8–10, 12–16 and 25–27, so a row's index is not its setting number.
const SettingEntry g_settingTable[] = {
    {&MipMapEnable, 0},
    {&FrontBufferWidth, 1},
    {&FrontBufferHeight, 2},
    {&BackBufferWidth, 3},
    {&BackBufferHeight, 4},
    {&SoundEnable, 7},
    {&DeformAnimation, 11},
    {&BumpMapEnable, 17},
    {&TextureGeneral, 18},
    {&TextureMenuMap, 19},
    {&Setting0020, 20},
    {&HardwareMouseCursor, 21},
    {&OpeningMovie, 22},
    {&SimpleCharacterMake, 23},
    {&Setting0024, 24},
    {&GammaBase, 28},
    {&SoundEffectNum, 29},
    {&LCD3DMode, 30},
    {&Setting0031, 31},
    {&Setting0032, 32},
    {&Setting0033, 33},
    {&WindowMode, 34},
    {NULL, -1},
};
