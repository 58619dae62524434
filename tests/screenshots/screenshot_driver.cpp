// Drives the two tools to every window the README shows, one entry per picture, and hands
// each window to scripts/screenshots.sh, which photographs it on the X side:
//   SHOT <file> <left> <top> <width> <height>   the window's screen rectangle
// after which the driver waits for "<file>.done" in the --ack folder. An entry whose window
// does not come up prints "FAIL <file>: <why>"; the run goes on and ends with exit code 1.
//
//   screenshot_driver --ack <folder> [--only-existing] [file ...]
//
// --only-existing skips the entries whose windows are still to come (Entry::needs) and the
// checks of behaviour still to come (Runner::Pending). Naming files runs only those entries.
#include "D3DScriptBlock.h"
#include "PadScript.h"
#include "e2e.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---- the tools as the driver sees them ---------------------------------------------------

const wchar_t kJoyTitle[] = L"VELDRAKE GAMEPAD Config";
const wchar_t kConfigTitle[] = L"VELDRAKE Config";
const UINT kAboutCommand = 0x0010;  // the About item both tools add to the system menu

enum JoyIds
{
    JOY_FN_CONFIRM = 1003, JOY_MOVE_KEYS = 1006, JOY_HELPTEXT = 1011, JOY_PATTERN_A = 1012,
    JOY_PADTEST = 1014,
    AXIS_PROMPT = 1012,       // capture dialog
    LAMP_CONFIRM = 1013,      // pad test dialog
};

enum ConfigIds { CONFIG_TAB = 1007, CONFIG_MIPMAP = 1008 };

// The default assignment of the gamepad tool (functions, the three key sets, screenshot,
// toggle) with the pad and every option on: the state a player has after the first set-up.
const char kDefaultAssign[] = "4,7,11,5,10,0,1,2,3,8,-1,-1,9,33,33,32,32,38,38,37,37,41,41,40,40,6,-1";
const char kAllOn[] = "1,1,1,1";

struct Failure
{
    std::string why;
};

[[noreturn]] void Fail(const std::string& why)
{
    throw Failure{why};
}

HWND Need(HWND hWnd, const std::string& what)
{
    if (!hWnd)
        Fail(what + " did not appear");
    return hWnd;
}

void Require(bool condition, const std::string& what)
{
    if (!condition)
        Fail(what);
}

// A visible dialog of the process other than `except` (About boxes have no fixed title here).
HWND WaitOtherDialog(DWORD pid, HWND except)
{
    HWND found = nullptr;
    e2e::WaitFor([&] {
        for (HWND h : e2e::TopWindows(pid)) {
            if (h != except && e2e::ClassName(h) == L"#32770")
                return (found = h) != nullptr;
        }
        return false;
    }, 10000);
    return found;
}

// ---- the run -----------------------------------------------------------------------------

class Runner
{
public:
    Runner(const std::wstring& ackFolder, bool onlyExisting)
        : m_ackFolder(ackFolder), m_onlyExisting(onlyExisting) {}

    bool Ready() const { return pads.IsOpen() && adapter.IsValid(); }

    // Hands the window to the script and waits until its picture is written. `lastTouch`
    // runs after the window is activated: activating repaints it, which wipes what a
    // dialog draws only when its input changes.
    void Snap(HWND hWnd, const char* file, const std::function<void()>& lastTouch = nullptr)
    {
        Activate(hWnd);
        Sleep(300);
        if (lastTouch)
            lastTouch();
        Sleep(700);  // Wine flushes window surfaces to X on its own clock
        RECT r;
        Require(IsWindow(hWnd) && GetWindowRect(hWnd, &r), "the window closed before its picture");
        std::printf("SHOT %s %ld %ld %ld %ld\n", file, r.left, r.top, r.right - r.left, r.bottom - r.top);
        std::fflush(stdout);
        std::wstring done = m_ackFolder + L"\\" + e2e::Widen(file) + L".done";
        Require(e2e::WaitFor([&] { return e2e::FileExists(done); }, 30000),
                "the script did not take the picture");
    }

    // Behaviour that is still to come: waited for, unless the run takes only what exists.
    void Pending(const std::string& what, const std::function<bool()>& happened)
    {
        if (!m_onlyExisting && !e2e::WaitFor(happened, 5000))
            Fail(what + " did not happen (run with --only-existing until it is built)");
    }

