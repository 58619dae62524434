// The control wrappers, bound to a dialog's controls with DDX_Control.

#include <gtest/gtest.h>

#include "TestDialog.h"
#include "resource.h"

namespace {

// Binds the slider, combo box and check box of IDD_BASIC to wrapper members through DDX_Control,
// so script steps can call the wrappers once the dialog exists.
class CControlsDialog : public CTestDialog
{
public:
    CControlsDialog() : CTestDialog(IDD_BASIC) {}

    CSliderCtrl m_slider;
    CComboBox m_combo;
    CButton m_check;

    void DoDataExchange(CDataExchange* pDX) override
    {
        CTestDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_SLIDER, m_slider);
        DDX_Control(pDX, IDC_COMBO, m_combo);
        DDX_Control(pDX, IDC_CHECK, m_check);
    }
};

TEST(Controls, WrappersDriveTheirControls)
{
    CControlsDialog dlg;
    std::vector<std::string> failures;
    // Collects failures instead of asserting, because a gtest ASSERT inside the step lambda would
    // only leave the lambda; the list is checked after DoModal returns.
    auto expect = [&](bool bHolds, const char* what) {
        if (!bHolds)
            failures.push_back(what);
    };
    dlg.Do([&] {
        // Both 70000 and the range top of 100000 exceed 16 bits, so the wrapper must not truncate
        // them.
        dlg.m_slider.SetRange(12, 100000, TRUE);
        dlg.m_slider.SetPos(70000);
        int nMin = 0, nMax = 0;
        dlg.m_slider.GetRange(nMin, nMax);
        expect(nMin == 12 && nMax == 100000, "slider range beyond 16 bits");
        expect(dlg.m_slider.GetPos() == 70000, "slider position");
        // 5 is below the minimum of 12, so the slider is expected to clamp it to 12.
        dlg.m_slider.SetPos(5);
        expect(dlg.m_slider.GetPos() == 12, "slider position kept in range");

        // The combo starts with four items, indices 0 to 3, so an unsorted append lands at index
        // 4.
        expect(dlg.m_combo.GetCount() == 4, "initial list");
        expect(dlg.m_combo.AddString(L"追加") == 4, "added at the end of an unsorted list");
        CString text;
        dlg.m_combo.GetLBText(4, text);
        expect(text == L"追加", "item text");
        expect(dlg.m_combo.FindStringExact(-1, L"Button2") == 1, "exact search");
        expect(dlg.m_combo.SetCurSel(2) == 2 && dlg.m_combo.GetCurSel() == 2, "selection");
        // Index 99 does not exist, so the test expects CB_ERR and an emptied string.
        expect(dlg.m_combo.GetLBText(99, text) == CB_ERR && text.IsEmpty(), "no such item");
        dlg.m_combo.ResetContent();
        expect(dlg.m_combo.GetCount() == 0 && dlg.m_combo.GetCurSel() == CB_ERR, "emptied");

        dlg.m_check.SetCheck(BST_CHECKED);
        expect(dlg.m_check.GetCheck() == BST_CHECKED && dlg.IsDlgButtonChecked(IDC_CHECK) == BST_CHECKED, "check");
        dlg.CheckDlgButton(IDC_CHECK, BST_UNCHECKED);
        expect(dlg.m_check.GetCheck() == BST_UNCHECKED, "uncheck through the dialog");
        // Ending from inside the step makes DoModal return IDOK once the step finishes.
        dlg.EndDialog(IDOK);
    });

    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(std::vector<std::string>(), failures);
}

}  // namespace
