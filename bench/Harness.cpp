// Starts programs under Wine for bench/run.sh and reports what it measured:
//   start <runs> <tool.exe> <floor.exe> <joy|config>
//       start-to-visible-dialog of the tool and of its floor, runs alternating after one
//       unmeasured start of each; prints "<tool median ms> <floor median ms>".
//   hold <seconds> <tool.exe>
//       starts the tool, prints "visible" once its dialog shows, keeps it open for the
//       given time and ends it (run.sh reads the process's CPU time meanwhile).
//   watch <timeout seconds> <result file> <tool.exe>
//       starts the tool with VDK_BENCH_OUT set to the result file, waits for the file,
//       prints its content and ends the tool.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Started
{
    PROCESS_INFORMATION pi = {};
    LARGE_INTEGER t0 = {};
};

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return (to.QuadPart - from.QuadPart) * 1000.0 / f.QuadPart;
}

bool Start(const std::wstring& cmdline, const wchar_t* exe, Started* s)
{
    std::wstring folder(exe);
    folder.erase(folder.find_last_of(L"\\/") + 1);
    std::vector<wchar_t> line(cmdline.begin(), cmdline.end());
    line.push_back(0);
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    QueryPerformanceCounter(&s->t0);
    return CreateProcessW(exe, line.data(), NULL, NULL, FALSE, 0, NULL,
                          folder.empty() ? NULL : folder.c_str(), &si, &s->pi) != 0;
}

struct Search
{
    DWORD pid;
    bool found;
};

BOOL CALLBACK CheckWindow(HWND hWnd, LPARAM lParam)
{
    Search* search = reinterpret_cast<Search*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    wchar_t szClass[16];
    if (pid == search->pid && IsWindowVisible(hWnd) && GetClassNameW(hWnd, szClass, 16) > 0 &&
        lstrcmpW(szClass, L"#32770") == 0) {
        search->found = true;
        return FALSE;
    }
    return TRUE;
}

// Waits until the process shows a dialog; the milliseconds since its start, or -1.
double WaitVisible(const Started& s, DWORD timeoutMs = 60000)
{
    DWORD begin = GetTickCount();
    for (;;) {
        Search search = {s.pi.dwProcessId, false};
        EnumWindows(CheckWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            LARGE_INTEGER t1;
            QueryPerformanceCounter(&t1);
            return Milliseconds(s.t0, t1);
        }
        if (WaitForSingleObject(s.pi.hProcess, 2) == WAIT_OBJECT_0 || GetTickCount() - begin > timeoutMs)
            return -1;
    }
}

void End(Started* s)
{
    TerminateProcess(s->pi.hProcess, 0);
    WaitForSingleObject(s->pi.hProcess, 10000);
    CloseHandle(s->pi.hProcess);
    CloseHandle(s->pi.hThread);
    Sleep(300);  // let Wine settle before the next start
}

std::wstring Quoted(const wchar_t* s)
{
    return std::wstring(L"\"") + s + L"\"";
}

double RunOnce(const std::wstring& cmdline, const wchar_t* exe)
{
    Started s;
    if (!Start(cmdline, exe, &s))
        return -1;
    double ms = WaitVisible(s);
    End(&s);
    return ms;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n == 0 ? -1 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

int StartBench(int runs, const wchar_t* tool, const wchar_t* floor, const wchar_t* kind)
{
    std::wstring toolLine = Quoted(tool);
    std::wstring floorLine = Quoted(floor) + L" " + kind + L" " + Quoted(tool);
    RunOnce(toolLine, tool);
    RunOnce(floorLine, floor);
    std::vector<double> toolMs, floorMs;
    for (int i = 0; i < runs; ++i) {
        double a = RunOnce(toolLine, tool);
        double b = RunOnce(floorLine, floor);
        if (a < 0 || b < 0) {
            std::printf("failed\n");
            return 1;
        }
        toolMs.push_back(a);
        floorMs.push_back(b);
    }
    std::printf("%.1f %.1f\n", Median(toolMs), Median(floorMs));
    return 0;
}

int Hold(int seconds, const wchar_t* tool)
{
    Started s;
    if (!Start(Quoted(tool), tool, &s) || WaitVisible(s) < 0) {
        std::printf("failed\n");
        return 1;
    }
    std::printf("visible\n");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(seconds) * 1000);
    End(&s);
    return 0;
}

int Watch(int timeoutSeconds, const wchar_t* result, const wchar_t* tool)
{
    DeleteFileW(result);
    SetEnvironmentVariableW(L"VDK_BENCH_OUT", result);
    Started s;
    if (!Start(Quoted(tool), tool, &s)) {
        std::printf("failed\n");
        return 1;
    }
    int rc = 1;
    for (DWORD begin = GetTickCount(); GetTickCount() - begin < timeoutSeconds * 1000u; Sleep(100)) {
        FILE* f = _wfopen(result, L"r");
        if (f == NULL)
            continue;
        char text[64] = {};
        std::fgets(text, sizeof text, f);
        std::fclose(f);
        std::printf("%s", text);
        rc = 0;
        break;
    }
    if (rc != 0)
        std::printf("failed\n");
    End(&s);
    return rc;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc == 6 && lstrcmpW(argv[1], L"start") == 0)
        return StartBench(_wtoi(argv[2]), argv[3], argv[4], argv[5]);
    if (argc == 4 && lstrcmpW(argv[1], L"hold") == 0)
        return Hold(_wtoi(argv[2]), argv[3]);
    if (argc == 5 && lstrcmpW(argv[1], L"watch") == 0)
        return Watch(_wtoi(argv[2]), argv[3], argv[4]);
    std::fprintf(stderr, "usage: see the head of bench/Harness.cpp\n");
    return 2;
}
