// Load at start, change test and save at close of "padsin000" and "padmode000".
#include "JoyConfigDlg.h"

#include <string.h>

// Slots 13 to 24 between logout and screenshot are the three direction-key groups.
const FunctionCombo CJoyConfigDlg::s_aFunctions[PAD_FUNCTION_COUNT] = {
    { 0, IDC_FN_AUTORUN, IDS_HELP_AUTORUN, &CJoyConfigDlg::m_nAutoRun },
    { 1, IDC_FN_MACRO_CTRL, IDS_HELP_MACRO_CTRL, &CJoyConfigDlg::m_nMacroCtrl },
    { 2, IDC_FN_CAMERASWITCH, IDS_HELP_CAMERASWITCH, &CJoyConfigDlg::m_nCameraSwitch },
    { 3, IDC_FN_MACRO_ALT, IDS_HELP_MACRO_ALT, &CJoyConfigDlg::m_nMacroAlt },
    { 4, IDC_FN_HEAL_TARGETLOCK, IDS_HELP_HEAL_TARGETLOCK, &CJoyConfigDlg::m_nHealTargetLock },
    { 5, IDC_FN_CANCEL, IDS_HELP_CANCEL, &CJoyConfigDlg::m_nCancel },
    { 6, IDC_FN_MAINMENU, IDS_HELP_MAINMENU, &CJoyConfigDlg::m_nMainMenu },
    { 7, IDC_FN_CONFIRM, IDS_HELP_CONFIRM, &CJoyConfigDlg::m_nConfirm },
    { 8, IDC_FN_ACTIVEWINDOW, IDS_HELP_ACTIVEWINDOW, &CJoyConfigDlg::m_nActiveWindow },
    { 9, IDC_FN_HIDEMENU, IDS_HELP_HIDEMENU, &CJoyConfigDlg::m_nHideMenu },
    { 10, IDC_FN_DIR_TO_MENU, IDS_HELP_DIR_TO_MENU, &CJoyConfigDlg::m_nDirToMenu },
    { 11, IDC_FN_DIR_TO_CAMERA, IDS_HELP_DIR_TO_CAMERA, &CJoyConfigDlg::m_nDirToCamera },
    { 12, IDC_FN_LOGOUT, IDS_HELP_LOGOUT, &CJoyConfigDlg::m_nLogout },
    { 25, IDC_FN_SCREENSHOT, IDS_HELP_SCREENSHOT, &CJoyConfigDlg::m_nScreenshot },
    { 26, IDC_FN_DIR_TOGGLE, IDS_HELP_DIR_TOGGLE, &CJoyConfigDlg::m_nDirToggle },
};

const FunctionCombo* CJoyConfigDlg::FunctionOfSlot(int nSlot)
{
    for (const FunctionCombo& function : s_aFunctions)
        if (function.nSlot == nSlot)
            return &function;
    return NULL;
}

const FunctionCombo* CJoyConfigDlg::FunctionOfCombo(int nComboId)
{
    for (const FunctionCombo& function : s_aFunctions)
        if (function.nComboId == nComboId)
            return &function;
    return NULL;
}

namespace {

const wchar_t kMessageCaption[] = L"GAMEPAD Config";

// Reads a stored value of at most `limit` bytes into `text`, which has room for one byte
// more so that data without a NUL of its own is still ended; false (with an empty text)
// when the value is missing or longer than `limit`.
bool ReadText(CRegKey& key, const char* pszName, char* text, ULONG limit)
{
    text[0] = '\0';
    ULONG nBytes = 0;
    if (key.QueryValue(pszName, NULL, NULL, &nBytes) != ERROR_SUCCESS || nBytes > limit)
        return false;
    ULONG capacity = limit + 1;
    return key.QueryStringValue(pszName, text, &capacity) == ERROR_SUCCESS;
}

// Opens the game settings key with the access asked for, creating it when it is missing.
LONG OpenSettingsKey(CRegKey& key, REGSAM access)
{
    return key.Create(HKEY_LOCAL_MACHINE, GetSettingsKeyName(), NULL, REG_OPTION_NON_VOLATILE, access);
}

// The stored text differs from the one we would write. Whole texts are compared: a
// stored text that merely begins with ours (more fields, or 12 where we now have 1)
// is a change too. A value that cannot be read counts as changed.
bool StoredTextDiffers(CRegKey& key, const char* pszName, const char* text)
{
    char stored[PAD_STORED_BYTES + 1];
    if (!ReadText(key, pszName, stored, PAD_STORED_BYTES))
        return true;
    return strcmp(stored, text) != 0;
}

} // namespace

