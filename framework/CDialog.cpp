#include "CDialog.h"

#include <commctrl.h>

#include "CWinApp.h"
#include "Gdi.h"

namespace {

// The window procedure of the dialogs' template class does the dialog manager's work;
// the framework handles every message in its own window procedure (CWnd::WndProc),
// so this dialog procedure only has to exist.
INT_PTR CALLBACK FrameworkDlgProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// The tab and trackbar classes must be registered before a template names them.
void InitCommonControlsOnce()
{
    static bool s_bDone = false;
    if (s_bDone)
        return;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&icc);
    s_bDone = true;
}

int g_nModalDepth = 0;

}  // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

const MessageMap* CDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_INITDIALOG, &CDialog::HandleInitDialog),
        MapCommand(BN_CLICKED, IDOK, &CDialog::OnOK),
        MapCommand(BN_CLICKED, IDCANCEL, &CDialog::OnCancel),
    };
    static const MessageMap map(CWnd::GetMessageMap(), entries);
    return &map;
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    ExecuteDlgInit(m_nIDTemplate);
    if (!UpdateData(FALSE)) {
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::CreateFromTemplate(HWND hWndParent)
{
    InitCommonControlsOnce();
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateDialogParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nIDTemplate), hWndParent,
                                     FrameworkDlgProc, 0);
    AfxUnhookWindowCreate();
    if (hWnd == NULL) {
        // Creation refused (OnCreate returned -1) or no such template.
        if (m_hWnd != NULL)
            UnsubclassWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (m_hWnd != NULL)
        return FALSE;  // one window per object
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    HWND hWndParent = pParentWnd ? pParentWnd->m_hWnd : NULL;
    if (hWndParent == NULL && AfxGetMainWnd() != nullptr)
        hWndParent = AfxGetMainWnd()->m_hWnd;
    return CreateFromTemplate(hWndParent);
}

HWND CDialog::FindOwner() const
{
    // The parent given, else the application's main window, as its top-level window.
    CWnd* pOwner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (pOwner == this || pOwner == nullptr || pOwner->m_hWnd == NULL)
        return NULL;
    HWND hWndOwner = pOwner->m_hWnd;
    while ((::GetWindowLongPtrW(hWndOwner, GWL_STYLE) & WS_CHILD) && ::GetParent(hWndOwner) != NULL)
        hWndOwner = ::GetParent(hWndOwner);
    return hWndOwner;
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd != NULL)
        return -1;  // one window per object
    HWND hWndOwner = FindOwner();
    bool bEnableOwner = false;
    if (hWndOwner != NULL && ::IsWindowEnabled(hWndOwner)) {
        ::EnableWindow(hWndOwner, FALSE);
        bEnableOwner = true;
    }

    m_bEndModal = false;
    m_nModalResult = -1;
    m_bModalLoop = true;
    if (CreateFromTemplate(hWndOwner)) {
        if (!m_bEndModal && !(GetStyle() & WS_VISIBLE))
            ShowWindow(SW_SHOWNORMAL);
        RunModalLoop();
    }
    m_bModalLoop = false;

    if (m_hWnd != NULL)
        ::SetWindowPos(m_hWnd, NULL, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (bEnableOwner)
        ::EnableWindow(hWndOwner, TRUE);
    if (hWndOwner != NULL && m_hWnd != NULL && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hWndOwner);
    if (m_hWnd != NULL)
        DestroyWindow();
    return m_nModalResult;
}

