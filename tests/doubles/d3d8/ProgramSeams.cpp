// Seams in the program under test, set up as it loads this DLL. The double points three of
// the program's own imports from user32 at functions of its own; the program itself is
// unchanged.
//
// - GetSystemMetrics: Wine is no Media Center PC, so SM_MEDIACENTER is always 0 there.
//   When the script's mediaCenterMetric is set at load, that metric is answered from the
//   script and every other one is passed on.
// - FindWindowA: counted in the script's watchProbes and passed on, so that a test can
//   count the ticks of the program's window watch instead of the clock.
// - PeekMessageA: counted in the script's waitPasses and passed on; the program calls it
//   once a pass of its wait while the gamepad tool runs.
#include <windows.h>

#include <string.h>

#include "D3DScript.h"

namespace {

typedef int(WINAPI* GetSystemMetricsFn)(int);
typedef HWND(WINAPI* FindWindowAFn)(LPCSTR, LPCSTR);
typedef BOOL(WINAPI* PeekMessageAFn)(LPMSG, HWND, UINT, UINT, UINT);
GetSystemMetricsFn g_pRealGetSystemMetrics = NULL;
FindWindowAFn g_pRealFindWindowA = NULL;
PeekMessageAFn g_pRealPeekMessageA = NULL;

// The script, mapped for as long as the program runs; NULL without a script.
D3DScript* g_pScript = NULL;

int WINAPI ScriptedGetSystemMetrics(int index)
{
    if (index == SM_MEDIACENTER)
        return static_cast<int>(g_pScript->mediaCenterMetric);
    return g_pRealGetSystemMetrics(index);
}

HWND WINAPI CountedFindWindowA(LPCSTR className, LPCSTR title)
{
    InterlockedIncrement(reinterpret_cast<volatile LONG*>(&g_pScript->watchProbes));
    return g_pRealFindWindowA(className, title);
}

BOOL WINAPI CountedPeekMessageA(LPMSG pMsg, HWND hWnd, UINT first, UINT last, UINT remove)
{
    InterlockedIncrement(reinterpret_cast<volatile LONG*>(&g_pScript->waitPasses));
    return g_pRealPeekMessageA(pMsg, hWnd, first, last, remove);
}

// The import address slot of user32's function `name` in module, or NULL.
ULONG_PTR* FindImportSlot(HMODULE module, const char* name)
{
    BYTE* base = reinterpret_cast<BYTE*>(module);
    IMAGE_DOS_HEADER* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    IMAGE_NT_HEADERS* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (dir.VirtualAddress == 0)
        return NULL;
    for (IMAGE_IMPORT_DESCRIPTOR* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
         imp->Name != 0; ++imp) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + imp->Name), "user32.dll") != 0)
            continue;
        DWORD namesRva = imp->OriginalFirstThunk != 0 ? imp->OriginalFirstThunk : imp->FirstThunk;
        IMAGE_THUNK_DATA* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + namesRva);
        IMAGE_THUNK_DATA* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                continue;
            IMAGE_IMPORT_BY_NAME* byName =
                reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (strcmp(reinterpret_cast<const char*>(byName->Name), name) == 0)
                return reinterpret_cast<ULONG_PTR*>(&slots->u1.Function);
        }
    }
    return NULL;
}

// Points the program's import `name` at `replacement`; the real function's address goes
// to *pReal. Nothing changes when the program does not import it.
template <typename Fn>
void PatchImport(const char* name, Fn replacement, Fn* pReal)
{
    ULONG_PTR* slot = FindImportSlot(GetModuleHandleA(NULL), name);
    if (slot == NULL)
        return;
    DWORD oldProtect;
    if (!VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &oldProtect))
        return;
    *pReal = reinterpret_cast<Fn>(*slot);
    *slot = reinterpret_cast<ULONG_PTR>(replacement);
    VirtualProtect(slot, sizeof(*slot), oldProtect, &oldProtect);
}

void SetUpSeams()
{
    HANDLE hMapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, VDK_D3D_SCRIPT_NAME);
    if (hMapping == NULL)
        return;
    // The view keeps the block alive; the mapping's handle is not needed for that.
    g_pScript = static_cast<D3DScript*>(MapViewOfFile(hMapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(D3DScript)));
    CloseHandle(hMapping);
    if (g_pScript == NULL)
        return;
    if (g_pScript->mediaCenterMetric != 0)
        PatchImport("GetSystemMetrics", &ScriptedGetSystemMetrics, &g_pRealGetSystemMetrics);
    PatchImport("FindWindowA", &CountedFindWindowA, &g_pRealFindWindowA);
    PatchImport("PeekMessageA", &CountedPeekMessageA, &g_pRealPeekMessageA);
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        SetUpSeams();
    return TRUE;
}
