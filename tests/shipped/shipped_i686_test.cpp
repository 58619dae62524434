// Smoke tests of the shipped 32-bit programs: each one through its main path, as it lies
// in dist/i686, beside the test doubles built for i686. This driver is a 64-bit program;
// scripts/i686-emu.sh runs it where the 32-bit programs it starts run under QEMU. A 32-bit
// program on 64-bit Windows keeps its HKLM\SOFTWARE values in the 32-bit registry view.
// RegDeleteTreeW, which the test uses on the 32-bit view, is of Windows Vista.
#undef _WIN32_WINNT
#define _WIN32_WINNT 0x0600
#include "D3DScriptBlock.h"
#include "PadScript.h"
#include "e2e.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An emulated start is slow: the first window may come a minute or two after the start
// on a loaded machine; everything after that is only a few times slower than native.
const DWORD kStartMs = 300000;
const DWORD kStepMs = 120000;

std::wstring Shipped(const wchar_t* name)
{
    return e2e::FromHostPath(SHIPPED_DIR) + L"\\" + name;
}

std::wstring Double(const wchar_t* name)
{
    return e2e::FromHostPath(I686_DOUBLES_DIR) + L"\\" + name;
}

// The game settings key in the 32-bit view.
class Settings32
{
public:
    Settings32() { Clear(); }
    ~Settings32() { Clear(); }

    void Clear()
    {
        HKEY hParent;
        std::wstring key = e2e::kGameSettingsKey;
        size_t cut = key.find_last_of(L'\\');
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.substr(0, cut).c_str(), 0,
                          KEY_ALL_ACCESS | KEY_WOW64_32KEY, &hParent) == ERROR_SUCCESS) {
            RegDeleteTreeW(hParent, key.substr(cut + 1).c_str());
            RegCloseKey(hParent);
        }
    }

    bool Write(const wchar_t* name, const std::string& text)
    {
        HKEY hKey;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, 0, nullptr, 0,
                            KEY_SET_VALUE | KEY_WOW64_32KEY, nullptr, &hKey, nullptr) != ERROR_SUCCESS)
            return false;
        LONG result = RegSetValueExA(hKey, e2e::Narrow(name).c_str(), 0, REG_SZ,
                                     reinterpret_cast<const BYTE*>(text.c_str()),
                                     static_cast<DWORD>(text.size() + 1));
        RegCloseKey(hKey);
        return result == ERROR_SUCCESS;
    }

    // The value as text ("<none>" when missing), DWORDs in decimal.
    std::string Read(const wchar_t* name) const
    {
        HKEY hKey;
        if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, 0,
                          KEY_QUERY_VALUE | KEY_WOW64_32KEY, &hKey) != ERROR_SUCCESS)
            return "<none>";
        char data[1024] = {};
        DWORD type = 0, size = sizeof data - 1;
        LONG result = RegQueryValueExA(hKey, e2e::Narrow(name).c_str(), nullptr, &type,
                                       reinterpret_cast<BYTE*>(data), &size);
        RegCloseKey(hKey);
        if (result != ERROR_SUCCESS)
            return "<none>";
        if (type == REG_DWORD && size != sizeof(DWORD))
            return "<REG_DWORD of " + std::to_string(size) + " bytes>";
        if (type == REG_DWORD)
            return std::to_string(*reinterpret_cast<DWORD*>(data));
        return data;
    }
};

// Answers a message box of `process` that must show `text`.
void Answer(const e2e::Process& process, const std::wstring& text, int button)
{
    HWND hBox = e2e::WaitMessageBox(process.Id(), kStepMs);
    ASSERT_NE(nullptr, hBox) << "no message box: " << e2e::Narrow(text);
    EXPECT_EQ(text, e2e::MessageBoxText(hBox));
    e2e::PressButton(hBox, button);
    ASSERT_TRUE(e2e::WaitWindowGone(hBox, kStepMs));
}

void ExpectEnds(e2e::Process& process)
{
    DWORD code = 1234;
    ASSERT_TRUE(process.WaitExit(kStepMs, &code)) << "the program did not end";
    EXPECT_EQ(0u, code);
}

// The stub in a folder with spaces starts the launcher one folder up with its quoted path.
TEST(ShippedI686, Wenboot)
{
    e2e::TempFolder dir(L"Shipped Boot");
    ASSERT_TRUE(dir.Copy(Shipped(L"wenboot.exe"), L"stage\\wenboot.exe"));
    ASSERT_TRUE(dir.Copy(Double(L"recording_launcher.exe"), L"wenboot.exe"));

    e2e::Process stub;
    ASSERT_TRUE(stub.Start(dir / L"stage\\wenboot.exe"));
    DWORD code = 1234;
    ASSERT_TRUE(stub.WaitExit(kStartMs, &code)) << "the stub did not end";
    EXPECT_EQ(0u, code);

    // The launcher's record: its command line first.
    std::string record;
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ReadFileText(dir / L"started.txt", &record); }, kStepMs))
        << "the launcher was not started";
    std::string line = record.substr(0, record.find('\n'));
    std::string folder = e2e::Narrow(dir / L"stage");
    for (auto& c : folder)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    EXPECT_EQ("\"" + folder + "\\..\\wenboot.exe\"", line);
}

