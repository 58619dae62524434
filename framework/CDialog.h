#pragma once
// CDialog: a dialog built from a template in the program's resources, run modally
// (DoModal, with the framework's own message loop) or created modeless as a child
// (Create, e.g. a tab page inside a tab control).

#include "CWnd.h"

class CDialog : public CWnd
{
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    ~CDialog() override;

    // Creates the window (WM_CREATE reaches OnCreate before WM_INITDIALOG reaches
    // OnInitDialog), runs the modal loop until EndDialog, destroys the window through
    // the virtual DestroyWindow and returns EndDialog's result; -1 when the window
    // could not be created (e.g. OnCreate returned -1).
    virtual INT_PTR DoModal();
    // Creates the dialog modeless, as a child of pParentWnd when its template has WS_CHILD.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    // Ends a modal dialog with nResult once the current message has been handled
    // (and any nested loop has ended); the window is hidden at once.
    void EndDialog(int nResult);

    // Fills the template's initial combo/list data, then UpdateData(FALSE).
    // Return TRUE to let the system put the focus on the first tab stop.
    virtual BOOL OnInitDialog();
    virtual void OnOK();      // IDOK: UpdateData(TRUE), then EndDialog(IDOK)
    virtual void OnCancel();  // IDCANCEL (Esc, close box, Alt+F4, system menu Close): EndDialog(IDCANCEL)

    // Dialog keys (Tab, arrows, Enter, Esc, mnemonics) through IsDialogMessage. A key
    // message addressed to the dialog window itself goes first to the dialog's own
    // handler when its map has one (OnKeyDown, OnChar, ...); the handler's default
    // processing (Default()) is then the dialog-key handling, so a handler that returns
    // without it drops the key, mnemonics included.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const MessageMap* GetMessageMap() const override;

    // Focus moves along the tab order, as Tab and Shift+Tab do.
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);

    // Adds the template's initial data (resource type 240) to the controls it names.
    BOOL ExecuteDlgInit(UINT nIDTemplate);

    // For OnPaint of a minimised dialog: paints hIcon centred in the client area.
    void PaintIconicIcon(HICON hIcon);

protected:
    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = NULL;

private:
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    BOOL CreateFromTemplate(HWND hWndParent);
    void RunModalLoop();
    HWND FindOwner() const;
    BOOL PreTranslateTree(MSG* pMsg) const;
    BOOL RouteOwnKey(MSG* pMsg);
    bool IsOwnKey(UINT message, WPARAM wParam) const;

    bool m_bModalLoop = false;   // inside this dialog's DoModal loop
    bool m_bEndModal = false;    // EndDialog was called
    INT_PTR m_nModalResult = -1;

    // The own key message being routed (see PreTranslateMessage) and where it is.
    enum class OwnKeyStage { None, Handler, DefaultAsked, DialogKeys };
    MSG m_ownKey = {};
    OwnKeyStage m_ownKeyStage = OwnKeyStage::None;
};
