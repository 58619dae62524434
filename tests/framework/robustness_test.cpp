// Framework edges that a dialog's author relies on without seeing them: a dialog's own
// key handlers before the dialog keys, the creation hook attaching only the dialog,
// temporary objects surviving their handle becoming permanent, a destructor that no
// longer routes messages to the half-destroyed object, GetSafeHwnd on NULL.

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "TestDialog.h"
#include "resource.h"

void* operator new(size_t size)
{
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

// GCC cannot see that this operator new and delete pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Freed objects are overwritten, so that a test using a deleted object sees garbage
// instead of the values that happen to be left in its memory.
void operator delete(void* p) noexcept
{
    if (p != nullptr)
        std::memset(p, 0xDD, _msize(p));
    std::free(p);
}

void operator delete(void* p, size_t) noexcept
{
    ::operator delete(p);
}

namespace {

// ---- A dialog's own keys ---------------------------------------------------------------

class CKeyDialog : public CTestDialog
{
public:
    CKeyDialog() : CTestDialog(IDD_KEYS) {}

    std::vector<std::string> m_pressed;  // buttons pressed: "B", "X"
    int m_nOwnKeys = 0;                  // key messages that reached the dialog's handlers

    const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            MapMessage(WM_KEYDOWN, &CKeyDialog::OnKeyDown),
            MapMessage(WM_CHAR, &CKeyDialog::OnChar),
            MapCommand(BN_CLICKED, IDC_KEY_B, &CKeyDialog::OnPressB),
            MapCommand(BN_CLICKED, IDC_KEY_X, &CKeyDialog::OnPressX),
        };
        static const MessageMap map(CTestDialog::GetMessageMap(), entries);
        return &map;
    }

private:
    static bool Dropped(UINT nChar) { return nChar == 0x42 || nChar == 0x62; }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        ++m_nOwnKeys;
        if (!Dropped(nChar))
            CDialog::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        ++m_nOwnKeys;
        if (!Dropped(nChar))
            CDialog::OnChar(nChar, nRepCnt, nFlags);
    }
    afx_msg void OnPressB() { m_pressed.push_back("B"); }
    afx_msg void OnPressX() { m_pressed.push_back("X"); }
};

