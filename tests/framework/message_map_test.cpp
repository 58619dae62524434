// Message maps: entries by message, command and id range, chaining to the base class's
// map, and default processing of what no map handles.

#include <gtest/gtest.h>

#include "TestDialog.h"
#include "resource.h"

namespace {

// Base map with handlers for both buttons and for WM_APP; the derived class below overrides the
// focus button's entry.
class CBaseMapDialog : public CTestDialog
{
public:
    CBaseMapDialog() : CTestDialog(IDD_BASIC) {}

    const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            MapCommand(BN_CLICKED, IDC_FOCUS_BUTTON, &CBaseMapDialog::OnFocusButton),
            MapCommand(BN_CLICKED, IDC_OTHER_BUTTON, &CBaseMapDialog::OnOtherButton),
            MapMessage(WM_APP, &CBaseMapDialog::OnApp),
        };
        // Chaining to CTestDialog's map keeps its WM_CREATE and WM_TIMER entries, so the script
        // still runs.
        static const MessageMap map(CTestDialog::GetMessageMap(), entries);
        return &map;
    }

protected:
    afx_msg void OnFocusButton() { m_events.push_back("base focus button"); }
    afx_msg void OnOtherButton() { m_events.push_back("base other button"); }
    // Returns wParam plus one; the test sends 41 and expects 42.
    afx_msg LRESULT OnApp(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) + 1; }
};

// Adds entries on top of the base map: a second handler for the focus button, a command range,
// combo focus notifications and WM_HELP.
class CDerivedMapDialog : public CBaseMapDialog
{
public:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            MapCommand(BN_CLICKED, IDC_FOCUS_BUTTON, &CDerivedMapDialog::OnFocusButtonHere),
            MapCommandRange(BN_CLICKED, IDC_RANGE_FIRST, IDC_RANGE_SECOND, &CDerivedMapDialog::OnRange),
            MapCommand(CBN_SETFOCUS, IDC_COMBO, &CDerivedMapDialog::OnComboSetFocus),
            MapCommand(CBN_KILLFOCUS, IDC_COMBO, &CDerivedMapDialog::OnComboKillFocus),
            MapMessage(WM_HELP, &CDerivedMapDialog::OnHelpInfo),
        };
        // These entries are searched before the base map's, so the focus button reaches
        // OnFocusButtonHere, while the other button falls through to the base handler.
        static const MessageMap map(CBaseMapDialog::GetMessageMap(), entries);
        return &map;
    }

protected:
    afx_msg void OnFocusButtonHere() { m_events.push_back("derived focus button"); }
    // The range handler receives the control id; the test expects 1008 and 1009 for the two range
    // buttons.
    afx_msg void OnRange(UINT nID) { m_events.push_back("range " + std::to_string(nID)); }
    afx_msg void OnComboSetFocus() { m_events.push_back("combo set focus"); }
    afx_msg void OnComboKillFocus() { m_events.push_back("combo kill focus"); }
    afx_msg BOOL OnHelpInfo(HELPINFO*)
    {
        m_events.push_back("help");
        // The value comes back as the SendMessage result of WM_HELP; the test expects 7.
        return 7;
    }
};

// Drops the listed lifecycle events and keeps the remaining ones in their original order, so the
// test compares only handler events.
std::vector<std::string> Without(std::vector<std::string> events, const std::vector<std::string>& lifecycle)
{
    std::vector<std::string> rest;
    for (const auto& e : events)
        if (std::find(lifecycle.begin(), lifecycle.end(), e) == lifecycle.end())
            rest.push_back(e);
    return rest;
}

