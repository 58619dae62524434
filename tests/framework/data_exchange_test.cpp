// Dialog data exchange: members to controls and back for every kind, including the
// values a control cannot show.

#include <gtest/gtest.h>

#include "TestDialog.h"
#include "resource.h"

namespace {

// Exchanges one member for each control kind: free text, a signed number, a combo index, a check
// state and a slider position.
class CExchangeDialog : public CTestDialog
{
public:
    CExchangeDialog() : CTestDialog(IDD_BASIC) {}

    CString m_strText;
    int m_nNumber = 0;
    // -1 means no combo selection.
    int m_nIndex = -1;
    int m_nCheck = 0;
    int m_nSlider = 0;

    void DoDataExchange(CDataExchange* pDX) override
    {
        CTestDialog::DoDataExchange(pDX);
        DDX_Text(pDX, IDC_EDIT_TEXT, m_strText);
        DDX_Text(pDX, IDC_EDIT_INT, m_nNumber);
        DDX_CBIndex(pDX, IDC_COMBO, m_nIndex);
        DDX_Check(pDX, IDC_CHECK, m_nCheck);
        DDX_Slider(pDX, IDC_SLIDER, m_nSlider);
    }
};

// One set of member values, used both as the input and as the expected result of a round trip.
struct Values
{
    const wchar_t* text;
    int number;
    int index;
    int check;
    int slider;
};

TEST(DataExchange, InitialisationShowsTheMembers)
{
    CExchangeDialog dlg;
    dlg.m_strText = L"日本語のテキスト";
    dlg.m_nNumber = -42;
    dlg.m_nIndex = 3;
    dlg.m_nCheck = 1;
    dlg.m_nSlider = 37;
    std::wstring text, number;
    LRESULT lIndex = 0, lCheck = 0, lSlider = 0;
    // Reads the controls directly through window messages, bypassing DDX, to see what
    // initialisation put there.
    dlg.Do([&] {
        text = ItemText(dlg.m_hWnd, IDC_EDIT_TEXT);
        number = ItemText(dlg.m_hWnd, IDC_EDIT_INT);
        lIndex = dlg.SendDlgItemMessage(IDC_COMBO, CB_GETCURSEL);
        lCheck = dlg.SendDlgItemMessage(IDC_CHECK, BM_GETCHECK);
        lSlider = dlg.SendDlgItemMessage(IDC_SLIDER, TBM_GETPOS);
        dlg.EndDialog(IDOK);
    });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(L"日本語のテキスト", text);
    // -42 is expected as signed decimal text.
    EXPECT_EQ(L"-42", number);
    EXPECT_EQ(3, lIndex);
    EXPECT_EQ(BST_CHECKED, lCheck);
    EXPECT_EQ(37, lSlider);
}

TEST(DataExchange, RoundTripsKeepWhatTheControlsCanShow)
{
    // Members set, UpdateData(FALSE), UpdateData(TRUE): what comes back.
    const struct
    {
        Values in;
        Values out;
    } cases[] = {
        {{L"abc", 0, 0, 0, 0}, {L"abc", 0, 0, 0, 0}},
        {{L"ＡＢＣ　漢字", 2147483647, 3, 1, 100}, {L"ＡＢＣ　漢字", 2147483647, 3, 1, 100}},
        // No such entry (the earlier selection goes), a bad check state, beyond the range.
        {{L"x", 7, 45, 5, 150}, {L"x", 7, -1, 0, 100}},
        {{L"", -2147483647 - 1, 2, 0, 50}, {L"", -2147483647 - 1, 2, 0, 50}},
        {{L"y", 8, -1, -1, -3}, {L"y", 8, -1, 0, 0}},
        {{L"z", 9, 1, 1, 1}, {L"z", 9, 1, 1, 1}},
        {{L"w", 9, -7, 1, 1}, {L"w", 9, -1, 1, 1}},
    };
    CExchangeDialog dlg;
    std::vector<std::string> failures;
    dlg.Do([&] {
        for (const auto& c : cases) {
            dlg.m_strText = c.in.text;
            dlg.m_nNumber = c.in.number;
            dlg.m_nIndex = c.in.index;
            dlg.m_nCheck = c.in.check;
            dlg.m_nSlider = c.in.slider;
            // UpdateData(FALSE) writes the members into the controls, then UpdateData(TRUE) reads
            // them back; if either call fails, the case fails. In the third case, index 45 has no
            // item, so the selection is cleared and -1 comes back; check 5 reads back as 0, and
            // slider 150 is clamped to the range top of 100.
            bool bOk = dlg.UpdateData(FALSE) && dlg.UpdateData(TRUE);
            // The members are read right after the exchange, before the next case overwrites them.
            Values got = {dlg.m_strText, dlg.m_nNumber, dlg.m_nIndex, dlg.m_nCheck, dlg.m_nSlider};
            if (!bOk || wcscmp(got.text, c.out.text) != 0 || got.number != c.out.number || got.index != c.out.index ||
                got.check != c.out.check || got.slider != c.out.slider)
                failures.push_back("case with number " + std::to_string(c.in.number));
        }
        dlg.EndDialog(IDOK);
    });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(std::vector<std::string>(), failures);
}

TEST(DataExchange, UserInputIsReadBackAndAnUnreadableNumberFails)
{
    CExchangeDialog dlg;
    BOOL bRead = FALSE;
    BOOL bBadNumber = TRUE;
    int nNumberAfterBad = 0;
    HWND hFocusAfterBad = NULL;
    HWND hNumberEdit = NULL;
    dlg.Do([&] {
        hNumberEdit = ::GetDlgItem(dlg.m_hWnd, IDC_EDIT_INT);
        ::SetDlgItemTextW(dlg.m_hWnd, IDC_EDIT_TEXT, L"入力");
        ::SetDlgItemTextW(dlg.m_hWnd, IDC_EDIT_INT, L" 123 ");
        dlg.SendDlgItemMessage(IDC_COMBO, CB_SETCURSEL, 2);
        dlg.SendDlgItemMessage(IDC_CHECK, BM_SETCHECK, BST_CHECKED);
        dlg.SendDlgItemMessage(IDC_SLIDER, TBM_SETPOS, TRUE, 64);
        // The number edit holds " 123 " with surrounding spaces, which the test expects to be read
        // as 123.
        bRead = dlg.UpdateData(TRUE);

        ::SetDlgItemTextW(dlg.m_hWnd, IDC_EDIT_INT, L"12abc");
        // "12abc" cannot be read as a number, so this read fails. m_nNumber is expected to keep
        // 123 from the earlier read, and focus is expected to move to the number edit.
        bBadNumber = dlg.UpdateData(TRUE);
        nNumberAfterBad = dlg.m_nNumber;
        hFocusAfterBad = ::GetFocus();
        dlg.EndDialog(IDCANCEL);
    });

    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(bRead);
    EXPECT_EQ(L"入力", std::wstring(dlg.m_strText));
    EXPECT_EQ(2, dlg.m_nIndex);
    EXPECT_EQ(1, dlg.m_nCheck);
    EXPECT_EQ(64, dlg.m_nSlider);
    EXPECT_FALSE(bBadNumber);
    EXPECT_EQ(123, nNumberAfterBad);
    EXPECT_EQ(hNumberEdit, hFocusAfterBad);  // the user is put on the refused value
}

TEST(DataExchange, OkReadsTheControlsBeforeItEnds)
{
    CExchangeDialog dlg;
    dlg.Do([&] {
        ::SetDlgItemTextW(dlg.m_hWnd, IDC_EDIT_TEXT, L"OKで保存");
        // The click goes through OnOK, which the test expects to read the controls before ending,
        // so the typed text reaches m_strText after DoModal returns.
        dlg.SendDlgItemMessage(IDOK, BM_CLICK);
    });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(L"OKで保存", std::wstring(dlg.m_strText));
}

}  // namespace