// The modal loop. The framework runs its own loop rather than the system's (DialogBox)
// so that every message can first pass the window objects' PreTranslateMessage:
//  - Order: a message goes from its window up through the parents to this dialog, each
//    object's PreTranslateMessage first (a tab page hands Enter and Esc on to the main
//    dialog); a dialog's PreTranslateMessage then does the dialog keys; only a message
//    that nobody took is translated and dispatched. Key messages addressed to a dialog
//    window itself reach the dialog's own handlers before the dialog keys.
//  - Nesting: a handler may run another modal loop (a sub-dialog, a message box); the
//    outer loop waits inside that handler, and the nested loop keeps dispatching every
//    window's messages, timers included, so the owner's timers go on ticking. EndDialog
//    only sets a flag, so a dialog ends once the handler that called it has returned.
//  - Temporary window objects are dropped only by the outermost loop, between messages,
//    so that a pointer from FromHandle stays valid for the whole message that got it.
//  - WM_QUIT ends the dialog and is posted again for the loops outside.
void CDialog::RunModalLoop()
{
    ++g_nModalDepth;
    MSG msg;
    while (!m_bEndModal && m_hWnd != NULL) {
        if (g_nModalDepth == 1)
            AfxDeleteTempWindows();
        BOOL bGot = ::GetMessageW(&msg, NULL, 0, 0);
        if (bGot == 0) {
            // WM_QUIT: pass it on to the loops outside and give up this dialog.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (bGot == -1)
            break;
        if (!PreTranslateTree(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    --g_nModalDepth;
}

BOOL CDialog::PreTranslateTree(MSG* pMsg) const
{
    // From the message's window up through its parents to this dialog, each window
    // object may take the message first (a page may pass Enter and Esc on).
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == m_hWnd)
            break;
    }
    return FALSE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    bool bKey = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
    bool bMouse = pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSELAST;
    if (!(bKey || bMouse) || m_hWnd == NULL)
        return FALSE;
    if (bKey && pMsg->hwnd == m_hWnd && m_ownKeyStage == OwnKeyStage::None && MapsMessage(pMsg->message))
        return RouteOwnKey(pMsg);
    return ::IsDialogMessageW(m_hWnd, pMsg);
}

// A key addressed to the dialog window itself: IsDialogMessage would act on it (a
// character as a mnemonic) before any handler of the dialog saw it. The handler goes
// first; only when it asks for default processing do the dialog keys follow, and the
// message they dispatch back to the dialog then skips the map (the handler has had it).
BOOL CDialog::RouteOwnKey(MSG* pMsg)
{
    m_ownKey = *pMsg;
    m_ownKeyStage = OwnKeyStage::Handler;
    ::DispatchMessageW(pMsg);
    if (m_ownKeyStage == OwnKeyStage::DefaultAsked && m_hWnd != NULL) {
        m_ownKeyStage = OwnKeyStage::DialogKeys;
        ::IsDialogMessageW(m_hWnd, &m_ownKey);
    }
    m_ownKeyStage = OwnKeyStage::None;
    return TRUE;
}

bool CDialog::IsOwnKey(UINT message, WPARAM wParam) const
{
    return message == m_ownKey.message && wParam == m_ownKey.wParam;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_ownKeyStage == OwnKeyStage::DialogKeys && IsOwnKey(message, wParam))
        return CWnd::DefWindowProc(message, wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_ownKeyStage == OwnKeyStage::Handler && IsOwnKey(message, wParam)) {
        m_ownKeyStage = OwnKeyStage::DefaultAsked;
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

void CDialog::EndDialog(int nResult)
{
    if (m_bModalLoop) {
        m_bEndModal = true;
        m_nModalResult = nResult;
    }
    // Hides the window and wakes the loop.
    if (m_hWnd != NULL)
        ::EndDialog(m_hWnd, nResult);
}

void CDialog::NextDlgCtrl() const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, FALSE);
}

void CDialog::PrevDlgCtrl() const
{
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, FALSE);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl != nullptr)
        ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}

void CDialog::PaintIconicIcon(HICON hIcon)
{
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    RECT rect;
    GetClientRect(&rect);
    int x = (rect.right - rect.left - GetSystemMetrics(SM_CXICON) + 1) / 2;
    int y = (rect.bottom - rect.top - GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, hIcon);
}