    padscript::PadScript pads;  // a controller with force feedback, attached at each start
    D3DScriptBlock adapter;     // the default adapter: several modes, shaders 1.1

private:
    // Started from another program, the tools' main dialogs become the foreground window
    // under Wine but keep the inactive caption; the player sees the active one.
    static void Activate(HWND hWnd)
    {
        SetForegroundWindow(hWnd);
        e2e::WaitFor([&] { return GetForegroundWindow() == hWnd; }, 2000);
        if (GetForegroundWindow() == hWnd)
            SendMessageTimeoutW(hWnd, WM_NCACTIVATE, TRUE, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
    }

    std::wstring m_ackFolder;
    bool m_onlyExisting;
};

// ---- the gamepad tool --------------------------------------------------------------------

class JoyTool
{
public:
    explicit JoyTool(Runner& runner) : m_pads(runner.pads)
    {
        e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey);
        e2e::WriteRegString(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"padsin000", kDefaultAssign);
        e2e::WriteRegString(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, L"padmode000", kAllOn);
        // A killed tool leaves the controller acquired in the script: start from a clean record.
        m_pads.Update([](padscript::PadScriptBlock& block) {
            block.pads[0].eventCount = 0;
            padscript::ClearRecord(&block.pads[0].record);
        });
        m_pads.Attach(0, "USB Gamepad", true, 2);
        Require(m_dir.Copy(e2e::FromHostPath(JOYCONFIG_EXE), L"VdkJoyConfig.exe") &&
                m_dir.Copy(e2e::FromHostPath(DINPUT8_DOUBLE), L"dinput8.dll"),
                "the gamepad tool could not be copied");
        e2e::LaunchOptions options;
        options.dllOverrides = L"dinput8=n,b";
        Require(m_process.Start(m_dir / L"VdkJoyConfig.exe", options), "the gamepad tool did not start");
        hMain = Need(e2e::WaitWindow(L"#32770", kJoyTitle, Pid()), "the gamepad tool's main dialog");
        Polls();
    }

    DWORD Pid() const { return m_process.Id(); }

    // Waits until the tool has read the controller `count` more times.
    void Polls(int count = 3)
    {
        LONG since = m_pads.Record(0).statesRead;
        Require(m_pads.WaitStatesRead(0, since, count), "the tool does not read the controller");
    }

    void PressButton1()
    {
        m_pads.Press(0, 0);
        Polls(2);
        m_pads.Release(0, 0);
        Polls(2);
    }

    // Opens a dialog of the tool with a button of the main dialog.
    HWND Open(int buttonId, const wchar_t* title, const std::string& what)
    {
        e2e::PressButton(hMain, buttonId);
        return Need(e2e::WaitWindow(L"#32770", title, Pid(), 10000), what);
    }

    HWND hMain = nullptr;

private:
    padscript::PadScript& m_pads;
    e2e::TempFolder m_dir{L"shots-joy"};
    e2e::Process m_process;
};

// The capture dialog of the move keys, showing its first prompt.
HWND OpenCapture(JoyTool& tool)
{
    HWND hAxis = tool.Open(JOY_MOVE_KEYS, L"Axis", "the capture dialog \"Axis\"");
    Require(e2e::WaitFor([&] { return !e2e::ControlText(hAxis, AXIS_PROMPT).empty(); }),
            "the capture dialog showed no prompt");
    return hAxis;
}

void JoyMain(Runner& run)
{
    JoyTool tool(run);
    e2e::PressButton(tool.hMain, JOY_PATTERN_A);
    run.Pending("pattern A", [&] { return e2e::ComboSelection(tool.hMain, JOY_FN_CONFIRM) == 1; });
    // The stick pushed down from the start moves to the first function, whose help shows.
    run.pads.SetAxis(0, padscript::AXIS_Y, 127);
    tool.Polls(2);
    run.pads.SetAxis(0, padscript::AXIS_Y, 0);
    tool.Polls(2);
    Require(e2e::WaitFor([&] {
        return GetDlgCtrlID(e2e::FocusOf(tool.hMain)) == JOY_FN_CONFIRM &&
               !e2e::ControlText(tool.hMain, JOY_HELPTEXT).empty();
    }), "the confirm function did not get the focus and its help line");
    run.Snap(tool.hMain, "joyconfig-main.png");
}

void JoyCapture(Runner& run)
{
    JoyTool tool(run);
    run.Snap(OpenCapture(tool), "joyconfig-capture.png");
}

