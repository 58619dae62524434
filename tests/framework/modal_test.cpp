// The modal loop: creation order, every way of closing, a refused creation, nested
// loops that keep dispatching the owner's timer, and an end requested from inside one.

#include <gtest/gtest.h>

#include "TestDialog.h"
#include "resource.h"

namespace {

// Expected event orders for the two ways a dialog can close.
const std::vector<std::string> kClosedByOk = {"create", "init", "ok", "destroy"};
const std::vector<std::string> kClosedByCancel = {"create", "init", "cancel", "destroy"};

// One way of closing: a name for the test, the closing action, the expected DoModal result and the
// expected events.
struct CloseRoute
{
    const char* name;
    std::function<void(CTestDialog&)> close;
    INT_PTR result;
    const std::vector<std::string>* events;
};

// Lets gtest print the parameter by its name.
void PrintTo(const CloseRoute& route, std::ostream* os)
{
    *os << route.name;
}

class ModalClose : public ::testing::TestWithParam<CloseRoute>
{
};

TEST_P(ModalClose, ReachesTheVirtualHandlerAndDestroysTheWindow)
{
    const CloseRoute& route = GetParam();
    CTestDialog dlg(IDD_BASIC);
    // The first step puts focus on the text edit so posted keys reach a control of this dialog;
    // the close runs as a second step, on a later tick.
    dlg.Do([&] { ::SetFocus(::GetDlgItem(dlg.m_hWnd, IDC_EDIT_TEXT)); }).Do([&] { route.close(dlg); });

    EXPECT_EQ(route.result, dlg.DoModal());
    EXPECT_EQ(*route.events, dlg.m_events);
    // The window is destroyed before DoModal returns, so m_hWnd is cleared.
    EXPECT_EQ(NULL, dlg.m_hWnd);
}

// Each route takes a different input path: a button click, Enter and Escape, the system close
// command, and Alt+F4. The test expects every cancel route to reach OnCancel.
INSTANTIATE_TEST_SUITE_P(
    Routes, ModalClose,
    ::testing::Values(
        CloseRoute{"OkButton", [](CTestDialog& d) { d.SendDlgItemMessage(IDOK, BM_CLICK); }, IDOK, &kClosedByOk},
        CloseRoute{"Enter", [](CTestDialog&) { PostKey(VK_RETURN); }, IDOK, &kClosedByOk},
        CloseRoute{"CancelButton", [](CTestDialog& d) { d.SendDlgItemMessage(IDCANCEL, BM_CLICK); }, IDCANCEL,
                   &kClosedByCancel},
        CloseRoute{"Escape", [](CTestDialog&) { PostKey(VK_ESCAPE); }, IDCANCEL, &kClosedByCancel},
        CloseRoute{"CloseBoxAndSystemMenuClose", [](CTestDialog& d) { d.PostMessage(WM_SYSCOMMAND, SC_CLOSE); },
                   IDCANCEL, &kClosedByCancel},
        CloseRoute{"AltF4", [](CTestDialog&) { PostKey(VK_F4, true); }, IDCANCEL, &kClosedByCancel}),
    [](const ::testing::TestParamInfo<CloseRoute>& info) { return std::string(info.param.name); });

// Refuses creation by returning -1 from WM_CREATE after the base has recorded "create".
class CRefusingDialog : public CTestDialog
{
public:
    CRefusingDialog() : CTestDialog(IDD_BASIC) {}
    const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {MapMessage(WM_CREATE, &CRefusingDialog::OnCreate)};
        static const MessageMap map(CTestDialog::GetMessageMap(), entries);
        return &map;
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        CTestDialog::OnCreate(lpCreateStruct);
        return -1;  // e.g. another copy of the program runs
    }
};

