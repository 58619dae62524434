/*
 * Writes a per-program DLL load order under HKCU in the constructor. The destructor removes only
 * that value, and only if writing it succeeded; the key itself is left in place.
 */
#include "AppDllOverride.h"

AppDllOverride::AppDllOverride(const std::wstring& programName, const std::wstring& dllName)
    : m_keyPath(L"Software\\Wine\\AppDefaults\\" + programName + L"\\DllOverrides"), m_dllName(dllName)
{
    HKEY hKey;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, m_keyPath.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &hKey, nullptr) != ERROR_SUCCESS)
        return;
    static const wchar_t kOrder[] = L"native,builtin";
    // sizeof kOrder counts the wide terminator, so the stored REG_SZ ends in its zero.
    m_bSet = RegSetValueExW(hKey, m_dllName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(kOrder),
                            sizeof kOrder) == ERROR_SUCCESS;
    RegCloseKey(hKey);
}

AppDllOverride::~AppDllOverride()
{
    HKEY hKey;
    if (!m_bSet || RegOpenKeyExW(HKEY_CURRENT_USER, m_keyPath.c_str(), 0, KEY_SET_VALUE, &hKey) != ERROR_SUCCESS)
        return;
    RegDeleteValueW(hKey, m_dllName.c_str());
    RegCloseKey(hKey);
}
