#pragma once
// End-to-end helpers for tests that drive the real programs under Wine:
// start a program, find its windows and message boxes, press buttons and keys,
// read controls and registry values. Every wait polls a condition with a timeout.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {

// Long enough for a machine busy with other work; a condition that holds returns at once.
const DWORD kDefaultTimeoutMs = 30000;

// The game settings key under HKEY_LOCAL_MACHINE, where both tools keep their values.
const wchar_t kGameSettingsKey[] = L"SOFTWARE\\Wendaloo\\MORLAN\\VeldrakeTestClient";

// Polls `condition` every few milliseconds until it holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = kDefaultTimeoutMs);

// A Windows path for a path of the build machine ("/a/b" becomes "Z:\a\b").
std::wstring FromHostPath(const std::string& hostPath);
std::wstring Widen(const std::string& text);
std::string Narrow(const std::wstring& text);

// A fresh folder under the temporary folder, removed with everything in it at the end.
class TempFolder
{
public:
    explicit TempFolder(const std::wstring& subPath = L"");
    // A folder at a path fixed by the test (e.g. "C:\\Some Dir"), for results that name it.
    TempFolder(const std::wstring& subPath, const std::wstring& fixedRoot);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& Path() const { return m_path; }
    // Path() + "\" + relative.
    std::wstring operator/(const std::wstring& relative) const;
    // Copies a file into the folder (creating sub-folders of `relative`); false on failure.
    bool Copy(const std::wstring& source, const std::wstring& relative) const;

private:
    std::wstring m_root;
    std::wstring m_path;
};

bool FileExists(const std::wstring& path);
bool ReadFileText(const std::wstring& path, std::string* text);
bool WriteFileText(const std::wstring& path, const std::string& text);

struct LaunchOptions
{
    std::wstring args;          // command-line arguments after the quoted program path
    std::wstring workDir;       // empty: the program's folder
    // e.g. L"dinput8=n,b": Wine DLL overrides for the program's file name, set in Wine's
    // per-program settings while the Process object lives.
    std::wstring dllOverrides;
    // When set, the program's standard output goes to this file, created anew.
    std::wstring stdoutFile;
};

// A started program. The destructor ends it when it is still running.
// Every program started here, and every program it starts in turn, runs in one job of the
// test process that ends them all when the test process ends, also when it is killed
// before its fixture could clean up: a leftover never meets the next test.
class Process
{
public:
    Process() = default;
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool Start(const std::wstring& program, const LaunchOptions& options = LaunchOptions());
    DWORD Id() const { return m_info.dwProcessId; }
    bool IsRunning() const;
    // Waits for the end; true with the exit code when it ended in time.
    bool WaitExit(DWORD timeoutMs, DWORD* exitCode = nullptr);
    // Waits for the end like WaitExit, watching meanwhile for visible top-level windows
    // of the process; `shown` gets every one seen while it ran.
    bool WaitExitWatchingWindows(DWORD timeoutMs, std::vector<HWND>* shown, DWORD* exitCode = nullptr);
    void Kill();

private:
    PROCESS_INFORMATION m_info = {};
    std::wstring m_overrideKey;
};

// Ends every program started so far (with what they started) and waits until all are
// gone; false when some are still there after the time given. Fixtures call it in their
// teardown, whatever the outcome of the test.
bool EndStartedProcesses(DWORD timeoutMs = kDefaultTimeoutMs);

// Top-level windows of a process (any process when pid is 0), the visible ones unless
// `hiddenToo`.
std::vector<HWND> TopWindows(DWORD pid = 0, bool hiddenToo = false);
// Waits for a visible top-level window; className or title may be null to match any.
HWND WaitWindow(const wchar_t* className, const wchar_t* title, DWORD pid = 0,
                DWORD timeoutMs = kDefaultTimeoutMs);
bool WaitWindowGone(HWND hWnd, DWORD timeoutMs = kDefaultTimeoutMs);

// Message boxes: a dialog of the process with the message box's text control.
HWND FindMessageBox(DWORD pid);
HWND WaitMessageBox(DWORD pid, DWORD timeoutMs = kDefaultTimeoutMs);
// A message box of the process that exists, shown or still about to be shown.
bool MessageBoxCreated(DWORD pid);
std::wstring MessageBoxText(HWND hBox);
// Which of IDOK, IDCANCEL, IDYES, IDNO ... the box offers.
std::vector<int> MessageBoxButtons(HWND hBox);
// The box's icon as its MB_ICON... flag (MB_ICONWARNING, MB_ICONINFORMATION,
// MB_ICONQUESTION, MB_ICONERROR), 0 without one. The icon is another process's, so it is
// told by its pixels on the screen: the system icon that looks most like it. Waits until
// the icon has been painted; -1 when it never was.
int MessageBoxIcon(HWND hBox, DWORD timeoutMs = kDefaultTimeoutMs);

// The pixels (0x00RRGGBB, rows top down) of a rectangle of the screen, as it shows now.
std::vector<DWORD> ScreenPixels(const RECT& screen);

std::wstring WindowText(HWND hWnd);
std::wstring ClassName(HWND hWnd);
std::wstring ControlText(HWND hDlg, int id);
int ComboSelection(HWND hDlg, int id);
int ComboCount(HWND hDlg, int id);
std::wstring ComboItemText(HWND hDlg, int id, int index);
int CheckState(HWND hDlg, int id);
bool IsControlEnabled(HWND hDlg, int id);

// Waits until the message loop of the button's thread has taken every message posted to
// that thread before this call: posts a marker behind them, the button's pushed look (a
// look only, given back right after), and waits until the button shows it. A message
// loop of a message box takes it too.
bool WaitPostedTaken(HWND hButton);

// Presses a button of a dialog as a click would (the dialog gets BN_CLICKED).
void PressButton(HWND hDlg, int id);
// Clicks a window at client coordinates with the left mouse button.
void Click(HWND hWnd, int x, int y);
// The window that has the keyboard focus in the thread of hWnd.
HWND FocusOf(HWND hWnd);
// A key press (down and up) to the window with the focus in hWnd's thread.
void PressKey(HWND hWnd, UINT vk);
void CloseWindow(HWND hWnd);  // WM_SYSCOMMAND SC_CLOSE, as the close box

// Registry (the default view of this process).
bool ReadRegString(HKEY root, const std::wstring& path, const std::wstring& name, std::string* value);
bool ReadRegDword(HKEY root, const std::wstring& path, const std::wstring& name, DWORD* value);
bool WriteRegString(HKEY root, const std::wstring& path, const std::wstring& name, const std::string& value);
bool WriteRegDword(HKEY root, const std::wstring& path, const std::wstring& name, DWORD value);
bool WriteRegValue(HKEY root, const std::wstring& path, const std::wstring& name, DWORD type,
                   const void* data, DWORD size);
bool RegValueExists(HKEY root, const std::wstring& path, const std::wstring& name);
void DeleteRegTree(HKEY root, const std::wstring& path);
// Gives a key a DACL in SDDL form (e.g. "D:P(A;;KR;;;WD)": read access only for everyone);
// the owner may always do so, whatever the DACL says.
bool SetRegKeyAccess(HKEY root, const std::wstring& path, const wchar_t* sddl);

// A top-level window of this test process with the given class and title, as another
// program would show it (e.g. the platform's window that makes a tool close).
class FakeWindow
{
public:
    FakeWindow(const wchar_t* className, const wchar_t* title);
    ~FakeWindow();
    HWND Handle() const { return m_hWnd; }

private:
    std::wstring m_class;
    HWND m_hWnd = nullptr;
};

} // namespace e2e
