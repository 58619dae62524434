/*
 * Implements the end-to-end helpers: polling waits, text and path conversion, temporary folders,
 * launching programs, finding and reading windows and message boxes, posting input, registry
 * access and a window of the test's own. WaitFor is the loop every wait goes through, and it pumps
 * this thread's messages so a FakeWindow keeps answering. Each started program is created
 * suspended, put into one kill-on-close job shared by the whole test process, then resumed; its
 * Wine DLL overrides are written to a per-program key that the Process destructor deletes. A
 * message box's icon is told by comparing screen pixels with system icons drawn on the same
 * background.
 */
#include "e2e.h"

#include <shellapi.h>
#include <shlwapi.h>
#include <sddl.h>

#include <algorithm>
#include <cstdlib>

namespace e2e {

// The condition is tested before the clock, so one that already holds returns at once. The
// unsigned difference stays right across the GetTickCount wrap: start 0xFFFFFFF0 and now 0x10 give
// 0x20, i.e. 32 ms.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition())
            return true;
        if (GetTickCount() - start >= timeoutMs)
            return false;
        // Keep this thread's own windows (FakeWindow) answering while we wait.
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    }
}

std::wstring Widen(const std::string& text)
{
    if (text.empty())
        return std::wstring();
    // The first call, with no buffer, returns the length in wide characters; the second fills a
    // string of exactly that length.
    int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], n);
    return out;
}

std::string Narrow(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                nullptr, nullptr);
    std::string out(n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), &out[0], n, nullptr,
                        nullptr);
    return out;
}

std::wstring FromHostPath(const std::string& hostPath)
{
    // Only the slashes are swapped and the drive prefixed, so a relative "a/b" would become
    // "Z:a\b".
    std::wstring path = Widen(hostPath);
    for (auto& c : path)
        if (c == L'/')
            c = L'\\';
    return L"Z:" + path;
}

// ---- files -------------------------------------------------------------------------------

static void RemoveTree(const std::wstring& path)
{
    // SHFileOperation wants a double-terminated list.
    std::wstring from = path + L'\0';
    // Errors and confirmations are silenced, so a tree that is already gone just fails quietly
    // without a dialog blocking the test.
    SHFILEOPSTRUCTW op = {};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationW(&op);
}

static void MakeFolders(const std::wstring& path)
{
    // Index 3 skips a drive root such as "C:\". Each prefix that ends before a backslash, then the
    // whole path, is created. For "C:\a\b" that is "C:\a", then "C:\a\b". Failures for folders
    // that already exist are ignored.
    for (size_t i = 3; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == L'\\')
            CreateDirectoryW(path.substr(0, i).c_str(), nullptr);
    }
}

TempFolder::TempFolder(const std::wstring& subPath)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    static LONG counter = 0;
    wchar_t name[64];
    // The process id keeps names apart between test processes and the counter keeps them apart
    // within one, e.g. "vdk-e2e-1234-1", then "-2".
    wsprintfW(name, L"vdk-e2e-%lu-%ld", GetCurrentProcessId(), InterlockedIncrement(&counter));
    m_root = std::wstring(temp) + name;
    // The destructor removes m_root, so with a subPath the whole root goes, not only m_path.
    m_path = subPath.empty() ? m_root : m_root + L"\\" + subPath;
    MakeFolders(m_path);
}

TempFolder::TempFolder(const std::wstring& subPath, const std::wstring& fixedRoot) : m_root(fixedRoot)
{
    RemoveTree(m_root);  // left behind by an earlier run that was cut short
    m_path = subPath.empty() ? m_root : m_root + L"\\" + subPath;
    MakeFolders(m_path);
}

TempFolder::~TempFolder()
{
    // A fixed root is removed too, so a folder named by the test does not outlive it.
    RemoveTree(m_root);
}

std::wstring TempFolder::operator/(const std::wstring& relative) const
{
    return m_path + L"\\" + relative;
}

