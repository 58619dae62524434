#pragma once
// The dialog framework of the VELDRAKE tools: MFC's class and function names over
// plain Win32. Include this header only; link the CMake target "framework".
//
// Usage
// -----
// Program: define one global application object; the framework supplies WinMain,
// which calls InitInstance. Returning FALSE ends the program (no message loop).
//
//     class CMyApp : public CWinApp { public: BOOL InitInstance() override; };
//     CMyApp theApp;
//     BOOL CMyApp::InitInstance()
//     {
//         AfxEnableControlContainer();
//         Enable3dControlsStatic();
//         CMyDlg dlg;                  // CMyDlg() : CDialog(IDD_MY_DIALOG, NULL) {}
//         m_pMainWnd = &dlg;
//         dlg.DoModal();
//         return FALSE;
//     }
//
// Message map: override GetMessageMap with a static table of entries (see
// MessageMap.h); the handler's signature picks how parameters are unpacked:
//
//     const MessageMap* CMyDlg::GetMessageMap() const
//     {
//         static const MessageEntry entries[] = {
//             MapMessage(WM_CREATE, &CMyDlg::OnCreate),      // int OnCreate(LPCREATESTRUCT)
//             MapMessage(WM_TIMER, &CMyDlg::OnTimer),        // void OnTimer(UINT)
//             MapMessage(WM_PAINT, &CMyDlg::OnPaint),        // void OnPaint()
//             MapMessage(WM_SYSCOMMAND, &CMyDlg::OnSysCommand),  // void (UINT, LPARAM)
//             MapMessage(WM_QUERYDRAGICON, &CMyDlg::OnQueryDragIcon),  // HCURSOR ()
//             MapMessage(WM_KILLFOCUS, &CMyDlg::OnKillFocus),    // void (CWnd* pNewWnd)
//             MapMessage(WM_KEYDOWN, &CMyDlg::OnKeyDown),    // void (UINT, UINT, UINT); also WM_CHAR
//             MapMessage(WM_HELP, &CMyDlg::OnHelpInfo),      // BOOL (HELPINFO*)
//             MapMessage(WM_HSCROLL, &CMyDlg::OnHScroll),    // void (UINT, UINT, CScrollBar*)
//             MapCommand(BN_CLICKED, IDC_APPLY, &CMyDlg::OnApply),   // void ()
//             MapCommand(CBN_KILLFOCUS, IDC_LIST, &CMyDlg::OnKillfocusList),
//             MapCommandRange(CBN_SELCHANGE, IDC_FIRST, IDC_LAST, &CMyDlg::OnSelchange),  // void (UINT nID)
//             MapNotify(TCN_SELCHANGE, IDC_TAB, &CMyDlg::OnTabSelChange),  // void (NMHDR*, LRESULT*)
//         };
//         static const MessageMap map(CDialog::GetMessageMap(), entries);
//         return &map;
//     }
//
// Unhandled messages go to the base class's map, then to default processing.
// Inside a handler, the base handler (e.g. CDialog::OnTimer(nIDEvent)) or Default()
// runs the default processing of the current message. IDOK and IDCANCEL reach the
// virtual OnOK/OnCancel through CDialog's own map; Esc, the close box, Alt+F4 and the
// system menu's Close all arrive as IDCANCEL.
//
// Data exchange: override DoDataExchange (see DataExchange.h) with DDX_Control,
// DDX_Text (CString or int), DDX_CBIndex, DDX_Check, DDX_Slider; members are int.
// CDialog::OnInitDialog runs UpdateData(FALSE); CDialog::OnOK runs UpdateData(TRUE).
//
// Dialogs: dlg.DoModal() runs a modal dialog (the owner is the parent given, else the
// main window, disabled meanwhile) and returns the EndDialog result, -1 when the window
// could not be created. A modeless page: page.Create(IDD_PAGE, &m_tab) creates it as a
// child; show it with ShowWindow. During a modal loop every message is offered to
// PreTranslateMessage from its window up through the parents to the modal dialog
// (a page may return FALSE for Enter/Esc so they reach the dialog), then dispatched.
//
// Text: CString holds UTF-16 and every window text call is the wide one, so Japanese
// shows on any system code page. Write wide literals (L"...") for non-ASCII text.
// The framework's users compile with UNICODE, so generic Win32 names (MessageBox,
// LoadString ...) are the wide ones; call the A functions by name for ANSI names.
// CString::LoadString(id), Format(L"%d", n) (%s takes wchar_t*, %hs char*),
// Compare, +, +=. For the ANSI functions: CW2A(str) gives a const char*; CString(const
// char*) and CA2W convert from the ANSI code page.
//
// Initial combo/list data: a resource of type 240 with the dialog's id lists
// {control id, 0x0403 (CB_ADDSTRING), byte length, 0 (length high word), "text\0"}
// and ends with 0; the UTF-8 text is added to the control before the first data
// exchange of OnInitDialog. In the .rc (windres; every data line ends with a comma):
//
//     102 240
//     BEGIN
//         1003, 0x0403, 8, 0,
//         "Button1\0",
//         1003, 0x0403, 2, 0,
//         " \0",
//         0
//     END
//
// Other pieces: CButton, CComboBox, CTabCtrl, CSliderCtrl, CStatic (Controls.h);
// CDC, CPaintDC, CClientDC (Gdi.h); CMenu (GetSystemMenu); CRegKey; HtmlHelpA, which
// loads hhctrl.ocx on first use and does nothing (returns NULL) where it is missing.
// One UI thread: the framework's window and handle maps are not locked.

#include <windows.h>
#include <commctrl.h>
#include <htmlhelp.h>

#include "CString.h"
#include "MessageMap.h"
#include "CWnd.h"
#include "Gdi.h"
#include "Controls.h"
#include "DataExchange.h"
#include "CDialog.h"
#include "CWinApp.h"
#include "CRegKey.h"
