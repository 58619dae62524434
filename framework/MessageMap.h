#pragma once
// Message maps: each window class lists the messages it handles in a static table of
// entries that point at its member functions, and chains to its base class's table.
//
//   const MessageMap* CMyDlg::GetMessageMap() const
//   {
//       static const MessageEntry entries[] = {
//           MapMessage(WM_TIMER, &CMyDlg::OnTimer),
//           MapCommand(BN_CLICKED, IDC_APPLY, &CMyDlg::OnApply),
//           MapNotify(TCN_SELCHANGE, IDC_TAB, &CMyDlg::OnTabSelChange),
//       };
//       static const MessageMap map(CDialog::GetMessageMap(), entries);
//       return &map;
//   }
//
// The handler's signature tells how the message's parameters are unpacked (see the
// MapMessage overloads below); a message no table handles gets default processing.

#include <windows.h>
#include <cstddef>
#include <type_traits>

class CWnd;
class CScrollBar;

// How an entry's handler is called: one kind per handler signature.
enum class HandlerKind
{
    Void,        // void ()                             WM_PAINT, commands
    Create,      // int (LPCREATESTRUCT)                WM_CREATE
    UInt,        // void (UINT)                         WM_TIMER
    UIntLParam,  // void (UINT, LPARAM)                 WM_SYSCOMMAND
    Cursor,      // HCURSOR ()                          WM_QUERYDRAGICON
    Focus,       // void (CWnd*)                        WM_SETFOCUS, WM_KILLFOCUS
    Key,         // void (UINT nChar, UINT nRepCnt, UINT nFlags)   WM_KEYDOWN, WM_CHAR ...
    Help,        // BOOL (HELPINFO*)                    WM_HELP
    Scroll,      // void (UINT nSBCode, UINT nPos, CScrollBar*)    WM_HSCROLL, WM_VSCROLL
    Raw,         // LRESULT (WPARAM, LPARAM)            any message
    CommandId,   // void (UINT nID)                     command ranges
    Notify,      // void (NMHDR*, LRESULT*)             WM_NOTIFY codes
};

// The handler: a member function of a window class, held as a CWnd member pointer
// of the signature its kind names.
union MessageHandler
{
    void (CWnd::*pfnVoid)();
    int (CWnd::*pfnCreate)(LPCREATESTRUCT);
    void (CWnd::*pfnUInt)(UINT);
    void (CWnd::*pfnUIntLParam)(UINT, LPARAM);
    HCURSOR (CWnd::*pfnCursor)();
    void (CWnd::*pfnFocus)(CWnd*);
    void (CWnd::*pfnKey)(UINT, UINT, UINT);
    BOOL (CWnd::*pfnHelp)(HELPINFO*);
    void (CWnd::*pfnScroll)(UINT, UINT, CScrollBar*);
    LRESULT (CWnd::*pfnRaw)(WPARAM, LPARAM);
    void (CWnd::*pfnCommandId)(UINT);
    void (CWnd::*pfnNotify)(NMHDR*, LRESULT*);
};

struct MessageEntry
{
    UINT message;     // WM_xxx; WM_COMMAND and WM_NOTIFY entries also match code and id
    UINT code;        // notification code (BN_CLICKED, CBN_SELCHANGE, TCN_SELCHANGE ...)
    UINT idFirst;     // control id range of command and notify entries
    UINT idLast;
    HandlerKind kind;
    MessageHandler handler;
};

struct MessageMap
{
    const MessageMap* base;  // the base class's map, searched when this one has no entry
    const MessageEntry* entries;
    size_t count;

    MessageMap(const MessageMap* pBase, const MessageEntry* pEntries, size_t nCount)
        : base(pBase), entries(pEntries), count(nCount) {}
    template <size_t N>
    MessageMap(const MessageMap* pBase, const MessageEntry (&table)[N])
        : base(pBase), entries(table), count(N) {}
};

namespace framework_detail {
// Derived-to-base member pointer conversion: the dispatcher calls the handler on the
// object whose map holds the entry, which is of the handler's class.
template <class T, class Fn>
Fn CWnd::*ToBase(Fn T::*pfn)
{
    static_assert(std::is_base_of<CWnd, T>::value, "message handlers belong to window classes");
    return static_cast<Fn CWnd::*>(pfn);
}

inline MessageEntry Entry(UINT message, UINT code, UINT idFirst, UINT idLast, HandlerKind kind)
{
    MessageEntry entry = {message, code, idFirst, idLast, kind, {}};
    return entry;
}
}  // namespace framework_detail