TEST(MessageMap, DerivedEntriesWinBaseEntriesFillInDefaultProcessingTheRest)
{
    CDerivedMapDialog dlg;
    LRESULT lApp = 0;
    LRESULT lHelp = 0;
    LRESULT lCaptionLength = 0;
    HWND hCombo = NULL;
    dlg.Do([&] {
        dlg.SendDlgItemMessage(IDC_FOCUS_BUTTON, BM_CLICK);
        dlg.SendDlgItemMessage(IDC_OTHER_BUTTON, BM_CLICK);
        dlg.SendDlgItemMessage(IDC_RANGE_FIRST, BM_CLICK);
        dlg.SendDlgItemMessage(IDC_RANGE_SECOND, BM_CLICK);
        // No derived entry handles WM_APP, so 41 reaches the base OnApp through the chain.
        lApp = dlg.SendMessage(WM_APP, 41);
        HELPINFO info = {};
        info.cbSize = sizeof(info);
        lHelp = dlg.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        lCaptionLength = dlg.SendMessage(WM_GETTEXTLENGTH);  // no entry: the dialog's own processing
        // Moving focus onto the combo and then to the text edit makes the combo send CBN_SETFOCUS
        // and then CBN_KILLFOCUS to the dialog.
        hCombo = dlg.GetDlgItem(IDC_COMBO)->m_hWnd;
        ::SetFocus(hCombo);
        ::SetFocus(dlg.GetDlgItem(IDC_EDIT_TEXT)->m_hWnd);
        dlg.EndDialog(IDOK);
    });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ((std::vector<std::string>{"derived focus button", "base other button", "range 1008", "range 1009",
                                        "help", "combo set focus", "combo kill focus"}),
              Without(dlg.m_events, {"create", "init", "destroy"}));
    EXPECT_EQ(42, lApp);
    EXPECT_EQ(7, lHelp);
    // WM_GETTEXTLENGTH counts the UTF-16 units of the caption, which is what wcslen gives for the
    // dialog's title.
    EXPECT_EQ(static_cast<LRESULT>(wcslen(L"テスト ダイアログ")), lCaptionLength);
}

// A button whose own map sees its focus changes once DDX_Control has bound it.
class CFocusButton : public CButton
{
public:
    // Filled in by the focus handlers below, so the test can read who gained or lost the focus.
    HWND m_hNewFocus = NULL;
    HWND m_hOldFocus = NULL;
    CWnd* m_pNewFocus = nullptr;
    int m_nKillFocus = 0;
    int m_nSetFocus = 0;

    const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            MapMessage(WM_KILLFOCUS, &CFocusButton::OnKillFocus),
            MapMessage(WM_SETFOCUS, &CFocusButton::OnSetFocus),
        };
        static const MessageMap map(CButton::GetMessageMap(), entries);
        return &map;
    }

protected:
    // Calls the base first so the default focus handling still happens, then records the window
    // receiving the focus; pNewWnd can be null when focus goes to no window of this thread.
    afx_msg void OnKillFocus(CWnd* pNewWnd)
    {
        CButton::OnKillFocus(pNewWnd);
        ++m_nKillFocus;
        m_pNewFocus = pNewWnd;
        m_hNewFocus = pNewWnd ? pNewWnd->m_hWnd : NULL;
    }
    afx_msg void OnSetFocus(CWnd* pOldWnd)
    {
        CButton::OnSetFocus(pOldWnd);
        ++m_nSetFocus;
        m_hOldFocus = pOldWnd ? pOldWnd->m_hWnd : NULL;
    }
};

// Binding the focus button through DDX_Control routes its window messages to CFocusButton's own
// map.
class CFocusDialog : public CTestDialog
{
public:
    CFocusDialog() : CTestDialog(IDD_BASIC) {}
    CFocusButton m_btnFocus;
    CButton m_chkCheck;

    void DoDataExchange(CDataExchange* pDX) override
    {
        CTestDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_FOCUS_BUTTON, m_btnFocus);
        DDX_Control(pDX, IDC_CHECK, m_chkCheck);
    }
};

