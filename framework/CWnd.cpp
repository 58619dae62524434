/*
 * Maps window handles to objects, routes each subclassed window's messages into its object through
 * a table-driven dispatcher, and wraps Win32 window calls. Windows with no object of their own get
 * temporary wrappers from FromHandle, which live until the message loop is idle; Attach retires
 * such a wrapper instead of freeing it. WndProc looks up the object, records the current message
 * for Default, runs WindowProc and, on WM_NCDESTROY, detaches and calls PostNcDestroy. OnWndMsg
 * searches the message-map chain by message, notification code and control ID, and CallHandler
 * unpacks wParam and lParam for the handler's kind. Dialogs are attached during creation through a
 * CBT hook set by AfxHookWindowCreate.
 */
#include "CWnd.h"

#include <memory>
#include <vector>
#include <unordered_map>

#include "Controls.h"
#include "DataExchange.h"
#include "Gdi.h"

// Defined with the application object; it gives MessageBox the same default caption as
// AfxMessageBox.
int AfxMessageBoxCaptioned(HWND hWndOwner, const wchar_t* lpszText, const wchar_t* lpszCaption, UINT nType);

namespace {

// The framework runs on one UI thread; these maps and the current message belong to it.
std::unordered_map<HWND, CWnd*> g_permanentMap;
// Owns the wrappers that FromHandle makes for windows with no permanent object;
// AfxDeleteTempWindows clears it.
std::unordered_map<HWND, std::unique_ptr<CWnd>> g_temporaryMap;
// Temporaries whose handle has since become permanent: pointers handed out earlier in
// the same message stay valid until the loop is idle.
std::vector<std::unique_ptr<CWnd>> g_retiredTemporaries;
// The message being handled, read by Default and GetCurrentMessage.
MSG g_currentMessage = {};
// Counts the window-procedure calls in progress; temporaries are freed only when it is zero.
int g_dispatchDepth = 0;

// The object waiting for its dialog window; AfxHookWindowCreate sets it, and attaching or
// unhooking clears it.
CWnd* g_pWndInit = nullptr;
HHOOK g_hCreateHook = NULL;

bool IsDialogClassWindow(HWND hWnd)
{
    // The dialog class name "#32770" fits in 16 characters; a longer class name is cut short by
    // GetClassNameW and does not compare equal.
    wchar_t className[16] = L"";
    return ::GetClassNameW(hWnd, className, 16) > 0 && lstrcmpW(className, L"#32770") == 0;
}

// Attaches the dialog window created after AfxHookWindowCreate to the waiting object,
// before the window's first message, so that its map sees WM_CREATE. Windows of other
// classes created on the thread first (an input method's window on Japanese systems)
// are not the object's and pass. Once the dialog is attached the hook removes itself:
// the controls the dialog manager creates next need not pass through it (under Wine the
// hook calls for a page's controls show in the tool's start time).
LRESULT CALLBACK CreateHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    HWND hWnd = reinterpret_cast<HWND>(wParam);
    bool bAttached = false;
    // Clearing g_pWndInit before attaching means only the first dialog-class window is taken, even
    // if more are created before the hook is removed.
    if (nCode == HCBT_CREATEWND && g_pWndInit != nullptr && IsDialogClassWindow(hWnd)) {
        CWnd* pWnd = g_pWndInit;
        g_pWndInit = nullptr;
        pWnd->SubclassWindow(hWnd);
        bAttached = true;
    }
    // Unhooking waits until after this call, because CallNextHookEx is passed g_hCreateHook.
    LRESULT lResult = CallNextHookEx(g_hCreateHook, nCode, wParam, lParam);
    if (bAttached)
        AfxUnhookWindowCreate();
    return lResult;
}

// Saves and restores the current message around one window procedure call, so that
// Default() inside a nested message still finds its own.
class CurrentMessageScope
{
public:
    CurrentMessageScope(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) : m_saved(g_currentMessage)
    {
        g_currentMessage.hwnd = hWnd;
        g_currentMessage.message = message;
        g_currentMessage.wParam = wParam;
        g_currentMessage.lParam = lParam;
        ++g_dispatchDepth;
    }
    ~CurrentMessageScope()
    {
        // The destructor runs however the window procedure call ends, so the outer message is
        // always restored.
        g_currentMessage = m_saved;
        --g_dispatchDepth;
    }

private:
    MSG m_saved;
};

}  // namespace

