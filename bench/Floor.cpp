// The floor of a tool's start: the tool's own main dialog template (102), loaded from the
// tool's file and run with the plain system dialog call, after the device work that the
// tool's start must do. Command line: "joy", "config" or "config-pages", then the tool's
// path.
//   joy:          DirectInput 8 created and the game controllers enumerated twice (force
//                 feedback first, then any), as the gamepad tool chooses its controller;
//   config:       one Direct3D 8 device on the template's hidden device window (1017), as
//                 the configuration tool's adapter probe makes it;
//   config-pages: as config, then the six page templates created into the tab control
//                 (1007) with the plain system call, the first shown and the others
//                 hidden, as the configuration tool must create them at its start. Not the
//                 floor of the goal: it tells how much of the tool's start the pages take.
#define DIRECTINPUT_VERSION 0x0800
#include <windows.h>
#include <commctrl.h>
#include <d3d8.h>
#include <dinput.h>
#include <shellapi.h>

namespace {
const int kMainDialog = 102;
const int kDeviceWindow = 1017;
const int kTabControl = 1007;
// The configuration tool's pages in tab order: Global, ScreenSize, TexturePerformance,
// 3DMap, Sound, Etc.
const int kPages[] = {130, 131, 132, 135, 136, 134};

enum Kind { kJoy, kConfig, kConfigPages };
HMODULE g_hTool = NULL;

IDirectInput8A* g_pDI = NULL;
IDirect3D8* g_pD3D = NULL;
IDirect3DDevice8* g_pDevice = NULL;

BOOL CALLBACK NextDevice(LPCDIDEVICEINSTANCEA, LPVOID) { return DIENUM_CONTINUE; }

// Each floor loads only its own device library, as each tool imports only its own.
template <typename TProc>
TProc Load(const wchar_t* pszDll, const char* pszProc)
{
    HMODULE hModule = LoadLibraryW(pszDll);
    return hModule != NULL ? reinterpret_cast<TProc>(reinterpret_cast<void*>(GetProcAddress(hModule, pszProc)))
                           : NULL;
}

void EnumerateControllers()
{
    typedef HRESULT(WINAPI * CreateProc)(HINSTANCE, DWORD, REFIID, LPVOID*, LPUNKNOWN);
    CreateProc pCreate = Load<CreateProc>(L"dinput8.dll", "DirectInput8Create");
    if (pCreate == NULL || FAILED(pCreate(GetModuleHandleW(NULL), 0x0800, IID_IDirectInput8A,
                                          reinterpret_cast<void**>(&g_pDI), NULL)))
        return;
    g_pDI->EnumDevices(DI8DEVCLASS_GAMECTRL, NextDevice, NULL, DIEDFL_ATTACHEDONLY | DIEDFL_FORCEFEEDBACK);
    g_pDI->EnumDevices(DI8DEVCLASS_GAMECTRL, NextDevice, NULL, DIEDFL_ATTACHEDONLY);
}

void CreateDevice(HWND hWnd)
{
    typedef IDirect3D8*(WINAPI * CreateProc)(UINT);
    CreateProc pCreate = Load<CreateProc>(L"d3d8.dll", "Direct3DCreate8");
    g_pD3D = pCreate != NULL ? pCreate(D3D_SDK_VERSION) : NULL;
    D3DDISPLAYMODE mode;
    if (g_pD3D == NULL || FAILED(g_pD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
        return;
    D3DPRESENT_PARAMETERS pp = {};
    pp.BackBufferWidth = 640;
    pp.BackBufferHeight = 480;
    pp.BackBufferFormat = mode.Format;
    pp.BackBufferCount = 1;
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    pp.hDeviceWindow = hWnd;
    pp.Windowed = TRUE;
    g_pD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, hWnd,
                         D3DCREATE_HARDWARE_VERTEXPROCESSING, &pp, &g_pDevice);
}

INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

void CreatePages(HWND hTab)
{
    for (size_t i = 0; i < sizeof kPages / sizeof kPages[0]; ++i) {
        HWND hPage = CreateDialogParamW(g_hTool, MAKEINTRESOURCEW(kPages[i]), hTab, PageProc, 0);
        if (hPage != NULL)
            ShowWindow(hPage, i == 0 ? SW_SHOW : SW_HIDE);
    }
}

INT_PTR CALLBACK FloorProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        if (lParam == kJoy) {
            EnumerateControllers();
        } else {
            CreateDevice(GetDlgItem(hDlg, kDeviceWindow));
            if (lParam == kConfigPages)
                CreatePages(GetDlgItem(hDlg, kTabControl));
        }
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(hDlg, 0);
        return TRUE;
    }
    return FALSE;
}
}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int)
{
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == NULL || argc < 3)
        return 2;
    INITCOMMONCONTROLSEX icc = {};
    icc.dwSize = sizeof icc;
    icc.dwICC = ICC_WIN95_CLASSES;
    InitCommonControlsEx(&icc);
    g_hTool = LoadLibraryExW(argv[2], NULL, LOAD_LIBRARY_AS_DATAFILE);
    if (g_hTool == NULL)
        return 3;
    Kind kind = lstrcmpW(argv[1], L"joy") == 0            ? kJoy
                : lstrcmpW(argv[1], L"config-pages") == 0 ? kConfigPages
                                                          : kConfig;
    DialogBoxParamW(g_hTool, MAKEINTRESOURCEW(kMainDialog), NULL, FloorProc, kind);
    if (g_pDevice != NULL)
        g_pDevice->Release();
    if (g_pD3D != NULL)
        g_pD3D->Release();
    if (g_pDI != NULL)
        g_pDI->Release();
    return 0;
}
