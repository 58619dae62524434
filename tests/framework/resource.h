/*
 * Ids of the dialog templates, controls and string-table entries that the framework tests load and
 * look up; the tests name templates and find controls only through these values.
 */
#pragma once
// Resources of the framework tests.

#define IDD_BASIC 100
#define IDD_HOST 101
#define IDD_PAGE 102
#define IDD_NOINIT 103
#define IDD_KEYS 104

#define IDC_EDIT_TEXT 1001
#define IDC_EDIT_INT 1002
#define IDC_COMBO 1003
#define IDC_CHECK 1004
#define IDC_SLIDER 1005
#define IDC_FOCUS_BUTTON 1006
#define IDC_OTHER_BUTTON 1007
#define IDC_RANGE_FIRST 1008
#define IDC_RANGE_SECOND 1009
#define IDC_TAB 1010
#define IDC_PAGE_CHECK 1020
#define IDC_PAGE_EDIT 1021
#define IDC_KEY_B 1030
#define IDC_KEY_X 1031

#define IDS_JAPANESE 200
#define IDS_TWO_LINES 201
