#pragma once
// The 22 numbered game settings. Each is a process-wide 32-bit variable that the pages
// read and write directly; g_settingTable ties each one to the number that names its
// registry value ("%04d"). The two floats travel to and from the registry as their bits.
#include <windows.h>

extern int MipMapEnable;         // "0000"
extern int FrontBufferWidth;     // "0001"
extern int FrontBufferHeight;    // "0002"
extern int BackBufferWidth;      // "0003"
extern int BackBufferHeight;     // "0004"
extern int SoundEnable;          // "0007"
extern int DeformAnimation;      // "0011"
extern int BumpMapEnable;        // "0017"
extern int TextureGeneral;       // "0018"
extern int TextureMenuMap;       // "0019"
extern int Setting0020;          // "0020", kept for the game, not shown
extern int HardwareMouseCursor;  // "0021"
extern int OpeningMovie;         // "0022"
extern int SimpleCharacterMake;  // "0023"
extern int Setting0024;          // "0024", kept for the game, not shown
extern float GammaBase;          // "0028"
extern int SoundEffectNum;       // "0029"
extern int LCD3DMode;            // "0030"
extern float Setting0031;        // "0031", kept for the game, not shown
extern int Setting0032;          // "0032", kept for the game, not shown
extern int Setting0033;          // "0033", kept for the game, not shown
extern int WindowMode;           // "0034"

struct SettingEntry
{
    void* pValue;  // the setting's 32-bit variable; NULL in the end row
    int nNumber;   // printed with "%04d" to name the registry value
};

// One row per setting in ascending number order, closed by {NULL, -1}.
extern const SettingEntry g_settingTable[];