// Captures the stick for the move keys, then pushes it up and right in the confirmation.
void JoyConfirm(Runner& run)
{
    JoyTool tool(run);
    HWND hAxis = OpenCapture(tool);
    const struct { padscript::Axis axis; LONG value; } pushes[] = {
        {padscript::AXIS_Y, -127}, {padscript::AXIS_Y, 127},
        {padscript::AXIS_X, 127}, {padscript::AXIS_X, -127},
    };
    std::wstring prompt;
    for (const auto& push : pushes) {
        Require(e2e::WaitFor([&] {
            std::wstring now = e2e::ControlText(hAxis, AXIS_PROMPT);
            return !now.empty() && now != prompt && (prompt = now, true);
        }, 5000), "the capture dialog did not ask for the next direction");
        run.pads.SetAxis(0, push.axis, push.value);
        tool.Polls(2);
        tool.PressButton1();
        run.pads.SetAxis(0, push.axis, 0);
        tool.Polls(2);
    }
    HWND hCheck = Need(e2e::WaitWindow(L"#32770", L"LastCheck", tool.Pid(), 10000),
                       "the confirmation dialog \"LastCheck\"");
    run.Snap(hCheck, "joyconfig-confirm.png", [&] {
        run.pads.SetAxis(0, padscript::AXIS_X, 127);
        run.pads.SetAxis(0, padscript::AXIS_Y, -127);
        tool.Polls(4);
    });
}

// The pad test with two functions held and every cross pushed somewhere.
void JoyPadTest(Runner& run)
{
    JoyTool tool(run);
    HWND hTest = tool.Open(JOY_PADTEST, L"GAMEPAD Test", "the pad test dialog \"GAMEPAD Test\"");
    run.pads.SetButton(0, 2, true);   // confirm
    run.pads.SetButton(0, 4, true);   // auto-run
    run.pads.SetAxis(0, padscript::AXIS_X, 127);          // move: right and a little up
    run.pads.SetAxis(0, padscript::AXIS_Y, -60);
    run.pads.SetAxis(0, padscript::AXIS_SLIDER0, 127);    // camera: down and left
    run.pads.SetAxis(0, padscript::AXIS_RZ, -127);
    run.pads.SetPov(0, 0, 9000);                          // menu: right
    tool.Polls(4);
    Require(e2e::WaitFor([&] { return e2e::CheckState(hTest, LAMP_CONFIRM) == BST_CHECKED; }),
            "the confirm lamp of the pad test did not light");
    run.Snap(hTest, "joyconfig-padtest.png");
}

void JoyAbout(Runner& run)
{
    JoyTool tool(run);
    PostMessageW(tool.hMain, WM_SYSCOMMAND, kAboutCommand, 0);
    run.Snap(Need(WaitOtherDialog(tool.Pid(), tool.hMain), "the gamepad tool's About box"),
             "joyconfig-about.png");
}

// ---- the configuration tool --------------------------------------------------------------

