#pragma once
// Makes Wine load a DLL from the program's folder for one program, by its file name
// (HKCU\Software\Wine\AppDefaults\<program>\DllOverrides), while the object lives.
// Unlike WINEDLLOVERRIDES in a child's environment block, which Wine 8 ignores, this
// reaches a program that a test starts.
#include <windows.h>

#include <string>

class AppDllOverride
{
public:
    // e.g. AppDllOverride(L"VELDRAKE Config.exe", L"d3d8"): native first, then builtin.
    AppDllOverride(const std::wstring& programName, const std::wstring& dllName);
    ~AppDllOverride();
    AppDllOverride(const AppDllOverride&) = delete;
    AppDllOverride& operator=(const AppDllOverride&) = delete;

    bool IsSet() const { return m_bSet; }

private:
    std::wstring m_keyPath;
    std::wstring m_dllName;
    bool m_bSet = false;
};