void AfxHookWindowCreate(CWnd* pWnd)
{
    // The hook is installed once and reused while it stays set; a later call only replaces the
    // waiting object.
    if (g_hCreateHook == NULL)
        g_hCreateHook = SetWindowsHookExW(WH_CBT, CreateHookProc, NULL, GetCurrentThreadId());
    g_pWndInit = pWnd;
}

void AfxUnhookWindowCreate()
{
    g_pWndInit = nullptr;
    if (g_hCreateHook != NULL) {
        UnhookWindowsHookEx(g_hCreateHook);
        g_hCreateHook = NULL;
    }
}

void AfxDeleteTempWindows()
{
    // Inside a handler, callers further up the stack may still hold wrapper pointers, so nothing
    // is freed until depth returns to zero.
    if (g_dispatchDepth == 0) {
        g_temporaryMap.clear();
        g_retiredTemporaries.clear();
    }
}

// ---- Handle map -------------------------------------------------------------------------

CWnd::~CWnd()
{
    // m_pClientDC is deleted whether or not a window is attached.
    delete m_pClientDC;
    // Nothing more happens for a window that this object does not own in the permanent map, such
    // as a temporary wrapper's.
    if (m_hWnd == NULL || FromHandlePermanent(m_hWnd) != this)
        return;
    // The derived parts of this object are gone: the window stops reaching it before
    // anything else happens to the window.
    HWND hWnd = UnsubclassWindow();
    // A child window goes with its parent. Destroying it here would send notifications
    // (a combo's kill-focus, ...) to the parent's object, which is likely the one being
    // destroyed: controls are members of their dialog. A top-level window cannot outlive
    // its object.
    if (::IsWindow(hWnd) && !(::GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_CHILD))
        ::DestroyWindow(hWnd);
}

HWND CWnd::GetSafeHwnd() const
{
    // Callers rely on a NULL object giving NULL; the compiler may assume `this` is never
    // NULL, so the test goes through a copy it cannot see into.
    const CWnd* pThis = this;
    __asm__("" : "+r"(pThis));
    return pThis != nullptr ? pThis->m_hWnd : NULL;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    auto it = g_permanentMap.find(hWnd);
    return it == g_permanentMap.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == NULL)
        return nullptr;
    if (CWnd* pWnd = FromHandlePermanent(hWnd))
        return pWnd;
    // operator[] inserts an empty slot the first time a handle is seen, and the wrapper is made
    // into it, so later calls in the same message return the same pointer.
    std::unique_ptr<CWnd>& pTemp = g_temporaryMap[hWnd];
    if (!pTemp) {
        pTemp.reset(new CWnd);
        pTemp->m_hWnd = hWnd;
    }
    return pTemp.get();
}

BOOL CWnd::Attach(HWND hWnd)
{
    // Fails for a null handle, for an object that already holds a window, and for a handle that
    // another object already owns.
    if (hWnd == NULL || m_hWnd != NULL || FromHandlePermanent(hWnd) != nullptr)
        return FALSE;
    auto itTemp = g_temporaryMap.find(hWnd);
    if (itTemp != g_temporaryMap.end()) {
        // The temporary is kept rather than deleted, because pointers to it may still be held
        // during this message.
        g_retiredTemporaries.push_back(std::move(itTemp->second));
        g_temporaryMap.erase(itTemp);
    }
    g_permanentMap[hWnd] = this;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    // Only a map entry that points to this object is removed.
    if (hWnd != NULL && FromHandlePermanent(hWnd) == this)
        g_permanentMap.erase(hWnd);
    m_hWnd = NULL;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    // Attach runs first so that WndProc can find the object as soon as the new procedure takes
    // effect; the old procedure is kept for DefWindowProc.
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::WndProc)));
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWndControl = pParent ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : NULL;
    return hWndControl != NULL && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    // The former procedure is put back only when this object installed its own; Attach alone
    // leaves the window's procedure unchanged.
    if (m_hWnd != NULL && m_pfnSuper != NULL)
        SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = NULL;
    return Detach();
}

void CWnd::DetachAfterDestroy()
{
    UnsubclassWindow();
    // PostNcDestroy runs last, once the object holds no handle and is out of the map.
    PostNcDestroy();
}

// ---- Message processing -----------------------------------------------------------------

LRESULT CALLBACK CWnd::WndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd == nullptr)
        return ::DefWindowProcW(hWnd, message, wParam, lParam);
    CurrentMessageScope scope(hWnd, message, wParam, lParam);
    LRESULT lResult = pWnd->WindowProc(message, wParam, lParam);
    // WM_NCDESTROY is the window's last message; detaching after the handler lets the handler
    // still use m_hWnd.
    if (message == WM_NCDESTROY)
        pWnd->DetachAfterDestroy();
    return lResult;
}