int* CJoyConfigDlg::GetAssignSlot(int nSlot)
{
    if (const FunctionCombo* pFunction = FunctionOfSlot(nSlot))
        return &(this->*pFunction->pnMember);
    if (nSlot >= 13 && nSlot <= 16)
        return &m_nMoveKey[nSlot - 13];
    if (nSlot >= 17 && nSlot <= 20)
        return &m_nCameraKey[nSlot - 17];
    if (nSlot >= 21 && nSlot <= 24)
        return &m_nMenuKey[nSlot - 21];
    return NULL;
}

int* CJoyConfigDlg::GetModeSlot(int nIndex)
{
    switch (nIndex) {
    case 0: return &m_bPadEnable;
    case 1: return &m_bForceFeedback;
    case 2: return &m_bSlider;
    case 3: return &m_bPov;
    default: return NULL;
    }
}

void CJoyConfigDlg::LoadPadValues()
{
    CRegKey key;
    if (OpenSettingsKey(key, KEY_ALL_ACCESS) != ERROR_SUCCESS) {
        CString strText;
        strText.LoadString(IDS_SAVE_MAY_FAIL);
        MessageBox(strText, kMessageCaption, MB_OK | MB_ICONEXCLAMATION);
        // When even this fails, both reads below fail and the defaults stay.
        OpenSettingsKey(key, KEY_READ);
    }

    char text[PAD_LOAD_BYTES + 1];
    int anValue[PAD_SLOT_COUNT];
    if (ReadText(key, PAD_VALUE_ASSIGN, text, PAD_LOAD_BYTES)) {
        int nCount = ParsePadList(text, anValue, PAD_SLOT_COUNT);
        for (int i = 0; i < nCount; ++i) {
            *GetAssignSlot(i) = anValue[i];
            // A number no entry shows leaves the combo empty; OnPadEnable's data exchange
            // then turns the function into -1. Direction keys keep what was stored.
            if (const FunctionCombo* pFunction = FunctionOfSlot(i))
                SendDlgItemMessage(pFunction->nComboId, CB_SETCURSEL, static_cast<WPARAM>(anValue[i]));
        }
    }

    // Flags that the stored text does not give (it is missing or short) keep their defaults.
    for (int i = 0; i < PAD_MODE_COUNT; ++i)
        *GetModeSlot(i) = g_anDefaultMode[i];
    if (ReadText(key, PAD_VALUE_MODE, text, PAD_LOAD_BYTES)) {
        int nCount = ParsePadList(text, anValue, PAD_MODE_COUNT);
        for (int i = 0; i < nCount; ++i)
            *GetModeSlot(i) = anValue[i];
    }
}

BOOL CJoyConfigDlg::SavePadValues()
{
    // Full access only: when it fails both reads fail, the values count as changed and
    // a save then fails.
    CRegKey key;
    OpenSettingsKey(key, KEY_ALL_ACCESS);

    int anSlot[PAD_SLOT_COUNT];
    for (int i = 0; int* pSlot = GetAssignSlot(i); ++i)
        anSlot[i] = *pSlot;
    int anMode[PAD_MODE_COUNT];
    for (int i = 0; int* pFlag = GetModeSlot(i); ++i)
        anMode[i] = *pFlag;
    char szAssign[PAD_TEXT_BYTES];
    char szMode[PAD_TEXT_BYTES];
    ComposePadList(anSlot, PAD_SLOT_COUNT, szAssign, sizeof(szAssign));
    ComposePadList(anMode, PAD_MODE_COUNT, szMode, sizeof(szMode));

    bool bChanged = StoredTextDiffers(key, PAD_VALUE_ASSIGN, szAssign);
    bChanged = StoredTextDiffers(key, PAD_VALUE_MODE, szMode) || bChanged;
    if (!bChanged)
        return TRUE;

    // "padmode000" is not tried when "padsin000" could not be written.
    auto write = [&] {
        return key.SetStringValue(PAD_VALUE_ASSIGN, szAssign) == ERROR_SUCCESS &&
               key.SetStringValue(PAD_VALUE_MODE, szMode) == ERROR_SUCCESS;
    };

    if (m_bAutoSave) {
        write();
        return TRUE;
    }

    m_bBusy = 1;
    BOOL bClose = TRUE;
    CString strText;
    strText.LoadString(IDS_ASK_SAVE);
    int nAnswer = MessageBox(strText, kMessageCaption, MB_YESNOCANCEL);
    if (nAnswer == IDYES) {
        bool bSaved = write();
        strText.LoadString(bSaved ? IDS_SAVE_DONE : IDS_SAVE_FAILED);
        MessageBox(strText, kMessageCaption, MB_OK | (bSaved ? MB_ICONINFORMATION : MB_ICONEXCLAMATION));
    } else if (nAnswer == IDCANCEL) {
        bClose = FALSE;
    }
    m_bBusy = 0;
    return bClose;
}
