// Resource ids of VdkJoyConfig.
#pragma once

// Dialog templates, icon
#define IDD_JOYABOUTBOX             100
#define IDD_JOYCONFIG_DIALOG        102
// Each resource type has its own id space, so this icon and IDS_SAVE_DONE can both be 128, as
// IDD_LASTCHECK and IDS_SET_MOVE_KEYS share 130 and IDB_GAMEPAD and IDS_PRESS_UP share 133.
#define IDR_JOYCONFIG               128
#define IDD_LASTCHECK               130
#define IDD_AXIS                    134
#define IDD_JOYTEST                 135

// Bitmaps
#define IDB_GAMEPAD                 133

// System menu command of the About box (low four bits clear, below 0xF000)
#define IDM_JOYABOUTBOX             0x0010

// Strings: About item, help lines, messages
#define IDS_JOYABOUTBOX             101
// The string ids need only differ among strings; the sequence skips 129 and 138, and nothing here
// requires the numbers to run without gaps.
#define IDS_HELP_CONFIRM            102
#define IDS_HELP_CANCEL             103
#define IDS_HELP_ACTIVEWINDOW       104
#define IDS_HELP_MAINMENU           105
#define IDS_HELP_AUTORUN            106
#define IDS_HELP_MACRO_CTRL         107
#define IDS_HELP_MACRO_ALT          108
#define IDS_HELP_LOGOUT             109
#define IDS_HELP_HIDEMENU           110
#define IDS_HELP_CAMERASWITCH       111
#define IDS_HELP_HEAL_TARGETLOCK    112
#define IDS_HELP_DIR_TO_MENU        113
#define IDS_HELP_DIR_TO_CAMERA      114
#define IDS_HELP_MOVE_KEYS          115
#define IDS_HELP_CAMERA_KEYS        116
#define IDS_HELP_MENU_KEYS          117
#define IDS_HELP_PATTERN_A          118
#define IDS_HELP_PATTERN_B          119
#define IDS_HELP_PADTEST            120
#define IDS_HELP_HELPBUTTON         121
#define IDS_HELP_CLOSE              122
#define IDS_HELP_SCREENSHOT         123
#define IDS_HELP_DEFAULT_PATTERN    124
#define IDS_ASK_SAVE                125
#define IDS_SAVE_MAY_FAIL           126
#define IDS_SAVE_FAILED             127
#define IDS_SAVE_DONE               128
#define IDS_SET_MOVE_KEYS           130
#define IDS_SET_CAMERA_KEYS         131
#define IDS_SET_MENU_KEYS           132
// The four prompts run 133 to 136 in the same order as PadDirection (up, down, right, left), so
// IDS_PRESS_UP plus a direction picks its prompt only while both orders stay alike.
#define IDS_PRESS_UP                133
#define IDS_PRESS_DOWN              134
#define IDS_PRESS_RIGHT             135
#define IDS_PRESS_LEFT              136
#define IDS_HELP_QUIT_DISCARD       137
#define IDS_HELP_DIR_TOGGLE         139
#define IDS_HELP_PATTERN_C          140
#define IDS_HELP_PATTERN_D          141

// Controls of the main dialog
#define IDC_FN_CONFIRM              1003
// Control ids must be unique only within one dialog template; the capture and pad test dialogs
// below reuse numbers from this block, such as 1008, 1012 and 1013, without a clash.
#define IDC_MOVE_KEYS               1006
#define IDC_CAMERA_KEYS             1007
#define IDC_MENU_KEYS               1008
#define IDC_HELPTEXT                1011
#define IDC_PATTERN_A               1012
#define IDC_PATTERN_B               1013
#define IDC_PADTEST                 1014
#define IDC_PAD_ENABLE              1015
#define IDC_FN_CANCEL               1016
#define IDC_FN_ACTIVEWINDOW         1017
#define IDC_FN_MAINMENU             1018
#define IDC_FN_AUTORUN              1019
#define IDC_FN_MACRO_CTRL           1020
#define IDC_FN_MACRO_ALT            1021
#define IDC_FN_LOGOUT               1022
#define IDC_FN_HIDEMENU             1023
#define IDC_FN_HEAL_TARGETLOCK      1024
#define IDC_FN_CAMERASWITCH         1025
#define IDC_FN_DIR_TO_CAMERA        1026
#define IDC_FN_DIR_TO_MENU          1027
#define IDC_SLIDER                  1028
#define IDC_POV                     1029
#define IDC_FORCEFEEDBACK           1030
#define IDC_HELPBUTTON              1031
#define IDC_FN_SCREENSHOT           1032
#define IDC_DEFAULT_PATTERN         1033
#define IDC_PATTERN_C               1034
#define IDC_PATTERN_D               1035
#define IDC_FN_DIR_TOGGLE           1036

// Controls of the capture dialog
#define IDC_AXIS_TITLE              1008
// This shares 1012 with IDC_PATTERN_A; a dialog that holds both controls would find only one of
// them by id.
#define IDC_AXIS_PROMPT             1012

// Controls of the pad test dialog: the function lamps and the vibration test
#define IDC_LAMP_CONFIRM            1013
// The lamp numbers run from 1013 to 1030 but skip 1024 and 1025; they repeat main dialog ids,
// which holds only while each set stays in its own template.
#define IDC_LAMP_CANCEL             1014
#define IDC_LAMP_ACTIVEWINDOW       1015
#define IDC_LAMP_MAINMENU           1016
#define IDC_LAMP_AUTORUN            1017
#define IDC_LAMP_MACRO_ALT          1018
#define IDC_LAMP_MACRO_CTRL         1019
#define IDC_LAMP_LOGOUT             1020
#define IDC_LAMP_HIDEMENU           1021
#define IDC_LAMP_CAMERASWITCH       1022
#define IDC_LAMP_SCREENSHOT         1023
#define IDC_LAMP_HEAL_TARGETLOCK    1026
#define IDC_LAMP_DIR_TO_MENU        1027
#define IDC_LAMP_DIR_TO_CAMERA      1028
// This shares 1029 with IDC_POV of the main dialog, the same separation by template.
#define IDC_VIBRATION_TEST          1029
#define IDC_LAMP_DIR_TOGGLE         1030

// Controls of the About box
#define IDC_ABOUT_VERSION           1100
// The About box ids start at 1100, clear of every other control number in this header.
#define IDC_ABOUT_NOTE              1101
