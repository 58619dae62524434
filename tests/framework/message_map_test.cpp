// Message maps: entries by message, command and id range, chaining to the base class's
// map, and default processing of what no map handles.

#include <gtest/gtest.h>

#include "TestDialog.h"
#include "resource.h"

namespace {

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
        static const MessageMap map(CTestDialog::GetMessageMap(), entries);
        return &map;
    }

protected:
    afx_msg void OnFocusButton() { m_events.push_back("base focus button"); }
    afx_msg void OnOtherButton() { m_events.push_back("base other button"); }
    afx_msg LRESULT OnApp(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam) + 1; }
};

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
        static const MessageMap map(CBaseMapDialog::GetMessageMap(), entries);
        return &map;
    }

protected:
    afx_msg void OnFocusButtonHere() { m_events.push_back("derived focus button"); }
    afx_msg void OnRange(UINT nID) { m_events.push_back("range " + std::to_string(nID)); }
    afx_msg void OnComboSetFocus() { m_events.push_back("combo set focus"); }
    afx_msg void OnComboKillFocus() { m_events.push_back("combo kill focus"); }
    afx_msg BOOL OnHelpInfo(HELPINFO*)
    {
        m_events.push_back("help");
        return 7;
    }
};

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
        lApp = dlg.SendMessage(WM_APP, 41);
        HELPINFO info = {};
        info.cbSize = sizeof(info);
        lHelp = dlg.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        lCaptionLength = dlg.SendMessage(WM_GETTEXTLENGTH);  // no entry: the dialog's own processing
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
    EXPECT_EQ(static_cast<LRESULT>(wcslen(L"テスト ダイアログ")), lCaptionLength);
}

// A button whose own map sees its focus changes once DDX_Control has bound it.
class CFocusButton : public CButton
{
public:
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
        bButtonBound = CWnd::FromHandle(hButton) == &dlg.m_btnFocus && dlg.m_btnFocus.m_hWnd == hButton;
        ::SetFocus(hCheck);
        dlg.GotoDlgCtrl(dlg.GetDlgItem(IDC_FOCUS_BUTTON));
        dlg.NextDlgCtrl();  // Focus -> Other, the next tab stop
        nKillFocus = dlg.m_btnFocus.m_nKillFocus;
        hNewFocus = dlg.m_btnFocus.m_hNewFocus;
        bSameObject = dlg.m_btnFocus.m_pNewFocus == dlg.GetDlgItem(IDC_OTHER_BUTTON);
        dlg.PrevDlgCtrl();  // back to Focus
    })
        .Do([&] { dlg.EndDialog(IDOK); });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(bButtonBound);
    EXPECT_EQ(2, dlg.m_btnFocus.m_nSetFocus);
    EXPECT_EQ(hOther, dlg.m_btnFocus.m_hOldFocus);  // the second focus gain came from Other
    EXPECT_EQ(1, nKillFocus);
    EXPECT_EQ(hOther, hNewFocus);
    EXPECT_TRUE(bSameObject);
    // The window is gone and the members are free again.
    EXPECT_EQ(NULL, dlg.m_btnFocus.m_hWnd);
    EXPECT_EQ(NULL, dlg.m_chkCheck.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hButton));
}

}  // namespace