const MSG* CWnd::GetCurrentMessage()
{
    return &g_currentMessage;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    // Messages the map does not handle go to the former procedure or to DefWindowProcW.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != NULL)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Uses the message saved by the innermost WndProc call, so a nested message sees its own
    // parameters.
    return DefWindowProc(g_currentMessage.message, g_currentMessage.wParam, g_currentMessage.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == NULL)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

const MessageMap* CWnd::GetMessageMap() const
{
    // The base map has no entries and no base, which ends every chain walk in FindEntry.
    static const MessageMap map(nullptr, nullptr, 0);
    return &map;
}

BOOL CWnd::MapsMessage(UINT message) const
{
    // Only the message number is matched: with code and id 0, WM_COMMAND and WM_NOTIFY match only
    // entries with code 0 and a range that holds 0.
    return FindEntry(GetMessageMap(), message, 0, 0) != nullptr;
}

const MessageEntry* CWnd::FindEntry(const MessageMap* pMap, UINT message, UINT code, UINT id)
{
    bool bControlMessage = message == WM_COMMAND || message == WM_NOTIFY;
    // Derived maps are searched before their bases and the first match wins, so a derived class's
    // entry overrides a base entry for the same message.
    for (; pMap != nullptr; pMap = pMap->base) {
        for (size_t i = 0; i < pMap->count; ++i) {
            const MessageEntry& entry = pMap->entries[i];
            if (entry.message != message)
                continue;
            // Other messages match on the message number alone; e.g. a WM_COMMAND with wParam
            // 0x00010064 (code 1, ID 100) matches an entry with code 1 and range 100 to 100.
            if (!bControlMessage || (entry.code == code && id >= entry.idFirst && id <= entry.idLast))
                return &entry;
        }
    }
    return nullptr;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    UINT code = 0;
    UINT id = 0;
    if (message == WM_COMMAND) {
        code = HIWORD(wParam);
        id = LOWORD(wParam);
    } else if (message == WM_NOTIFY) {
        const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        if (pHeader == nullptr)
            return FALSE;
        code = pHeader->code;
        id = static_cast<UINT>(pHeader->idFrom);
    }
    const MessageEntry* pEntry = FindEntry(GetMessageMap(), message, code, id);
    if (pEntry == nullptr)
        return FALSE;
    *pResult = CallHandler(*pEntry, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::CallHandler(const MessageEntry& entry, WPARAM wParam, LPARAM lParam)
{
    // The entry's kind names the member of the handler union that it holds.
    switch (entry.kind) {
    case HandlerKind::Void:
        (this->*entry.handler.pfnVoid)();
        return 0;
    case HandlerKind::Create:
        return (this->*entry.handler.pfnCreate)(
            reinterpret_cast<LPCREATESTRUCT>(lParam));
    case HandlerKind::UInt:
        (this->*entry.handler.pfnUInt)(static_cast<UINT>(wParam));
        return 0;
    case HandlerKind::UIntLParam:
        (this->*entry.handler.pfnUIntLParam)(static_cast<UINT>(wParam), lParam);
        return 0;
    case HandlerKind::Cursor:
        return reinterpret_cast<LRESULT>((this->*entry.handler.pfnCursor)());
    case HandlerKind::Focus:
        (this->*entry.handler.pfnFocus)(FromHandle(reinterpret_cast<HWND>(wParam)));
        return 0;
    case HandlerKind::Key:
        (this->*entry.handler.pfnKey)(
            static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case HandlerKind::Help:
        return (this->*entry.handler.pfnHelp)(reinterpret_cast<HELPINFO*>(lParam));
    case HandlerKind::Scroll: {
        // The sending control as a scroll bar: its own object when it is one, else a
        // wrapper that lives for this call.
        HWND hWndBar = reinterpret_cast<HWND>(lParam);
        CWnd* pWndBar = FromHandlePermanent(hWndBar);
        CScrollBar* pBar = pWndBar != nullptr ? pWndBar->AsScrollBar() : nullptr;
        CScrollBar wrapper;
        if (pBar == nullptr && hWndBar != NULL) {
            wrapper.m_hWnd = hWndBar;
            pBar = &wrapper;
        }
        (this->*entry.handler.pfnScroll)(
            LOWORD(wParam), HIWORD(wParam), pBar);
        // Clearing the borrowed handle before the wrapper is destroyed means its destructor finds
        // no window.
        wrapper.m_hWnd = NULL;
        return 0;
    }
    case HandlerKind::Raw:
        return (this->*entry.handler.pfnRaw)(wParam, lParam);
    case HandlerKind::CommandId:
        (this->*entry.handler.pfnCommandId)(LOWORD(wParam));
        return 0;
    case HandlerKind::Notify: {
        LRESULT lResult = 0;
        (this->*entry.handler.pfnNotify)(
            reinterpret_cast<NMHDR*>(lParam), &lResult);
        // The result is whatever the handler wrote through the pointer, or 0 if it wrote nothing.
        return lResult;
    }
    }
    // An unknown kind calls nothing and returns 0.
    return 0;
}

// ---- Default handlers ------------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// Each default handler passes the current message on through Default, so a derived handler can
// call its base for standard processing.
void CWnd::OnPaint() { Default(); }
void CWnd::OnTimer(UINT) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }

// ---- Data exchange ---------------------------------------------------------------------

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    // UpdateData returns FALSE when the exchange ends with m_bFailed set.
    return !dx.m_bFailed;
}

// ---- Children and dialog items ---------------------------------------------------------

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

void CWnd::SetDlgItemText(int nID, const wchar_t* lpszString)
{
    ::SetDlgItemTextW(m_hWnd, nID, lpszString ? lpszString : L"");
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    HWND hWndItem = ::GetDlgItem(m_hWnd, nID);
    if (hWndItem == NULL) {
        rString.Empty();
        return 0;
    }
    // Reading through a window object sizes the buffer first, so text of any length is read whole.
    FromHandle(hWndItem)->GetWindowText(rString);
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}
void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
UINT CWnd::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }
LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessageW(m_hWnd, nID, message, wParam, lParam);
}