TEST(MessageMap, SubclassedControlSeesItsFocusLossWithTheWindowThatGetsTheFocus)
{
    CFocusDialog dlg;
    HWND hButton = NULL;
    HWND hOther = NULL;
    HWND hCheck = NULL;
    HWND hNewFocus = NULL;
    int nKillFocus = 0;
    bool bSameObject = false;
    bool bButtonBound = false;
    dlg.Do([&] {
        hButton = ::GetDlgItem(dlg.m_hWnd, IDC_FOCUS_BUTTON);
        hOther = ::GetDlgItem(dlg.m_hWnd, IDC_OTHER_BUTTON);
        hCheck = ::GetDlgItem(dlg.m_hWnd, IDC_CHECK);
        // Checks that the handle maps back to the very member object, not to a temporary wrapper.
        bButtonBound = CWnd::FromHandle(hButton) == &dlg.m_btnFocus && dlg.m_btnFocus.m_hWnd == hButton;
        ::SetFocus(hCheck);
        // Focus starts on the check box, so this move gives the focus button its first focus gain.
        dlg.GotoDlgCtrl(dlg.GetDlgItem(IDC_FOCUS_BUTTON));
        dlg.NextDlgCtrl();  // Focus -> Other, the next tab stop
        nKillFocus = dlg.m_btnFocus.m_nKillFocus;
        hNewFocus = dlg.m_btnFocus.m_hNewFocus;
        // The wrapper passed to OnKillFocus is expected to be the same object the dialog returns
        // for that control.
        bSameObject = dlg.m_btnFocus.m_pNewFocus == dlg.GetDlgItem(IDC_OTHER_BUTTON);
        dlg.PrevDlgCtrl();  // back to Focus
    })
        .Do([&] { dlg.EndDialog(IDOK); });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(bButtonBound);
    // Two gains: one from GotoDlgCtrl and one from PrevDlgCtrl, the second coming from Other.
    EXPECT_EQ(2, dlg.m_btnFocus.m_nSetFocus);
    EXPECT_EQ(hOther, dlg.m_btnFocus.m_hOldFocus);  // the second focus gain came from Other
    EXPECT_EQ(1, nKillFocus);
    EXPECT_EQ(hOther, hNewFocus);
    EXPECT_TRUE(bSameObject);
    // The window is gone and the members are free again.
    EXPECT_EQ(NULL, dlg.m_btnFocus.m_hWnd);
    EXPECT_EQ(NULL, dlg.m_chkCheck.m_hWnd);
    // After destruction the handle is no longer mapped to any permanent object.
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hButton));
}

// One handler of each remaining signature; each records what it was given.
class CSignatureDialog : public CTestDialog
{
public:
    CSignatureDialog() : CTestDialog(IDD_BASIC) {}

    const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            MapMessage(WM_CHAR, &CSignatureDialog::OnChar),
            MapMessage(WM_HSCROLL, &CSignatureDialog::OnHScroll),
            MapMessage(WM_SYSCOMMAND, &CSignatureDialog::OnSysCommand),
            MapMessage(WM_QUERYDRAGICON, &CSignatureDialog::OnQueryDragIcon),
            MapMessage(WM_PAINT, &CSignatureDialog::OnPaint),
        };
        static const MessageMap map(CTestDialog::GetMessageMap(), entries);
        return &map;
    }

    HWND m_hScrollBar = NULL;
    int m_nPaintedText = 0;

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        // nFlags is the high word of lParam, so MAKELPARAM(1, 0x30) gives a repeat count of 1 and
        // flags of 48; 'b' is 98.
        m_events.push_back("char " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " +
                           std::to_string(nFlags));
    }
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
    {
        // Only line-down is recorded, which a right-arrow key on a horizontal trackbar produces;
        // the base handler is still called for every code.
        if (nSBCode == TB_LINEDOWN) {
            m_events.push_back("scroll line down");
            m_hScrollBar = pScrollBar ? pScrollBar->m_hWnd : NULL;
        }
        CTestDialog::OnHScroll(nSBCode, nPos, pScrollBar);
    }
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam)
    {
        // The system uses the low four bits of a WM_SYSCOMMAND id, so they are masked off: 0x13 &
        // 0xFFF0 is 0x10, the id of the appended About item.
        if ((nID & 0xFFF0) == 0x10)
            m_events.push_back("about " + std::to_string(lParam));
        else
            CTestDialog::OnSysCommand(nID, lParam);
    }
    // The test checks that this exact value, 0x1234, comes back unchanged as the message result.
    afx_msg HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(static_cast<INT_PTR>(0x1234)); }
    afx_msg void OnPaint()
    {
        // CPaintDC begins and ends painting, which validates the update region; the test checks
        // this with GetUpdateRect.
        CPaintDC dc(this);
        HICON hIcon = ::LoadIconW(NULL, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
        // Counts only paints where the DC, the text and the icon drawing all succeeded.
        if (dc.GetSafeHdc() != NULL && dc.TextOut(0, 0, L"+") && dc.DrawIcon(20, 0, hIcon))
            ++m_nPaintedText;
    }
};

