// The Media Center metric for the program under test. Wine is no Media Center PC, so
// GetSystemMetrics(SM_MEDIACENTER) is always 0 there. When the script's
// mediaCenterMetric is set as the program loads this DLL, the double points the
// program's own import of GetSystemMetrics at a function that answers that metric from
// the script and passes every other metric on. The program itself is unchanged.
#include <windows.h>

#include <string.h>

#include "D3DScript.h"

namespace {

typedef int(WINAPI* GetSystemMetricsFn)(int);
GetSystemMetricsFn g_pRealGetSystemMetrics = NULL;

// The script's field, read afresh; 0 without a script.
uint32_t ScriptedMediaCenterMetric()
{
    uint32_t value = 0;
    HANDLE hMapping = OpenFileMappingA(FILE_MAP_READ, FALSE, VDK_D3D_SCRIPT_NAME);
    if (hMapping == NULL)
        return 0;
    const D3DScript* pScript =
        static_cast<const D3DScript*>(MapViewOfFile(hMapping, FILE_MAP_READ, 0, 0, sizeof(D3DScript)));
    if (pScript != NULL) {
        value = pScript->mediaCenterMetric;
        UnmapViewOfFile(pScript);
    }
    CloseHandle(hMapping);
    return value;
}

int WINAPI ScriptedGetSystemMetrics(int index)
{
    if (index == SM_MEDIACENTER)
        return static_cast<int>(ScriptedMediaCenterMetric());
    return g_pRealGetSystemMetrics(index);
}

// The import address slot of user32's GetSystemMetrics in module, or NULL.
ULONG_PTR* FindImportSlot(HMODULE module)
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
            if (strcmp(reinterpret_cast<const char*>(byName->Name), "GetSystemMetrics") == 0)
                return reinterpret_cast<ULONG_PTR*>(&slots->u1.Function);
        }
    }
    return NULL;
}

void PatchProgramIfScripted()
{
    if (ScriptedMediaCenterMetric() == 0)
        return;
    ULONG_PTR* slot = FindImportSlot(GetModuleHandleA(NULL));
    if (slot == NULL)
        return;
    DWORD oldProtect;
    if (!VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &oldProtect))
        return;
    g_pRealGetSystemMetrics = reinterpret_cast<GetSystemMetricsFn>(*slot);
    *slot = reinterpret_cast<ULONG_PTR>(&ScriptedGetSystemMetrics);
    VirtualProtect(slot, sizeof(*slot), oldProtect, &oldProtect);
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        PatchProgramIfScripted();
    return TRUE;
}
