// Modeless pages inside a tab control, switched by the tab control's notifications, and
// the keys a page passes on to the modal dialog through PreTranslateMessage.

#include <gtest/gtest.h>

#include "TestDialog.h"
#include "resource.h"

namespace {

// Records each Enter or Escape key-down it sees before any other handling. When m_bPassEnterEsc is
// set it returns FALSE so the page's own dialog translation skips the key and the host dialog can
// act on it. Otherwise the key goes to CDialog::PreTranslateMessage, which the
// EscapeKeptCancelsThePage case expects to end in this page's OnCancel.
class CTestPage : public CDialog
{
public:
    explicit CTestPage(bool bPassEnterEsc) : CDialog(IDD_PAGE), m_bPassEnterEsc(bPassEnterEsc) {}

    std::vector<std::string> m_events;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
            m_events.push_back(pMsg->wParam == VK_RETURN ? "saw enter" : "saw escape");
            if (m_bPassEnterEsc)
                return FALSE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }
    // These handlers only record the event and never call EndDialog, so a modeless page stays open
    // on Enter or Escape.
    void OnOK() override { m_events.push_back("page ok"); }
    void OnCancel() override { m_events.push_back("page cancel"); }

private:
    bool m_bPassEnterEsc;
};

// A modal dialog that creates both pages as children of its tab control and shows the page of the
// selected tab as the tab control reports selection changes.
class CHostDialog : public CTestDialog
{
public:
    explicit CHostDialog(bool bPagesPassEnterEsc = true)
        : CTestDialog(IDD_HOST), m_first(bPagesPassEnterEsc), m_second(bPagesPassEnterEsc) {}

    CTabCtrl m_tab;
    CTestPage m_first;
    CTestPage m_second;

    void DoDataExchange(CDataExchange* pDX) override
    {
        CTestDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_TAB, m_tab);
    }

    BOOL OnInitDialog() override
    {
        CTestDialog::OnInitDialog();
        m_tab.InsertItem(0, L"Global");
        // The second tab uses the mask overload with Japanese text, so both InsertItem forms are
        // exercised.
        m_tab.InsertItem(TCIF_TEXT, 1, L"サウンド", 0, 0);
        // The tab control is the parent, not the dialog; the first test checks this through
        // GetParent.
        m_first.Create(IDD_PAGE, &m_tab);
        m_second.Create(IDD_PAGE, &m_tab);
        // Only the first page starts visible, matching tab 0 being selected after the two inserts.
        m_first.ShowWindow(SW_SHOW);
        m_second.ShowWindow(SW_HIDE);
        return TRUE;
    }

    const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            MapNotify(TCN_SELCHANGING, IDC_TAB, &CHostDialog::OnTabSelChanging),
            MapNotify(TCN_SELCHANGE, IDC_TAB, &CHostDialog::OnTabSelChange),
        };
        // Chaining to CTestDialog's map keeps its entries, which record "create", "init", "ok" and
        // the other base events.
        static const MessageMap map(CTestDialog::GetMessageMap(), entries);
        return &map;
    }

    // Returns nullptr for -1 (no selection) or any index past 1, so the handlers then only log.
    CTestPage* Page(int nTab) { return nTab == 0 ? &m_first : nTab == 1 ? &m_second : nullptr; }

protected:
    // TCN_SELCHANGING arrives before the selection moves, so GetCurSel still gives the tab being
    // left. Setting *pResult to 0 lets the change go ahead.
    afx_msg void OnTabSelChanging(NMHDR*, LRESULT* pResult)
    {
        int nTab = m_tab.GetCurSel();
        m_events.push_back("leave " + std::to_string(nTab));
        if (CTestPage* pPage = Page(nTab))
            pPage->ShowWindow(SW_HIDE);
        *pResult = 0;
    }
    // TCN_SELCHANGE arrives after the move, so GetCurSel is the new tab. A click on tab 1 from tab
    // 0 logs "leave 0", then "enter 1".
    afx_msg void OnTabSelChange(NMHDR*, LRESULT* pResult)
    {
        int nTab = m_tab.GetCurSel();
        m_events.push_back("enter " + std::to_string(nTab));
        if (CTestPage* pPage = Page(nTab))
            pPage->ShowWindow(SW_SHOW);
        *pResult = 0;
    }
};