bool TempFolder::Copy(const std::wstring& source, const std::wstring& relative) const
{
    std::wstring target = *this / relative;
    // The separator added by operator/ is always found, so the parent is at least Path().
    MakeFolders(target.substr(0, target.find_last_of(L'\\')));
    return CopyFileW(source.c_str(), target.c_str(), FALSE) != FALSE;
}

bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool ReadFileText(const std::wstring& path, std::string* text)
{
    // Sharing read and write lets a file be read that the program still holds open for writing.
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    // Cleared only once the open succeeds, so on failure the caller's string is left as it was.
    text->clear();
    char buf[4096];
    DWORD got = 0;
    // Reads 4 KB at a time until ReadFile fails or reports zero bytes at end of file.
    while (ReadFile(h, buf, sizeof buf, &got, nullptr) && got > 0)
        text->append(buf, got);
    CloseHandle(h);
    return true;
}

bool WriteFileText(const std::wstring& path, const std::string& text)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    DWORD put = 0;
    BOOL ok = WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &put, nullptr);
    CloseHandle(h);
    // Success needs every byte written by the single call.
    return ok && put == text.size();
}

// ---- processes ---------------------------------------------------------------------------

static const wchar_t kAppDefaults[] = L"Software\\Wine\\AppDefaults\\";

// Wine takes a program's DLL overrides from its per-program settings; a WINEDLLOVERRIDES
// in the child's environment block is not honoured. "dinput8=n,b;d3d8=n,b" becomes
// values of HKCU\Software\Wine\AppDefaults\<program file name>\DllOverrides.
static std::wstring SetAppOverrides(const std::wstring& program, const std::wstring& overrides)
{
    // The file name after the last backslash; with no backslash, npos + 1 is 0 and the whole
    // string is taken. "C:\t\game.exe" gives "Software\Wine\AppDefaults\game.exe".
    std::wstring key = kAppDefaults + program.substr(program.find_last_of(L'\\') + 1);
    size_t pos = 0;
    // Splits at ';'; "dinput8=n,b;d3d8=n,b" writes dinput8 = "n,b" and d3d8 = "n,b". An entry
    // without '=', such as the empty one between ";;", writes nothing.
    while (pos < overrides.size()) {
        size_t end = overrides.find(L';', pos);
        if (end == std::wstring::npos)
            end = overrides.size();
        std::wstring entry = overrides.substr(pos, end - pos);
        size_t eq = entry.find(L'=');
        if (eq != std::wstring::npos)
            WriteRegString(HKEY_CURRENT_USER, key + L"\\DllOverrides", entry.substr(0, eq),
                           Narrow(entry.substr(eq + 1)));
        pos = end + 1;
    }
    // The program's key itself is returned, so the destructor's DeleteRegTree removes all of it,
    // DllOverrides included.
    return key;
}

// The job of the test process's programs. Closed with the last handle, which the system
// closes when the test process ends in whatever way, it ends every program in it.
static HANDLE StartedJob()
{
    // Created once, on first use; the handle is never closed here, so the job lasts until the test
    // process ends. When creation fails it is null and programs run outside any job.
    static HANDLE hJob = [] {
        HANDLE h = CreateJobObjectW(nullptr, nullptr);
        if (h) {
            JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
            limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
            SetInformationJobObject(h, JobObjectExtendedLimitInformation, &limits, sizeof limits);
        }
        return h;
    }();
    return hJob;
}

bool EndStartedProcesses(DWORD timeoutMs)
{
    HANDLE hJob = StartedJob();
    if (!hJob)
        return true;
    // Ends every process in the job with exit code 255, then polls until the job counts none; a
    // failed query counts as not done yet.
    TerminateJobObject(hJob, 255);
    return WaitFor(
        [&] {
            JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info = {};
            return QueryInformationJobObject(hJob, JobObjectBasicAccountingInformation, &info, sizeof info,
                                             nullptr) &&
                   info.ActiveProcesses == 0;
        },
        timeoutMs);
}

Process::~Process()
{
    // Kill first, then drop the override key written by Start.
    Kill();
    if (!m_overrideKey.empty())
        DeleteRegTree(HKEY_CURRENT_USER, m_overrideKey);
}