// Window messages, by handler signature.
template <class T> MessageEntry MapMessage(UINT message, void (T::*pfn)())
{ MessageEntry e = framework_detail::Entry(message, 0, 0, 0, HandlerKind::Void); e.handler.pfnVoid = framework_detail::ToBase(pfn); return e; }
template <class T> MessageEntry MapMessage(UINT message, int (T::*pfn)(LPCREATESTRUCT))
{ MessageEntry e = framework_detail::Entry(message, 0, 0, 0, HandlerKind::Create); e.handler.pfnCreate = framework_detail::ToBase(pfn); return e; }
template <class T> MessageEntry MapMessage(UINT message, void (T::*pfn)(UINT))
{ MessageEntry e = framework_detail::Entry(message, 0, 0, 0, HandlerKind::UInt); e.handler.pfnUInt = framework_detail::ToBase(pfn); return e; }
template <class T> MessageEntry MapMessage(UINT message, void (T::*pfn)(UINT, LPARAM))
{ MessageEntry e = framework_detail::Entry(message, 0, 0, 0, HandlerKind::UIntLParam); e.handler.pfnUIntLParam = framework_detail::ToBase(pfn); return e; }
template <class T> MessageEntry MapMessage(UINT message, HCURSOR (T::*pfn)())
{ MessageEntry e = framework_detail::Entry(message, 0, 0, 0, HandlerKind::Cursor); e.handler.pfnCursor = framework_detail::ToBase(pfn); return e; }
template <class T> MessageEntry MapMessage(UINT message, void (T::*pfn)(CWnd*))
{ MessageEntry e = framework_detail::Entry(message, 0, 0, 0, HandlerKind::Focus); e.handler.pfnFocus = framework_detail::ToBase(pfn); return e; }
template <class T> MessageEntry MapMessage(UINT message, void (T::*pfn)(UINT, UINT, UINT))
{ MessageEntry e = framework_detail::Entry(message, 0, 0, 0, HandlerKind::Key); e.handler.pfnKey = framework_detail::ToBase(pfn); return e; }
template <class T> MessageEntry MapMessage(UINT message, BOOL (T::*pfn)(HELPINFO*))
{ MessageEntry e = framework_detail::Entry(message, 0, 0, 0, HandlerKind::Help); e.handler.pfnHelp = framework_detail::ToBase(pfn); return e; }
template <class T> MessageEntry MapMessage(UINT message, void (T::*pfn)(UINT, UINT, CScrollBar*))
{ MessageEntry e = framework_detail::Entry(message, 0, 0, 0, HandlerKind::Scroll); e.handler.pfnScroll = framework_detail::ToBase(pfn); return e; }
template <class T> MessageEntry MapMessage(UINT message, LRESULT (T::*pfn)(WPARAM, LPARAM))
{ MessageEntry e = framework_detail::Entry(message, 0, 0, 0, HandlerKind::Raw); e.handler.pfnRaw = framework_detail::ToBase(pfn); return e; }

// WM_COMMAND from one control (or menu item) with one notification code.
template <class T> MessageEntry MapCommand(UINT code, UINT id, void (T::*pfn)())
{ MessageEntry e = framework_detail::Entry(WM_COMMAND, code, id, id, HandlerKind::Void); e.handler.pfnVoid = framework_detail::ToBase(pfn); return e; }
// WM_COMMAND from any control of an id range; the handler receives the id.
template <class T> MessageEntry MapCommandRange(UINT code, UINT idFirst, UINT idLast, void (T::*pfn)(UINT))
{ MessageEntry e = framework_detail::Entry(WM_COMMAND, code, idFirst, idLast, HandlerKind::CommandId); e.handler.pfnCommandId = framework_detail::ToBase(pfn); return e; }
// WM_NOTIFY from one control with one notification code; the handler sets *pResult.
template <class T> MessageEntry MapNotify(UINT code, UINT id, void (T::*pfn)(NMHDR*, LRESULT*))
{ MessageEntry e = framework_detail::Entry(WM_NOTIFY, code, id, id, HandlerKind::Notify); e.handler.pfnNotify = framework_detail::ToBase(pfn); return e; }
