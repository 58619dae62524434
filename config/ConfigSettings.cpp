#include "ConfigSettings.h"

#include <stdio.h>
#include <string.h>

#include "Settings.h"

CConfigSettings* g_pSettings = NULL;
BYTE g_bModified = 0;

namespace {

// Four digits and the terminator.
struct ValueName
{
    explicit ValueName(int nNumber) { snprintf(szText, sizeof szText, "%04d", nNumber); }
    char szText[5];
};

// Settings are ints or floats; the registry sees their raw 32 bits either way.
DWORD BitsOf(const SettingEntry& entry)
{
    DWORD dwBits;
    memcpy(&dwBits, entry.pValue, sizeof dwBits);
    return dwBits;
}

void SetBits(const SettingEntry& entry, DWORD dwBits)
{
    memcpy(entry.pValue, &dwBits, sizeof dwBits);
}

} // namespace

CConfigSettings::CConfigSettings()
{
    SetDefaults();
    Load(); // a failed write-back of a default changes nothing for the user
}

CConfigSettings::~CConfigSettings()
{
}

void CConfigSettings::SetDefaults()
{
    MipMapEnable = 0;
    FrontBufferWidth = 640;
    FrontBufferHeight = 480;
    BackBufferWidth = 512;
    BackBufferHeight = 512;
    SoundEnable = 1;
    DeformAnimation = 1;
    BumpMapEnable = 0;
    TextureGeneral = 1;
    TextureMenuMap = 1;
    Setting0020 = 1;
    HardwareMouseCursor = 0;
    OpeningMovie = 1;
    SimpleCharacterMake = 0;
    Setting0024 = 0;
    GammaBase = 0.0f;
    SoundEffectNum = 12;
    LCD3DMode = 0;
    Setting0031 = 0.006f; // bits 0x3BC49BA6
    Setting0032 = 0;
    Setting0033 = 0;
    WindowMode = 0;
}

// Every value that cannot be read is written back with its default, so the key is
// complete after the first start; with read-only access those writes fail and the
// defaults stay in memory only.
BOOL CConfigSettings::Load()
{
    if (m_key.m_nMode != KEYMODE_READWRITE && m_key.m_nMode != KEYMODE_READONLY)
        return TRUE;
    BOOL bResult = TRUE;
    for (const SettingEntry* pEntry = g_settingTable; pEntry->pValue; ++pEntry) {
        ValueName name(pEntry->nNumber);
        DWORD dwBits = 0;
        if (m_key.ReadDword(&dwBits, name.szText))
            SetBits(*pEntry, dwBits);
        else if (!m_key.WriteDword(BitsOf(*pEntry), name.szText))
            bResult = FALSE;
    }
    return bResult;
}

BOOL CConfigSettings::Save()
{
    if (m_key.m_nMode != KEYMODE_READWRITE)
        return FALSE;
    BOOL bResult = TRUE;
    for (const SettingEntry* pEntry = g_settingTable; pEntry->pValue; ++pEntry) {
        ValueName name(pEntry->nNumber);
        if (!m_key.WriteDword(BitsOf(*pEntry), name.szText))
            bResult = FALSE;
    }
    return bResult;
}