// Clicks the middle of an item's rectangle. For example, left 60, right 120, top 2, bottom 22
// gives the point (90, 12). The messages are posted, so the tab control handles them in the modal
// loop after the calling callback returns.
void ClickTab(CTabCtrl& tab, int nItem)
{
    RECT rc = {};
    tab.SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&rc));
    LPARAM lPoint = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    tab.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    tab.PostMessage(WM_LBUTTONUP, 0, lPoint);
}

TEST(Pages, TabNotificationsSwitchTheModelessPages)
{
    CHostDialog dlg;
    bool bChildrenOfTab = false;
    bool bFirstShownAtStart = false;
    dlg.Do([&] {
           bChildrenOfTab = ::GetParent(dlg.m_first.m_hWnd) == dlg.m_tab.m_hWnd &&
                            ::GetParent(dlg.m_second.m_hWnd) == dlg.m_tab.m_hWnd;
           bFirstShownAtStart = dlg.m_first.IsWindowVisible() && !dlg.m_second.IsWindowVisible();
           ClickTab(dlg.m_tab, 1);
       })
        .Then([&] { return dlg.m_second.IsWindowVisible() != FALSE; })
        .Do([&] { dlg.EndDialog(IDOK); });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(bChildrenOfTab);
    EXPECT_TRUE(bFirstShownAtStart);
    // "leave 0" and "enter 1" appear exactly once between the base dialog's events, so the click
    // produced one change of selection.
    EXPECT_EQ((std::vector<std::string>{"create", "init", "leave 0", "enter 1", "destroy"}), dlg.m_events);
    // The pages' windows went with the dialog's.
    EXPECT_EQ(NULL, dlg.m_first.m_hWnd);
    EXPECT_EQ(NULL, dlg.m_second.m_hWnd);
}

struct PageKey
{
    const char* name;
    UINT vk;
    bool bPagePasses;
    INT_PTR result;  // IDABORT: the host stayed open
    std::vector<std::string> hostEvents;
    std::vector<std::string> pageEvents;
};

void PrintTo(const PageKey& key, std::ostream* os)
{
    *os << key.name;
}

class PageKeys : public ::testing::TestWithParam<PageKey>
{
};

TEST_P(PageKeys, PageSeesTheKeyFirst)
{
    const PageKey& key = GetParam();
    CHostDialog dlg(key.bPagePasses);
    dlg.Do([&] {
           ::SetFocus(::GetDlgItem(dlg.m_first.m_hWnd, IDC_PAGE_CHECK));
           // The focus is first put on a control inside the first page, so the posted key is
           // addressed to a descendant of the page.
           PostKey(key.vk);
       })
        .Then([&] { return !dlg.m_first.m_events.empty(); })
        .Do([&] { dlg.EndDialog(IDABORT); });

    EXPECT_EQ(key.result, dlg.DoModal());
    EXPECT_EQ(key.hostEvents, dlg.m_events);
    EXPECT_EQ(key.pageEvents, dlg.m_first.m_events);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PageKeys,
    ::testing::Values(
        PageKey{"EnterPassedOnClosesTheHost", VK_RETURN, true, IDOK, {"create", "init", "ok", "destroy"}, {"saw enter"}},
        PageKey{"EscapePassedOnCancelsTheHost", VK_ESCAPE, true, IDCANCEL, {"create", "init", "cancel", "destroy"},
                {"saw escape"}},
        PageKey{"EscapeKeptCancelsThePage", VK_ESCAPE, false, IDABORT, {"create", "init", "destroy"},
                {"saw escape", "page cancel"}}),
    [](const ::testing::TestParamInfo<PageKey>& info) { return std::string(info.param.name); });

}  // namespace
