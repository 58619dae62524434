#pragma once
// Resource identifiers of VELDRAKE Config. Several control ids repeat across the page
// templates on purpose: each page is a dialog of its own, so ids only need to be unique
// within one template.

// Dialog templates
#define IDD_CONFIGABOUTBOX              100
#define IDD_CONFIG_DIALOG               102
#define IDD_PAGE_GLOBAL                 130
#define IDD_PAGE_SCREENSIZE             131
#define IDD_PAGE_TEXTUREPERFORMANCE     132
#define IDD_PAGE_ETC                    134
#define IDD_PAGE_3DMAP                  135
#define IDD_PAGE_SOUND                  136

// Icons and bitmaps
#define IDR_CONFIG                      128
#define IDB_CONFIG_BANNER               129

// System-menu command of the About box (low four bits stay free for the system)
#define IDM_CONFIGABOUTBOX              0x0010

// Strings
#define IDS_CONFIGABOUTBOX              101
#define IDS_TAB_GLOBAL                  102
#define IDS_TAB_SCREENSIZE              103
#define IDS_TAB_TEXTUREPERFORMANCE      104
#define IDS_TAB_3DMAP                   105
#define IDS_SETTINGS_SAVE_FAILED        106
#define IDS_SETTINGS_SAVED              107
#define IDS_DEFAULTS_RESTORED           108
#define IDS_ASK_RESTORE_DEFAULTS        109
#define IDS_ASK_SAVE_SETTINGS           110
#define IDS_ALREADY_RUNNING             111
#define IDS_TAB_SOUND                   112
#define IDS_SETTINGS_MAY_NOT_SAVE       113
#define IDS_TAB_ETC                     114
#define IDS_ASK_CREATE_SHORTCUT         117
#define IDS_SHORTCUT_CREATED            118
#define IDS_SHORTCUT_FAILED             119
#define IDS_HELPFILE_NAME               120
#define IDS_CONFIG_CAPTION              121
#define IDS_WINDOWMODE_WARNING          142
#define IDS_GAME_RUNNING                143

// Main dialog (102)
#define IDC_CONFIG_HELP                 1000
#define IDC_CONFIG_DEFAULTS             1001
#define IDC_CONFIG_TAB                  1007
#define IDC_D3D_WINDOW                  1017

// Global page (130)
#define IDC_MIPMAP                      1008
#define IDC_WINDOWMODE                  1009
#define IDC_GAMEPAD_SETTINGS            1022
#define IDC_CREATE_SHORTCUT             1023
#define IDC_GAMMA_SLIDER                1026
#define IDC_GAMMA_GROUP                 1028
#define IDC_GAMMA_MINUS                 1029
#define IDC_GAMMA_PLUS                  1030
#define IDC_GAMMA_VALUE                 1031

// ScreenSize page (131)
#define IDC_FRONTBUFFER_LABEL           1012
#define IDC_BACKBUFFER_LABEL            1013
#define IDC_BACKBUFFER                  1014
#define IDC_FRONTBUFFER                 1018
#define IDC_LCD3DMODE                   1042

// TexturePerformance page (132)
#define IDC_TEXTURE_GENERAL             1010
#define IDC_TEXTURE_GENERAL_LABEL       1013
#define IDC_TEXTURE_MENUMAP_LABEL       1014
#define IDC_TEXTURE_MENUMAP             1015

// 3DMap page (135)
#define IDC_BUMPMAP                     1009
#define IDC_DEFORMANIMATION             1024
#define IDC_DEFORMANIMATION_LABEL       1025

// Sound page (136)
#define IDC_SOUNDENABLE                 1002
#define IDC_SOUNDEFFECTNUM_GROUP        1037
#define IDC_SOUNDEFFECTNUM              1038
#define IDC_SOUNDEFFECTNUM_VALUE        1039

// Etc page (134)
#define IDC_OPENINGMOVIE                1003
#define IDC_MEDIACENTER                 1009
#define IDC_HWMOUSECURSOR               1019
#define IDC_SIMPLECHARAMAKE             1023