struct KeyCase
{
    const char* name;
    int focusId;      // 0: the dialog window itself has the focus
    UINT message;
    WPARAM key;
    std::vector<std::string> pressed;
    int ownKeys;      // times the dialog's handlers saw the key (a key-down is also translated)
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class OwnKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(OwnKeys, ReachTheDialogsHandlersBeforeTheDialogKeys)
{
    const KeyCase& c = GetParam();
    CKeyDialog dlg;
    dlg.Do([&] {
           HWND hFocus = c.focusId ? ::GetDlgItem(dlg.m_hWnd, c.focusId) : dlg.m_hWnd;
           ::SetFocus(hFocus);
           // A key-down carries its scan code, so that translating it gives the character.
           UINT scan = c.message == WM_KEYDOWN ? ::MapVirtualKeyW(static_cast<UINT>(c.key), MAPVK_VK_TO_VSC) : 0;
           ::PostMessageW(hFocus, c.message, c.key, 1 | (static_cast<LPARAM>(scan) << 16));
       })
        .Do([] {})  // the key and what it was translated into are handled before this tick
        .Do([&] { dlg.EndDialog(IDOK); });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(c.pressed, dlg.m_pressed);
    EXPECT_EQ(c.ownKeys, dlg.m_nOwnKeys);
}

const std::vector<std::string> kNone;
const std::vector<std::string> kB = {"B"};
const std::vector<std::string> kX = {"X"};

INSTANTIATE_TEST_SUITE_P(
    Keys, OwnKeys,
    ::testing::Values(KeyCase{"LowerBToTheDialog", 0, WM_CHAR, 'b', kNone, 1},
                      KeyCase{"UpperBToTheDialog", 0, WM_CHAR, 'B', kNone, 1},
                      KeyCase{"BKeyDownToTheDialog", 0, WM_KEYDOWN, 'B', kNone, 1},
                      KeyCase{"Numpad2KeyDownToTheDialog", 0, WM_KEYDOWN, VK_NUMPAD2, kNone, 1},
                      KeyCase{"OtherMnemonicToTheDialog", 0, WM_CHAR, 'x', kX, 1},
                      KeyCase{"XKeyDownToTheDialog", 0, WM_KEYDOWN, 'X', kX, 2},
                      KeyCase{"LowerBToAControl", IDC_KEY_X, WM_CHAR, 'b', kB, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(OwnKeys, EnterToTheDialogItselfStillPressesTheDefaultButton)
{
    CKeyDialog dlg;
    dlg.Do([&] {
           ::SetFocus(dlg.m_hWnd);
           ::PostMessageW(dlg.m_hWnd, WM_KEYDOWN, VK_RETURN, 1);
       })
        .Then([] { return false; });  // the key alone has to end the dialog

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(1, dlg.m_nOwnKeys);
    EXPECT_EQ(std::vector<std::string>({"create", "init", "ok", "destroy"}), dlg.m_events);
}

// ---- Creation hook -----------------------------------------------------------------------

INT_PTR CALLBACK PlainDlgProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

TEST(CreateHook, AttachesTheDialogAndLetsAnEarlierWindowPass)
{
    CWnd wnd;
    AfxHookWindowCreate(&wnd);
    // On Japanese systems an input method's window may be created on the thread first.
    HWND hOther = ::CreateWindowExW(0, L"STATIC", L"input method", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                                    ::GetModuleHandleW(NULL), NULL);
    HWND hDlg = ::CreateDialogParamW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(IDD_NOINIT), NULL,
                                     PlainDlgProc, 0);
    AfxUnhookWindowCreate();

    ASSERT_NE(nullptr, hOther);
    ASSERT_NE(nullptr, hDlg);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hOther));
    EXPECT_EQ(hDlg, wnd.m_hWnd);
    EXPECT_EQ(&wnd, CWnd::FromHandlePermanent(hDlg));
    wnd.DestroyWindow();
    ::DestroyWindow(hOther);
}

// ---- Temporary objects ---------------------------------------------------------------------

TEST(TemporaryWindows, StayValidWhenTheirHandleBecomesPermanent)
{
    CTestDialog dlg(IDD_BASIC);
    HWND hButton = NULL;
    HWND hSeenEarlier = NULL;
    int nIdSeenEarlier = 0;
    dlg.Do([&] {
        hButton = ::GetDlgItem(dlg.m_hWnd, IDC_OTHER_BUTTON);
        CWnd* pEarlier = dlg.GetDlgItem(IDC_OTHER_BUTTON);  // a temporary object
        CButton button;
        button.SubclassWindow(hButton);  // the handle becomes permanent in the same message
        hSeenEarlier = pEarlier->m_hWnd;
        nIdSeenEarlier = pEarlier->GetDlgCtrlID();
        button.UnsubclassWindow();
        dlg.EndDialog(IDOK);
    });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(hButton, hSeenEarlier);
    EXPECT_EQ(IDC_OTHER_BUTTON, nIdSeenEarlier);
}

// ---- Destruction order ---------------------------------------------------------------------

// A modeless dialog with a combo member that has the focus; its kill-focus handler
// counts the calls that arrive once the object's destruction has begun.
class CComboMemberDialog : public CDialog
{
public:
    static int s_nLateCalls;
    CComboBox m_combo;
    bool m_bDestroying = false;

    ~CComboMemberDialog() override { m_bDestroying = true; }

    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_COMBO, m_combo); }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageEntry entries[] = {
            MapCommand(CBN_KILLFOCUS, IDC_COMBO, &CComboMemberDialog::OnComboKillFocus),
        };
        static const MessageMap map(CDialog::GetMessageMap(), entries);
        return &map;
    }

private:
    afx_msg void OnComboKillFocus()
    {
        if (m_bDestroying)
            ++s_nLateCalls;
    }
};

int CComboMemberDialog::s_nLateCalls = 0;

TEST(Destruction, NoHandlerRunsOnAHalfDestroyedObjectAndTheWindowGoes)
{
    CComboMemberDialog::s_nLateCalls = 0;
    CComboMemberDialog* pDlg = new CComboMemberDialog;
    ASSERT_TRUE(pDlg->Create(IDD_BASIC));
    HWND hDlg = pDlg->m_hWnd;
    HWND hCombo = ::GetDlgItem(hDlg, IDC_COMBO);
    pDlg->ShowWindow(SW_SHOW);
    ::SetActiveWindow(hDlg);
    ::SetFocus(hCombo);
    ASSERT_EQ(hCombo, ::GetFocus());

    delete pDlg;

    EXPECT_EQ(0, CComboMemberDialog::s_nLateCalls);
    EXPECT_FALSE(::IsWindow(hCombo));
    EXPECT_FALSE(::IsWindow(hDlg));
}

// ---- GetSafeHwnd -------------------------------------------------------------------------------

TEST(SafeHandle, IsNullForAMissingControl)
{
    CTestDialog dlg(IDD_BASIC);
    HWND hMissing = reinterpret_cast<HWND>(1);
    HWND hPresent = NULL;
    dlg.Do([&] {
        hMissing = dlg.GetDlgItem(4242)->GetSafeHwnd();
        hPresent = dlg.GetDlgItem(IDC_COMBO)->GetSafeHwnd();
        dlg.EndDialog(IDOK);
    });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(NULL, hMissing);
    EXPECT_NE(nullptr, hPresent);
}

}  // namespace