// A controller press assigns Confirm; closing with Yes saves both values.
TEST(ShippedI686, VdkJoyConfig)
{
    Settings32 settings;
    padscript::PadScript pads;
    ASSERT_TRUE(pads.IsOpen());
    // Button3 on Cancel and on a move key, the controller enabled.
    ASSERT_TRUE(settings.Write(L"padsin000", "-1,-1,-1,-1,-1,2,-1,-1,-1,-1,-1,-1,-1,2,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1"));
    ASSERT_TRUE(settings.Write(L"padmode000", "1,1,1,1"));
    pads.Attach(0, "Pad", false);

    e2e::TempFolder dir(L"Shipped JoyConfig");
    ASSERT_TRUE(dir.Copy(Shipped(L"VdkJoyConfig.exe"), L"VdkJoyConfig.exe"));
    ASSERT_TRUE(dir.Copy(Double(L"dinput8.dll"), L"dinput8.dll"));
    e2e::LaunchOptions options;
    options.dllOverrides = L"dinput8=n,b";
    e2e::Process tool;
    ASSERT_TRUE(tool.Start(dir / L"VdkJoyConfig.exe", options));
    HWND hDlg = e2e::WaitWindow(L"#32770", L"VELDRAKE GAMEPAD Config", tool.Id(), kStartMs);
    ASSERT_NE(nullptr, hDlg);
    EXPECT_GT(pads.DirectInputCreated(), 0) << "the i686 dinput8 double was not loaded";

    const int kConfirm = 1003;
    auto polls = [&] {
        LONG since = pads.Record(0).statesRead;
        ASSERT_TRUE(pads.WaitStatesRead(0, since, 2, kStepMs));
    };
    pads.Press(0, 2);
    polls();
    pads.Release(0, 2);
    polls();
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ComboSelection(hDlg, kConfirm) == 2; }, kStepMs));
    EXPECT_EQ(L"Button3", e2e::ControlText(hDlg, kConfirm));

    e2e::PressButton(hDlg, IDOK);
    Answer(tool, L"設定を保存しますか？", IDYES);
    Answer(tool, L"設定した内容を保存しました。", IDOK);
    ExpectEnds(tool);
    // Confirm took Button3 from the other function; the move key keeps it.
    EXPECT_EQ("-1,-1,-1,-1,-1,-1,-1,2,-1,-1,-1,-1,-1,2,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1",
              settings.Read(L"padsin000"));
    EXPECT_EQ("1,1,1,1", settings.Read(L"padmode000"));
}

// A change on the Global page and closing with Yes write the 22 settings.
TEST(ShippedI686, VeldrakeConfig)
{
    Settings32 settings;
    D3DScriptBlock script;
    ASSERT_TRUE(script.IsValid());
    e2e::TempFolder dir(L"Shipped Config");
    ASSERT_TRUE(dir.Copy(Shipped(L"VELDRAKE Config.exe"), L"VELDRAKE Config.exe"));
    ASSERT_TRUE(dir.Copy(Double(L"d3d8.dll"), L"d3d8.dll"));
    e2e::LaunchOptions options;
    options.dllOverrides = L"d3d8=n,b";
    e2e::Process config;
    ASSERT_TRUE(config.Start(dir / L"VELDRAKE Config.exe", options));
    HWND hMain = e2e::WaitWindow(L"#32770", L"VELDRAKE Config", config.Id(), kStartMs);
    ASSERT_NE(nullptr, hMain);

    HWND hGlobal = nullptr;
    ASSERT_TRUE(e2e::WaitFor([&] {
        HWND hTab = GetDlgItem(hMain, 1007);
        for (HWND h = GetWindow(hTab, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            if (e2e::ClassName(h) == L"#32770" && IsWindowVisible(h))
                hGlobal = h;
        return hGlobal != nullptr;
    }, kStepMs));
    const int kMipmap = 1008;
    ASSERT_NE(nullptr, GetDlgItem(hGlobal, kMipmap)) << "the Global page comes first";
    PostMessageW(GetDlgItem(hGlobal, kMipmap), BM_CLICK, 0, 0);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hGlobal, kMipmap) == BST_CHECKED; }, kStepMs));

    e2e::PressButton(hMain, IDOK);
    Answer(config, L"設定を保存しますか？", IDYES);
    Answer(config, L"設定を保存しました", IDOK);
    ExpectEnds(config);

    const wchar_t* kNumbers[22] = {
        L"0000", L"0001", L"0002", L"0003", L"0004", L"0007", L"0011", L"0017",
        L"0018", L"0019", L"0020", L"0021", L"0022", L"0023", L"0024", L"0028",
        L"0029", L"0030", L"0031", L"0032", L"0033", L"0034",
    };
    for (const wchar_t* number : kNumbers)
        EXPECT_EQ(std::string::npos, settings.Read(number).find('<')) << e2e::Narrow(number) << ": " << settings.Read(number);
    EXPECT_EQ("1", settings.Read(L"0000")) << "mip-mapping, ticked on the Global page";
    EXPECT_EQ("640", settings.Read(L"0001"));
    EXPECT_GT(script->createCount, 0u) << "the i686 d3d8 double was not loaded";
}

} // namespace
