#pragma once
// CWnd: a C++ object over a window handle. Objects that own a window (dialogs, and
// controls bound with DDX_Control) are "permanent": their window procedure runs the
// class's message map. Any other handle can be wrapped on demand (FromHandle) in a
// temporary object, which lives until the message loop next goes idle.

#include <windows.h>
#include "CString.h"
#include "MessageMap.h"

class CDC;
class CMenu;
class CScrollBar;
class CDataExchange;

// Marks message handlers in class declarations; it has no effect.
#define afx_msg

class CMenu
{
public:
    HMENU m_hMenu = NULL;

    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, const wchar_t* lpszNewItem = NULL);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int nPos) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
};

class CWnd
{
public:
    HWND m_hWnd = NULL;

    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd();

    operator HWND() const { return m_hWnd; }
    // The handle, or NULL when called on a NULL pointer (e.g. GetDlgItem of a missing control).
    HWND GetSafeHwnd() const;

    // Handle map.
    static CWnd* FromHandle(HWND hWnd);           // permanent object, else a temporary one; NULL for NULL
    static CWnd* FromHandlePermanent(HWND hWnd);  // permanent object or NULL
    BOOL Attach(HWND hWnd);                       // wraps without subclassing
    HWND Detach();
    BOOL SubclassWindow(HWND hWnd);               // wraps and routes the window's messages to this object
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    HWND UnsubclassWindow();

    // Message map and message processing.
    virtual const MessageMap* GetMessageMap() const;
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL DestroyWindow();
    // This object as a scroll bar, NULL when it is none (CScrollBar answers itself).
    virtual CScrollBar* AsScrollBar() { return NULL; }
    // Default processing of the message being handled now.
    LRESULT Default();
    // The message being handled now (valid inside a handler).
    static const MSG* GetCurrentMessage();

    // Dialog data exchange (CDialog and its pages override DoDataExchange).
    virtual void DoDataExchange(CDataExchange* pDX);
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Children and dialog items.
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    void SetDlgItemText(int nID, const wchar_t* lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = NULL, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Text, state and visibility.
    void SetWindowText(const wchar_t* lpszString);
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    DWORD GetStyle() const;
    void GetClientRect(LPRECT lpRect) const;
    void GetWindowRect(LPRECT lpRect) const;

    // Painting.
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT lpRectUpdate = NULL, HRGN hrgnUpdate = NULL,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    CDC* GetDC();                 // NULL when the window has no device context
    int ReleaseDC(CDC* pDC);      // releases what GetDC returned

    // Messages, focus, timers.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = NULL);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // System menu (NULL when the window has none) and icons.
    CMenu* GetSystemMenu(BOOL bRevert);
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;

    // A message box owned by this window; the caption defaults to the program's name.
    int MessageBox(const wchar_t* lpszText, const wchar_t* lpszCaption = NULL, UINT nType = MB_OK);

    // Handlers with default processing, for derived classes to map and to call as
    // their base (e.g. CDialog::OnTimer(nIDEvent) at the end of OnTimer).
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    // The window procedure of every permanent window.
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // TRUE when this class's message map has an entry for `message` (not a command or notification).
    BOOL MapsMessage(UINT message) const;
    // Runs the message map; FALSE when no entry handled the message.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Called after the window's last message (WM_NCDESTROY); the object is detached.
    virtual void PostNcDestroy() {}

    // Window procedure that default processing forwards to (the class's own before subclassing).
    WNDPROC m_pfnSuper = NULL;

private:
    static const MessageEntry* FindEntry(const MessageMap* pMap, UINT message, UINT code, UINT id);
    LRESULT CallHandler(const MessageEntry& entry, WPARAM wParam, LPARAM lParam);
    void DetachAfterDestroy();

    CMenu m_systemMenu;
    CDC* m_pClientDC = nullptr;   // reused by GetDC, so that drawing at every timer tick allocates nothing
};

// An object whose dialog window is being created by this thread: the next window of the
// dialog class created is attached to it (so that it sees WM_CREATE); other windows
// created meanwhile (e.g. an input method's) pass. Used by CDialog.
void AfxHookWindowCreate(CWnd* pWnd);
void AfxUnhookWindowCreate();
// Drops the temporary objects made by FromHandle; called by the outermost message loop when idle.
void AfxDeleteTempWindows();