// ---- Text, state, painting -------------------------------------------------------------

void CWnd::SetWindowText(const wchar_t* lpszString) { ::SetWindowTextW(m_hWnd, lpszString ? lpszString : L""); }

void CWnd::GetWindowText(CString& rString) const
{
    // The length excludes the terminator, hence the + 1; e.g. 5 characters need a 6-slot buffer.
    int nLength = ::GetWindowTextLengthW(m_hWnd);
    if (nLength <= 0) {
        rString.Empty();
        return;
    }
    ::GetWindowTextW(m_hWnd, rString.GetBuffer(nLength + 1), nLength + 1);
    // ReleaseBuffer(-1) trims at the first zero, which also covers text shorter than the length
    // first reported.
    rString.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtrW(m_hWnd, GWL_STYLE)); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, NULL, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN hrgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hrgnUpdate, flags);
}

CDC* CWnd::GetDC()
{
    HDC hDC = ::GetDC(m_hWnd);
    if (hDC == NULL)
        return nullptr;
    // The first context object is kept for the window's life and reused; an m_hDC of NULL marks it
    // as free.
    if (m_pClientDC == nullptr)
        m_pClientDC = new CDC;
    // A second context while the first is still out gets an object of its own.
    CDC* pDC = m_pClientDC->m_hDC == NULL ? m_pClientDC : new CDC;
    pDC->m_hDC = hDC;
    return pDC;
}

int CWnd::ReleaseDC(CDC* pDC)
{
    if (pDC == nullptr)
        return 0;
    int nResult = ::ReleaseDC(m_hWnd, pDC->m_hDC);
    pDC->m_hDC = NULL;
    // Extra objects made for overlapping contexts are deleted on release; the cached one is kept.
    if (pDC != m_pClientDC)
        delete pDC;
    return nResult;
}

// ---- Messages, focus, timers, menus, icons ---------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

CMenu* CWnd::GetSystemMenu(BOOL bRevert)
{
    // One CMenu member is reused, and each call rebinds it to the current handle, so pointers from
    // earlier calls see the new handle too.
    m_systemMenu.m_hMenu = ::GetSystemMenu(m_hWnd, bRevert);
    return m_systemMenu.m_hMenu != NULL ? &m_systemMenu : nullptr;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    // WM_SETICON returns the previous icon of that size, or null.
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return reinterpret_cast<HICON>(SendMessage(WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0));
}

int CWnd::MessageBox(const wchar_t* lpszText, const wchar_t* lpszCaption, UINT nType)
{
    // Passes this window as owner; a null caption falls back to the application's name.
    return AfxMessageBoxCaptioned(m_hWnd, lpszText, lpszCaption, nType);
}