TEST(MessageMap, HandlersReceiveTheirMessagesUnpacked)
{
    CSignatureDialog dlg;
    HWND hSlider = NULL;
    LRESULT lDragIcon = 0;
    bool bPaintValidated = false;
    bool bClientDrawn = false;
    dlg.Do([&] {
           hSlider = ::GetDlgItem(dlg.m_hWnd, IDC_SLIDER);
           dlg.SendMessage(WM_CHAR, 'b', MAKELPARAM(1, 0x30));
           // 0x13 masks to 0x10, so OnSysCommand records "about 77" and skips the default
           // processing.
           dlg.SendMessage(WM_SYSCOMMAND, 0x13, 77);
           lDragIcon = dlg.SendMessage(WM_QUERYDRAGICON);
           dlg.Invalidate();
           // UpdateWindow sends WM_PAINT directly, so the paint count is already updated on the
           // next line.
           dlg.UpdateWindow();
           RECT rc;
           bPaintValidated = dlg.m_nPaintedText > 0 && !::GetUpdateRect(dlg.m_hWnd, &rc, FALSE);
           CDC* pDC = dlg.GetDC();
           // ReleaseDC returns 1 when the DC was released.
           bClientDrawn = pDC != nullptr && pDC->TextOut(4, 4, L"+") && dlg.ReleaseDC(pDC) == 1;
           ::SetFocus(hSlider);
           PostKey(VK_RIGHT);  // the trackbar tells its parent with WM_HSCROLL
       })
        .Then([&] { return dlg.m_hScrollBar != NULL; })
        .Do([&] { dlg.PostMessage(WM_SYSCOMMAND, SC_CLOSE); });  // default processing: closes

    // SC_CLOSE falls to default processing, which cancels, so DoModal returns IDCANCEL and
    // "cancel" is the last handler event.
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ((std::vector<std::string>{"char 98 1 48", "about 77", "scroll line down", "cancel"}),
              Without(dlg.m_events, {"create", "init", "destroy"}));
    EXPECT_EQ(hSlider, dlg.m_hScrollBar);
    EXPECT_EQ(0x1234, lDragIcon);
    EXPECT_TRUE(bPaintValidated);
    EXPECT_TRUE(bClientDrawn);
}

TEST(MessageMap, SystemMenuAndIcons)
{
    CTestDialog dlg(IDD_BASIC);
    CString item;
    UINT nLastId = 0;
    bool bIconSet = false;
    dlg.Do([&] {
        CMenu* pMenu = dlg.GetSystemMenu(FALSE);
        ASSERT_NE(nullptr, pMenu);
        pMenu->AppendMenu(MF_SEPARATOR);
        // 0x10 keeps the low four bits clear, as system menu command ids require.
        pMenu->AppendMenu(MF_STRING, 0x10, L"バージョン情報(&A)...");
        pMenu->DeleteMenu(SC_MOVE, MF_BYCOMMAND);
        // Move was deleted and the separator and new item were appended, so the last item is
        // expected to be the new one, with id 0x10.
        nLastId = pMenu->GetMenuItemID(pMenu->GetMenuItemCount() - 1);
        pMenu->GetMenuString(0x10, item, MF_BYCOMMAND);
        HICON hIcon = ::LoadIconW(NULL, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
        dlg.SetIcon(hIcon, TRUE);
        // Reads back the big icon and also requires that the dialog is not minimised.
        bIconSet = dlg.GetIcon(TRUE) == hIcon && !dlg.IsIconic();
        dlg.EndDialog(IDOK);
    });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(0x10u, nLastId);
    EXPECT_EQ(L"バージョン情報(&A)...", std::wstring(item));
    EXPECT_TRUE(bIconSet);
}

}  // namespace
