#pragma once
// The record of the 22 numbered settings: opens the game settings key, sets the defaults,
// loads and saves the process-wide setting variables of g_settingTable.
#include <windows.h>

#include "SettingsKey.h"

class CConfigSettings
{
public:
    CConfigSettings();
    virtual ~CConfigSettings();

    void SetDefaults();
    BOOL Load();
    BOOL Save();

    CSettingsKey m_key;

private:
    CConfigSettings(const CConfigSettings&);
    CConfigSettings& operator=(const CConfigSettings&);
};

// The one record, from the main dialog's initialisation to the end of the program;
// NULL when the Direct3D test failed.
extern CConfigSettings* g_pSettings;
// 1 once a setting was changed in this run; nothing clears it after start-up.
extern BYTE g_bModified;