TEST(Modal, CreationRefusedByOnCreateReturnsAtOnce)
{
    // The refused dialog has no parent, so it is owned by the application's main window, which
    // this step sets to the owner.
    CTestDialog owner(IDD_NOINIT);
    CRefusingDialog refused;
    INT_PTR nRefusedResult = 0;
    bool bOwnerEnabledAfter = false;
    owner.Do([&] {
        AfxGetApp()->m_pMainWnd = &owner;
        // The test expects -1 at once, with only "create" recorded and no window left.
        nRefusedResult = refused.DoModal();
        // The owner must be enabled again even though the refused dialog never ran its loop.
        bOwnerEnabledAfter = owner.IsWindowEnabled() != FALSE;
        // Cleared so later tests do not find this dialog as the main window after it is gone.
        AfxGetApp()->m_pMainWnd = nullptr;
        owner.EndDialog(IDOK);
    });

    EXPECT_EQ(IDOK, owner.DoModal());
    EXPECT_EQ(-1, nRefusedResult);
    EXPECT_EQ((std::vector<std::string>{"create"}), refused.m_events);
    EXPECT_EQ(NULL, refused.m_hWnd);
    EXPECT_TRUE(bOwnerEnabledAfter);
}

// Counts its timer 1 while a message box of its own is open, and closes the box after three ticks.
class CTimerDialog : public CTestDialog
{
public:
    CTimerDialog() : CTestDialog(IDD_BASIC) {}
    int m_nTicksInBox = 0;

protected:
    // Counts timer 1 only while a box is open; the third such tick posts IDOK to the box, which
    // ends MessageBox with IDOK.
    void OnTestTimer(UINT nIDEvent) override
    {
        HWND hBox = FindThreadMessageBox();
        if (nIDEvent == 1 && hBox != NULL && ++m_nTicksInBox == 3)
            ::PostMessageW(hBox, WM_COMMAND, IDOK, 0);
        // Every timer, counted or not, still reaches the base handling.
        CTestDialog::OnTestTimer(nIDEvent);
    }
};

TEST(Modal, MessageBoxLoopKeepsDispatchingTheOwnersTimer)
{
    CTimerDialog dlg;
    int nAnswer = 0;
    dlg.Do([&] {
        // MessageBox runs a nested loop inside this step; OnTimer ignores the re-entering script
        // timer there, while timer 1 still reaches OnTestTimer.
        dlg.SetTimer(1, 20);
        nAnswer = dlg.MessageBox(L"待っています", L"Nested", MB_OKCANCEL);
        dlg.EndDialog(IDOK);
    });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(IDOK, nAnswer);
    // Exactly three: the box closes after the third tick, and later ticks find no box.
    EXPECT_EQ(3, dlg.m_nTicksInBox);
}

TEST(Modal, EndDialogFromASubDialogsLoopEndsTheOwnerAfterTheSubDialog)
{
    CTestDialog main(IDD_BASIC);
    CTestDialog sub(IDD_NOINIT);  // no parent: owned by the main window
    INT_PTR nSubResult = 0;
    bool bOwnedByMain = false;
    bool bMainDisabledMeanwhile = false;
    bool bMainHiddenBeforeSubEnds = false;

    // sub's steps run on sub's own timer inside the nested loop that main's first step starts.
    sub.Do([&] {
           bOwnedByMain = ::GetWindow(sub.m_hWnd, GW_OWNER) == main.m_hWnd;
           bMainDisabledMeanwhile = !main.IsWindowEnabled();
           // Ending main from inside sub's loop is expected to hide main at once, while main's
           // DoModal returns only after sub's does.
           main.EndDialog(IDOK);  // as a watch timer of the main dialog would
       })
        .Do([&] {
            bMainHiddenBeforeSubEnds = !main.IsWindowVisible();
            sub.EndDialog(IDCANCEL);
        });
    main.Do([&] {
        AfxGetApp()->m_pMainWnd = &main;
        nSubResult = sub.DoModal();
        AfxGetApp()->m_pMainWnd = nullptr;
    });

    // main's result is the IDOK requested from inside sub's loop.
    EXPECT_EQ(IDOK, main.DoModal());
    EXPECT_EQ(IDCANCEL, nSubResult);
    EXPECT_TRUE(bOwnedByMain);
    EXPECT_TRUE(bMainDisabledMeanwhile);
    EXPECT_TRUE(bMainHiddenBeforeSubEnds);
    // main records neither "ok" nor "cancel", because EndDialog does not go through OnOK or
    // OnCancel.
    EXPECT_EQ((std::vector<std::string>{"create", "init", "destroy"}), main.m_events);
}

}  // namespace