bool Process::Start(const std::wstring& program, const LaunchOptions& options)
{
    // The quotes keep a program path with spaces as one argument; the string is passed as a
    // writable buffer because CreateProcessW may change it.
    std::wstring cmd = L"\"" + program + L"\"";
    if (!options.args.empty())
        cmd += L" " + options.args;
    std::wstring dir = options.workDir;
    if (dir.empty())
        dir = program.substr(0, program.find_last_of(L'\\'));
    if (!options.dllOverrides.empty())
        m_overrideKey = SetAppOverrides(program, options.dllOverrides);

    STARTUPINFOW si = {};
    si.cb = sizeof si;
    HANDLE hOutput = nullptr;
    if (!options.stdoutFile.empty()) {
        // Inheritable, and handles are inherited only when such a file is given, so the child gets
        // its own copy of this handle.
        SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
        hOutput = CreateFileW(options.stdoutFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                              CREATE_ALWAYS, 0, nullptr);
        if (hOutput == INVALID_HANDLE_VALUE)
            return false;
        si.dwFlags |= STARTF_USESTDHANDLES;
        si.hStdOutput = hOutput;
        si.hStdError = hOutput;
    }
    // Under load Wine now and then refuses to start a program that was copied a moment
    // ago; a few more tries tell that apart from a program that cannot start at all.
    bool started = false;
    // Up to five tries 200 ms apart, about one second of waiting before giving up.
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        started = CreateProcessW(program.c_str(), &cmd[0], nullptr, nullptr, hOutput != nullptr,
                                 CREATE_SUSPENDED, nullptr, dir.c_str(), &si, &m_info) != FALSE;
        if (!started)
            Sleep(200);
    }
    // The child holds its inherited copy, so this process's copy is closed, on failure as well.
    if (hOutput)
        CloseHandle(hOutput);
    if (!started)
        return false;
    // Into the job before its first instruction, so that what it starts is in it too.
    AssignProcessToJobObject(StartedJob(), m_info.hProcess);
    // Only now does the program run its first instruction.
    ResumeThread(m_info.hThread);
    return true;
}

bool Process::IsRunning() const
{
    // A null handle means never started or already killed; a zero wait tests the state without
    // blocking.
    return m_info.hProcess && WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT;
}

bool Process::WaitExit(DWORD timeoutMs, DWORD* exitCode)
{
    if (!m_info.hProcess)
        return false;
    bool ended = WaitFor([&] { return !IsRunning(); }, timeoutMs);
    if (ended && exitCode)
        GetExitCodeProcess(m_info.hProcess, exitCode);
    return ended;
}

// `shown` must not be null. Running is read before the windows are collected, so the poll that
// sees the end still records windows; a window is added only once.
bool Process::WaitExitWatchingWindows(DWORD timeoutMs, std::vector<HWND>* shown, DWORD* exitCode)
{
    if (!m_info.hProcess)
        return false;
    bool ended = WaitFor(
        [&] {
            bool running = IsRunning();
            for (HWND hWnd : TopWindows(m_info.dwProcessId))
                if (std::find(shown->begin(), shown->end(), hWnd) == shown->end())
                    shown->push_back(hWnd);
            return !running;
        },
        timeoutMs);
    if (ended && exitCode)
        GetExitCodeProcess(m_info.hProcess, exitCode);
    return ended;
}

void Process::Kill()
{
    if (!m_info.hProcess)
        return;
    if (IsRunning()) {
        TerminateProcess(m_info.hProcess, 255);
        // Waits for the termination to finish before the handles are closed.
        WaitForSingleObject(m_info.hProcess, kDefaultTimeoutMs);
    }
    CloseHandle(m_info.hProcess);
    CloseHandle(m_info.hThread);
    // Reset so later calls and the destructor find nothing to do.
    m_info = PROCESS_INFORMATION();
}

// ---- windows -----------------------------------------------------------------------------

