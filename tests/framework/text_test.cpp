// Text: CString formatting and conversions, Japanese string-table and template texts
// loaded intact as UTF-16, and a template's initial combo list.

#include <gtest/gtest.h>

#include "TestDialog.h"
#include "resource.h"

namespace {

TEST(Text, StringTableTextsLoadAsTheExactUtf16Text)
{
    const struct
    {
        UINT id;
        const wchar_t* text;
        BOOL loaded;
    } cases[] = {
        {IDS_JAPANESE, L"設定を保存しますか？", TRUE},
        {IDS_TWO_LINES, L"一行目\n二行目 ＡＢＣ", TRUE},
        {4321, L"", FALSE},
    };
    // Each string starts as "old", so the missing id 4321 shows that a failed LoadString leaves
    // the text empty rather than unchanged.
    for (const auto& c : cases) {
        CString text(L"old");
        EXPECT_EQ(c.loaded, text.LoadString(c.id)) << c.id;
        EXPECT_EQ(std::wstring(c.text), std::wstring(text)) << c.id;
    }
}

// The cases cover rounding (0.2999999821186066 to one decimal gives "0.3"), a kept minus sign on
// "-0.0", and width padding. They also cover %s taking a wide string and %hs a narrow one in a
// wide format, the narrow-format overload, and a 1000-character argument that must come back
// whole.
TEST(Text, FormatUsesMicrosoftWideSemantics)
{
    const struct
    {
        CString formatted;
        const wchar_t* expected;
    } cases[] = {
        {[] { CString s; s.Format(L"%d,%d,%d", -1, 0, 32); return s; }(), L"-1,0,32"},
        {[] { CString s; s.Format(L"%1.1f", 0.2999999821186066); return s; }(), L"0.3"},
        {[] { CString s; s.Format(L"%1.1f", -0.02); return s; }(), L"-0.0"},
        {[] { CString s; s.Format(L"%2d", 7); return s; }(), L" 7"},
        {[] { CString s; s.Format(L"[%s][%hs]", L"漢字", "ascii"); return s; }(), L"[漢字][ascii]"},
        {[] { CString s; s.Format("%04d", 18); return s; }(), L"0018"},
        {[] { CString s; s.Format(L"%s", std::wstring(1000, L'あ').c_str()); return s; }(),
         std::wstring(1000, L'あ').c_str()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::wstring(c.expected), std::wstring(c.formatted));
}

TEST(Text, ComparesConcatenatesAndConverts)
{
    CString a(L"VELDRAKE");
    CString b = a + L" " + CString("Config");
    EXPECT_EQ(CString(L"VELDRAKE Config"), b);
    EXPECT_TRUE(b == L"VELDRAKE Config");
    EXPECT_TRUE(b != a);
    EXPECT_EQ(0, CString(L"abc").CompareNoCase(L"ABC"));
    EXPECT_GT(CString(L"b").Compare(L"a"), 0);
    // ReverseFind returns 8, the index of the last space, so Mid(9) yields "Config".
    EXPECT_EQ(L"Config", std::wstring(b.Mid(b.ReverseFind(L' ') + 1)));
    EXPECT_STREQ("VELDRAKE Config", CW2A(b));
    EXPECT_STREQ(L"padsin000", CA2W("padsin000"));
    // The code page is the caller's choice: UTF-8 keeps Japanese both ways.
    EXPECT_STREQ(L"日本語", CA2W(CW2A(L"日本語", CP_UTF8), CP_UTF8));
}

TEST(Text, TemplateCaptionAndInitialListAreIntact)
{
    CTestDialog dlg(IDD_BASIC);
    CTestDialog plain(IDD_NOINIT);
    std::wstring caption;
    std::vector<std::wstring> items;
    // The initial -1 would survive if the plain dialog's callback never ran.
    LRESULT lPlainCount = -1;
    plain.Do([&] {
        lPlainCount = plain.SendDlgItemMessage(IDC_COMBO, CB_GETCOUNT);
        plain.EndDialog(IDOK);
    });
    dlg.Do([&] {
        wchar_t text[64] = L"";
        ::GetWindowTextW(dlg.m_hWnd, text, 64);
        caption = text;
        LRESULT n = dlg.SendDlgItemMessage(IDC_COMBO, CB_GETCOUNT);
        for (LRESULT i = 0; i < n; ++i) {
            wchar_t item[64] = L"";
            dlg.SendDlgItemMessage(IDC_COMBO, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
            items.push_back(item);
        }
        dlg.EndDialog(IDOK);
    });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(IDOK, plain.DoModal());
    EXPECT_EQ(L"テスト ダイアログ", caption);
    // The single-space item comes back as " ", untrimmed, and keeps its place between the others.
    EXPECT_EQ((std::vector<std::wstring>{L"Button1", L"Button2", L" ", L"日本語"}), items);
    EXPECT_EQ(0, lPlainCount);
}

// Reads the message box that is open in its modal loop, then answers No.
class CAnsweringDialog : public CTestDialog
{
public:
    CAnsweringDialog() : CTestDialog(IDD_BASIC) {}
    std::wstring m_shownText, m_shownCaption;
    HWND m_hBoxOwner = NULL;

protected:
    // Runs from the timer while MessageBox's own modal loop is active. The empty check answers
    // only the first box seen. Posting IDNO makes MessageBox return IDNO. The base handler is
    // still called for its own timer work.
    void OnTestTimer(UINT nIDEvent) override
    {
        HWND hBox = FindThreadMessageBox();
        if (nIDEvent == 1 && hBox != NULL && m_shownText.empty()) {
            m_shownText = ItemText(hBox, 0xFFFF);
            wchar_t caption[64] = L"";
            ::GetWindowTextW(hBox, caption, 64);
            m_shownCaption = caption;
            m_hBoxOwner = ::GetWindow(hBox, GW_OWNER);
            ::PostMessageW(hBox, WM_COMMAND, IDNO, 0);
        }
        CTestDialog::OnTestTimer(nIDEvent);
    }
};

TEST(Text, MessageBoxIsOwnedByTheWindowAndShowsJapaneseIntact)
{
    CAnsweringDialog dlg;
    HWND hDialog = NULL;
    int nAnswer = 0;
    dlg.Do([&] {
        hDialog = dlg.m_hWnd;
        // The timer has to be set before MessageBox, because MessageBox blocks this callback until
        // the box is answered.
        dlg.SetTimer(1, 20);
        CString text;
        text.LoadString(IDS_TWO_LINES);
        nAnswer = dlg.MessageBox(text, L"ゲームパッド", MB_YESNOCANCEL);
        dlg.EndDialog(IDOK);
    });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(IDNO, nAnswer);
    EXPECT_EQ(L"一行目\n二行目 ＡＢＣ", dlg.m_shownText);
    EXPECT_EQ(L"ゲームパッド", dlg.m_shownCaption);
    // The box's owner is the dialog's window because the member MessageBox of the dialog was used.
    EXPECT_EQ(hDialog, dlg.m_hBoxOwner);
}

}  // namespace