class ConfigTool
{
public:
    explicit ConfigTool(Runner&)
    {
        e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey);
        Require(m_dir.Copy(e2e::FromHostPath(CONFIG_EXE), L"VELDRAKE Config.exe") &&
                m_dir.Copy(e2e::FromHostPath(D3D8_DOUBLE), L"d3d8.dll"),
                "the configuration tool could not be copied");
        e2e::LaunchOptions options;
        options.dllOverrides = L"d3d8=n,b";
        Require(m_process.Start(m_dir / L"VELDRAKE Config.exe", options),
                "the configuration tool did not start");
        hMain = Need(e2e::WaitWindow(L"#32770", kConfigTitle, Pid()), "the configuration tool's main dialog");
        Require(e2e::WaitFor([&] { return VisiblePage() != nullptr; }), "no page showed in the tab");
    }

    DWORD Pid() const { return m_process.Id(); }
    HWND Tab() const { return GetDlgItem(hMain, CONFIG_TAB); }

    HWND VisiblePage() const
    {
        for (HWND h = GetWindow(Tab(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            if (e2e::ClassName(h) == L"#32770" && IsWindowVisible(h))
                return h;
        }
        return nullptr;
    }

    // Moves the tab to page `index` with the arrow key, as the keyboard does.
    void ShowPage(int index)
    {
        HWND hTab = Tab();
        UINT scan = MapVirtualKeyW(VK_RIGHT, 0);
        for (int i = 0; i < index; ++i) {
            HWND hBefore = VisiblePage();
            PostMessageW(hTab, WM_KEYDOWN, VK_RIGHT, 1 | (scan << 16));
            PostMessageW(hTab, WM_KEYUP, VK_RIGHT, 1 | (scan << 16) | 0xC0000000u);
            Require(e2e::WaitFor([&] {
                HWND hNow = VisiblePage();
                return hNow && hNow != hBefore && SendMessageW(hTab, TCM_GETCURSEL, 0, 0) == i + 1;
            }, 5000), "the tab did not show the next page");
        }
    }

    HWND hMain = nullptr;

private:
    e2e::TempFolder m_dir{L"shots-config"};
    e2e::Process m_process;
};

void ConfigPage(Runner& run, int index, const char* file)
{
    ConfigTool tool(run);
    tool.ShowPage(index);
    run.Snap(tool.hMain, file);
}

// The question at closing after the mipmap box of the first page was ticked.
void ConfigSaveQuestion(Runner& run)
{
    ConfigTool tool(run);
    HWND hPage = tool.VisiblePage();
    PostMessageW(GetDlgItem(hPage, CONFIG_MIPMAP), BM_CLICK, 0, 0);
    Require(e2e::WaitFor([&] { return e2e::CheckState(hPage, CONFIG_MIPMAP) == BST_CHECKED; }),
            "the mipmap box did not tick");
    e2e::PressButton(tool.hMain, IDOK);
    run.Snap(Need(e2e::WaitMessageBox(tool.Pid()), "the save question"), "config-save-question.png");
}

void ConfigAbout(Runner& run)
{
    ConfigTool tool(run);
    PostMessageW(tool.hMain, WM_SYSCOMMAND, kAboutCommand, 0);
    run.Snap(Need(WaitOtherDialog(tool.Pid(), tool.hMain), "the configuration tool's About box"),
             "config-about.png");
}

// ---- the entries -------------------------------------------------------------------------

struct Entry
{
    const char* file;   // in docs/screenshots/
    const char* needs;  // what must be built before the window exists; null: it exists
    void (*take)(Runner&);
};

const Entry kEntries[] = {
    {"joyconfig-main.png", nullptr, JoyMain},
    {"joyconfig-capture.png", "the direction-key capture dialog", JoyCapture},
    {"joyconfig-confirm.png", "the direction-key confirmation dialog", JoyConfirm},
    {"joyconfig-padtest.png", "the pad test dialog", JoyPadTest},
    {"joyconfig-about.png", nullptr, JoyAbout},
    {"config-global.png", nullptr, [](Runner& r) { ConfigPage(r, 0, "config-global.png"); }},
    {"config-screensize.png", nullptr, [](Runner& r) { ConfigPage(r, 1, "config-screensize.png"); }},
    {"config-texture.png", nullptr, [](Runner& r) { ConfigPage(r, 2, "config-texture.png"); }},
    {"config-3dmap.png", nullptr, [](Runner& r) { ConfigPage(r, 3, "config-3dmap.png"); }},
    {"config-sound.png", nullptr, [](Runner& r) { ConfigPage(r, 4, "config-sound.png"); }},
    {"config-etc.png", nullptr, [](Runner& r) { ConfigPage(r, 5, "config-etc.png"); }},
    {"config-save-question.png", nullptr, ConfigSaveQuestion},
    {"config-about.png", nullptr, ConfigAbout},
};

bool Wanted(const Entry& entry, const std::vector<std::string>& names)
{
    if (names.empty())
        return true;
    for (const auto& name : names) {
        if (name == entry.file)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::wstring ack;
    bool onlyExisting = false;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ack") == 0 && i + 1 < argc)
            ack = e2e::FromHostPath(argv[++i]);
        else if (std::strcmp(argv[i], "--only-existing") == 0)
            onlyExisting = true;
        else
            names.push_back(argv[i]);
    }
    if (ack.empty()) {
        std::printf("usage: screenshot_driver --ack <folder> [--only-existing] [file ...]\n");
        return 2;
    }
    Runner run(ack, onlyExisting);
    if (!run.Ready()) {
        std::printf("FAIL -: the scripts of the test doubles could not be made\n");
        return 1;
    }
    int failures = 0;
    for (const Entry& entry : kEntries) {
        if (!Wanted(entry, names))
            continue;
        if (entry.needs && onlyExisting) {
            std::printf("SKIP %s: needs %s\n", entry.file, entry.needs);
            std::fflush(stdout);
            continue;
        }
        try {
            entry.take(run);
        } catch (const Failure& failure) {
            std::printf("FAIL %s: %s\n", entry.file, failure.why.c_str());
            std::fflush(stdout);
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