std::vector<HWND> TopWindows(DWORD pid, bool hiddenToo)
{
    // The captureless lambda becomes the callback function; the search state travels through
    // LPARAM, and returning TRUE keeps the enumeration going.
    struct Search { DWORD pid; bool hiddenToo; std::vector<HWND> found; } search{pid, hiddenToo, {}};
    EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lParam);
            DWORD owner = 0;
            GetWindowThreadProcessId(hWnd, &owner);
            if ((s->pid == 0 || owner == s->pid) && (s->hiddenToo || IsWindowVisible(hWnd)))
                s->found.push_back(hWnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring WindowText(HWND hWnd)
{
    wchar_t text[1024] = L"";
    // A hung window yields the empty prefilled text after at most 5 s instead of blocking the
    // test.
    SendMessageTimeoutW(hWnd, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        5000, nullptr);
    return text;
}

std::wstring ClassName(HWND hWnd)
{
    wchar_t name[256] = L"";
    GetClassNameW(hWnd, name, 256);
    return name;
}

HWND WaitWindow(const wchar_t* className, const wchar_t* title, DWORD pid, DWORD timeoutMs)
{
    HWND found = nullptr;
    WaitFor(
        [&] {
            for (HWND h : TopWindows(pid)) {
                // The first match in enumeration order wins; a null className or title matches
                // anything.
                if ((!className || ClassName(h) == className) && (!title || WindowText(h) == title)) {
                    found = h;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

bool WaitWindowGone(HWND hWnd, DWORD timeoutMs)
{
    // A window counts as gone when destroyed or merely hidden.
    return WaitFor([&] { return !IsWindow(hWnd) || !IsWindowVisible(hWnd); }, timeoutMs);
}

// The static controls of Wine's message box: its text and its icon. A dialog's own
// labels share the text's id (IDC_STATIC), so both are looked for.
static const int kMessageBoxTextId = 0xFFFF;
static const int kMessageBoxIconId = 1088;

static bool IsMessageBox(HWND h)
{
    // "#32770" is the dialog class; both controls are required so that a dialog with only
    // IDC_STATIC labels does not count.
    return ClassName(h) == L"#32770" && GetDlgItem(h, kMessageBoxTextId) && GetDlgItem(h, kMessageBoxIconId);
}

HWND FindMessageBox(DWORD pid)
{
    for (HWND h : TopWindows(pid)) {
        if (IsMessageBox(h))
            return h;
    }
    return nullptr;
}

bool MessageBoxCreated(DWORD pid)
{
    // Hidden windows are included, so a box created but not yet shown is found.
    const std::vector<HWND> all = TopWindows(pid, true);
    return std::any_of(all.begin(), all.end(), IsMessageBox);
}

HWND WaitMessageBox(DWORD pid, DWORD timeoutMs)
{
    HWND found = nullptr;
    WaitFor([&] { return (found = FindMessageBox(pid)) != nullptr; }, timeoutMs);
    return found;
}

std::wstring MessageBoxText(HWND hBox)
{
    return WindowText(GetDlgItem(hBox, kMessageBoxTextId));
}

std::vector<int> MessageBoxButtons(HWND hBox)
{
    std::vector<int> ids;
    // The order is that of this list, not of the buttons on the box; hidden buttons are left out.
    for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO}) {
        HWND h = GetDlgItem(hBox, id);
        if (h && IsWindowVisible(h))
            ids.push_back(id);
    }
    return ids;
}

namespace {

// The pixels (0x00RRGGBB, rows top down) of a width x height picture that `draw` paints
// into a memory device context.
template <typename Draw>
std::vector<DWORD> PixelsDrawnBy(int width, int height, Draw draw)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = width;
    // A negative height makes the rows run top down.
    bmi.bmiHeader.biHeight = -height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HDC hMem = CreateCompatibleDC(nullptr);
    HBITMAP hBitmap = CreateDIBSection(hMem, &bmi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HGDIOBJ hOld = SelectObject(hMem, hBitmap);
    draw(hMem);
    // Queued GDI drawing must land in the bits before they are read.
    GdiFlush();
    const DWORD* pFirst = static_cast<const DWORD*>(pBits);
    std::vector<DWORD> pixels(pFirst, pFirst + static_cast<size_t>(width) * static_cast<size_t>(height));
    SelectObject(hMem, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hMem);
    for (DWORD& pixel : pixels)
        pixel &= 0xFFFFFF;
    return pixels;
}

const int kIconSize = 32;

// An icon drawn on `background`, as a message box's 32 x 32 icon control would show it.
std::vector<DWORD> IconPixels(HICON hIcon, COLORREF background)
{
    return PixelsDrawnBy(kIconSize, kIconSize, [&](HDC hMem) {
        RECT all = {0, 0, kIconSize, kIconSize};
        HBRUSH hBrush = CreateSolidBrush(background);
        FillRect(hMem, &all, hBrush);
        DeleteObject(hBrush);
        // DrawIconEx applies the icon's mask, so its transparent parts show the filled background,
        // as on the box.
        DrawIconEx(hMem, 0, 0, hIcon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    });
}

} // namespace

std::vector<DWORD> ScreenPixels(const RECT& screen)
{
    const int width = screen.right - screen.left;
    const int height = screen.bottom - screen.top;
    // An empty or inverted rectangle gives no pixels.
    if (width <= 0 || height <= 0)
        return {};
    return PixelsDrawnBy(width, height, [&](HDC hMem) {
        HDC hScreen = GetDC(nullptr);
        // Copies what the screen shows there now, including any window lying over it.
        BitBlt(hMem, 0, 0, width, height, hScreen, screen.left, screen.top, SRCCOPY);
        ReleaseDC(nullptr, hScreen);
    });
}

namespace {

// Sums absolute differences of the three colour bytes; `b` must be at least as long as `a`.
// 0x102030 against 0x112030 gives 1.
long long PixelDistance(const std::vector<DWORD>& a, const std::vector<DWORD>& b)
{
    long long sum = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 24; shift += 8)
            sum += std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
    return sum;
}

} // namespace

int MessageBoxIcon(HWND hBox, DWORD timeoutMs)
{
    HWND hIconStatic = GetDlgItem(hBox, kMessageBoxIconId);
    // No icon control, a hidden one or one holding no icon gives 0 without waiting.
    if (hIconStatic == nullptr || !IsWindowVisible(hIconStatic) ||
        SendMessageW(hIconStatic, STM_GETICON, 0, 0) == 0)
        return 0;
    const struct
    {
        int flag;
        int id;
    } kIcons[] = {{MB_ICONWARNING, 32515}, {MB_ICONINFORMATION, 32516},  // IDI_WARNING, IDI_INFORMATION
                  {MB_ICONQUESTION, 32514}, {MB_ICONERROR, 32513}};      // IDI_QUESTION, IDI_ERROR
    // Stays -1 when no capture within the timeout ever shows a painted icon.
    int found = -1;
    WaitFor(
        [&] {
            // Brought to the front so the capture shows the box rather than a window over it.
            SetForegroundWindow(hBox);
            RECT rect;
            GetWindowRect(hIconStatic, &rect);
            // Only the top-left 32 x 32 of the control is captured, the size of the reference
            // icons.
            std::vector<DWORD> shown = ScreenPixels({rect.left, rect.top, rect.left + kIconSize, rect.top + kIconSize});
            // The corner is the box's background, which the icon leaves uncovered.
            DWORD corner = shown[0];
            if (std::count(shown.begin(), shown.end(), corner) == static_cast<long>(shown.size()))
                return false;  // not painted yet
            // The corner's 0x00RRGGBB, e.g. 0x00F0F0F0, becomes RGB(240, 240, 240), so the
            // references are drawn on the same colour.
            COLORREF background = RGB((corner >> 16) & 0xFF, (corner >> 8) & 0xFF, corner & 0xFF);
            long long best = -1;
            for (const auto& icon : kIcons) {
                long long distance =
                    PixelDistance(shown, IconPixels(LoadIconW(nullptr, MAKEINTRESOURCEW(icon.id)), background));
                // The smallest distance wins; on a tie the earlier entry of the list keeps it.
                if (best < 0 || distance < best) {
                    best = distance;
                    found = icon.flag;
                }
            }
            // The first capture that is not uniform decides; it is not taken again.
            return true;
        },
        timeoutMs);
    return found;
}

std::wstring ControlText(HWND hDlg, int id)
{
    return WindowText(GetDlgItem(hDlg, id));
}

int ComboSelection(HWND hDlg, int id)
{
    // CB_ERR (-1) when nothing is selected.
    return static_cast<int>(SendDlgItemMessageW(hDlg, id, CB_GETCURSEL, 0, 0));
}

int ComboCount(HWND hDlg, int id)
{
    return static_cast<int>(SendDlgItemMessageW(hDlg, id, CB_GETCOUNT, 0, 0));
}

std::wstring ComboItemText(HWND hDlg, int id, int index)
{
    wchar_t text[512] = L"";
    LRESULT n = SendDlgItemMessageW(hDlg, id, CB_GETLBTEXTLEN, index, 0);
    // The length excludes the terminator, so up to 511 characters fit the buffer; longer items and
    // bad indexes give an empty string.
    if (n == CB_ERR || n >= 512)
        return std::wstring();
    SendDlgItemMessageW(hDlg, id, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

int CheckState(HWND hDlg, int id)
{
    // BST_UNCHECKED 0, BST_CHECKED 1, BST_INDETERMINATE 2.
    return static_cast<int>(SendDlgItemMessageW(hDlg, id, BM_GETCHECK, 0, 0));
}

bool IsControlEnabled(HWND hDlg, int id)
{
    return IsWindowEnabled(GetDlgItem(hDlg, id)) != FALSE;
}

bool WaitPostedTaken(HWND hButton)
{
    // Posted, so it queues behind the messages posted earlier; the pushed look appears only once
    // the loop has dispatched it.
    if (!PostMessageW(hButton, BM_SETSTATE, TRUE, 0))
        return false;
    bool taken = WaitFor([&] {
        DWORD_PTR state = 0;
        // A sent message is answered when the button's thread takes messages; one that goes
        // unanswered for 1 s counts as not yet.
        return SendMessageTimeoutW(hButton, BM_GETSTATE, 0, 0, SMTO_NORMAL, 1000, &state) &&
               (state & BST_PUSHED) != 0;
    });
    // The look is given back whether or not the wait succeeded.
    PostMessageW(hButton, BM_SETSTATE, FALSE, 0);
    return taken;
}

void PressButton(HWND hDlg, int id)
{
    // The lParam is the button's handle, as a real click sends; posting leaves this thread free of
    // the dialog's handling.
    PostMessageW(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(hDlg, id)));
}

void Click(HWND hWnd, int x, int y)
{
    // Client coordinates packed as two 16-bit halves; no mouse move precedes the posted press and
    // release.
    LPARAM pos = MAKELPARAM(x, y);
    PostMessageW(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, pos);
    PostMessageW(hWnd, WM_LBUTTONUP, 0, pos);
}

HWND FocusOf(HWND hWnd)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    // Null when the thread's information cannot be read; hwndFocus may itself be null when nothing
    // has focus.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(hWnd, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

void PressKey(HWND hWnd, UINT vk)
{
    HWND target = FocusOf(hWnd);
    if (!target)
        target = hWnd;
    // Mode 0 maps the virtual key to its scan code.
    UINT scan = MapVirtualKeyW(vk, 0);
    PostMessageW(target, WM_KEYDOWN, vk, 1 | (scan << 16));
    // Repeat count 1 and the scan code in bits 16-23; the release also sets bits 30 and 31,
    // previous state down and key going up.
    PostMessageW(target, WM_KEYUP, vk, 1 | (scan << 16) | 0xC0000000u);
}

void CloseWindow(HWND hWnd)
{
    // Posted, so it returns at once; the window may still refuse to close.
    PostMessageW(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// ---- registry ----------------------------------------------------------------------------

static bool QueryValue(HKEY root, const std::wstring& path, const std::wstring& name, DWORD* type,
                       std::vector<BYTE>* data)
{
    HKEY key;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    DWORD size = 0;
    // The first query only sizes the buffer; the second may report fewer bytes, so the vector is
    // trimmed to them.
    LONG rc = RegQueryValueExW(key, name.c_str(), nullptr, type, nullptr, &size);
    if (rc == ERROR_SUCCESS) {
        data->resize(size);
        rc = RegQueryValueExW(key, name.c_str(), nullptr, type, data->data(), &size);
        data->resize(size);
    }
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

bool ReadRegString(HKEY root, const std::wstring& path, const std::wstring& name, std::string* value)
{
    DWORD type = 0;
    std::vector<BYTE> data;
    if (!QueryValue(root, path, name, &type, &data) || type != REG_SZ)
        return false;
    // The byte count is cut to whole wide characters; trailing nulls, which a stored REG_SZ
    // usually carries, are removed.
    std::wstring wide(reinterpret_cast<const wchar_t*>(data.data()), data.size() / sizeof(wchar_t));
    while (!wide.empty() && wide.back() == L'\0')
        wide.pop_back();
    *value = Narrow(wide);
    return true;
}

bool ReadRegDword(HKEY root, const std::wstring& path, const std::wstring& name, DWORD* value)
{
    DWORD type = 0;
    std::vector<BYTE> data;
    // Only a REG_DWORD of exactly four bytes is accepted.
    if (!QueryValue(root, path, name, &type, &data) || type != REG_DWORD || data.size() != 4)
        return false;
    memcpy(value, data.data(), 4);
    return true;
}

bool RegValueExists(HKEY root, const std::wstring& path, const std::wstring& name)
{
    DWORD type = 0;
    std::vector<BYTE> data;
    return QueryValue(root, path, name, &type, &data);
}

bool WriteRegValue(HKEY root, const std::wstring& path, const std::wstring& name, DWORD type,
                   const void* data, DWORD size)
{
    HKEY key;
    // Creates the key, and any keys above it, when missing.
    if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    LONG rc = RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

bool WriteRegString(HKEY root, const std::wstring& path, const std::wstring& name, const std::string& value)
{
    std::wstring wide = Widen(value);
    // The size counts the terminating null in bytes: "ab" gives 3 * 2 = 6.
    return WriteRegValue(root, path, name, REG_SZ, wide.c_str(),
                         static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

bool WriteRegDword(HKEY root, const std::wstring& path, const std::wstring& name, DWORD value)
{
    return WriteRegValue(root, path, name, REG_DWORD, &value, sizeof value);
}

void DeleteRegTree(HKEY root, const std::wstring& path)
{
    // Removes the key with all its subkeys; a missing key is not reported.
    SHDeleteKeyW(root, path.c_str());
}

// ---- fake windows ------------------------------------------------------------------------

FakeWindow::FakeWindow(const wchar_t* className, const wchar_t* title) : m_class(className)
{
    WNDCLASSW wc = {};
    // DefWindowProcW gives the window default answers and no behaviour of its own.
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = m_class.c_str();
    RegisterClassW(&wc);
    // 10 x 10 and without WS_VISIBLE, so TopWindows lists it only with hiddenToo.
    m_hWnd = CreateWindowW(m_class.c_str(), title, WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                           wc.hInstance, nullptr);
}

FakeWindow::~FakeWindow()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
    // The class is unregistered after the window is destroyed, since it cannot go while a window
    // of it exists.
    UnregisterClassW(m_class.c_str(), GetModuleHandleW(nullptr));
}

bool SetRegKeyAccess(HKEY root, const std::wstring& path, const wchar_t* sddl)
{
    PSECURITY_DESCRIPTOR pSD = nullptr;
    // The descriptor is allocated by the system and freed with LocalFree below.
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &pSD, nullptr))
        return false;
    HKEY hKey;
    bool done = false;
    // WRITE_DAC is all the access needed, and only the DACL is replaced.
    if (RegOpenKeyExW(root, path.c_str(), 0, WRITE_DAC, &hKey) == ERROR_SUCCESS) {
        done = RegSetKeySecurity(hKey, DACL_SECURITY_INFORMATION, pSD) == ERROR_SUCCESS;
        RegCloseKey(hKey);
    }
    LocalFree(pSD);
    return done;
}

} // namespace e2e
