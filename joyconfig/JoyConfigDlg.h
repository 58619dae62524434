#pragma once
// The main dialog of VdkJoyConfig: 15 game functions and three sets of direction keys
// assigned to controller inputs, worked with mouse, keyboard or the controller itself.
#include "Framework.h"
#include "FocusNotifyButton.h"
#include "PadTypes.h"
#include "PadValues.h"
#include "resource.h"

const int PAD_COMBO_BLANK = 32;  // the blank last entry of a function combo
const int PAD_FUNCTION_COUNT = 15;

class CJoyConfigDlg;
struct AssignPattern;

// One game function: its slot in "padsin000", its combo, the help line shown while the
// combo is current, and the member that holds its assignment.
struct FunctionCombo
{
    int nSlot;
    int nComboId;
    UINT nHelpId;
    int CJoyConfigDlg::*pnMember;
};

class CJoyConfigDlg : public CDialog
{
public:
    explicit CJoyConfigDlg(CWnd* pParent = NULL);
    ~CJoyConfigDlg() override;

    BOOL DestroyWindow() override;

    // Makes the control that now gets the focus current when it is a function combo or
    // a button of the help-line table; called when a focus-notifying button or the
    // dialog itself loses the focus.
    void TrackFocus(CWnd* pNewWnd);
    // pWnd as the main dialog when it is the one that exists now, else NULL.
    static CJoyConfigDlg* FromWnd(CWnd* pWnd);

    // Slots 0 to 26 of "padsin000" (NULL for 27) and mode flags 0 to 3 (NULL for 4).
    int* GetAssignSlot(int nSlot);
    int* GetModeSlot(int nIndex);

    // The 15 game functions in slot order; the one place that ties slot, combo, help
    // line and member together.
    static const FunctionCombo s_aFunctions[PAD_FUNCTION_COUNT];
    // The row of a function slot or of a combo id; NULL for any other.
    static const FunctionCombo* FunctionOfSlot(int nSlot);
    static const FunctionCombo* FunctionOfCombo(int nComboId);

    enum { IDD = IDD_JOYCONFIG_DIALOG };

private:
    static CJoyConfigDlg* s_pLive;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    const MessageMap* GetMessageMap() const override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnTimer(UINT nIDEvent);

    // Focus, keyboard and F1 of the dialog window itself.
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);

    // Notifications of the 15 function combos; the id picks the row of the combo table.
    afx_msg void OnSetfocusFunction(UINT nID);
    afx_msg void OnKillfocusFunction(UINT nID);
    afx_msg void OnSelchangeFunctionCombo(UINT nID);

    // Buttons and check boxes of the right-hand column.
    afx_msg void OnPadEnable();
    afx_msg void OnForceFeedback();
    afx_msg void OnSlider();
    afx_msg void OnPov();
    afx_msg void OnMoveKeys();
    afx_msg void OnCameraKeys();
    afx_msg void OnMenuKeys();
    afx_msg void OnPadTest();
    afx_msg void OnHelpButton();
    afx_msg void OnDefaultPattern();
    afx_msg void OnPatternA();
    afx_msg void OnPatternB();
    afx_msg void OnPatternC();
    afx_msg void OnPatternD();

    // Controller handling of one timer tick, after the platform-window probe.
    void HandlePad();
    // Clears every other function that holds the selection of combo nComboId.
    BOOL RemoveDuplicate(int nComboId);
    void OnSelchangeFunction();
    void ShowHelp(UINT nStringId);
    // Replaces the whole assignment and the three options with a ready-made pattern.
    void ApplyPattern(const AssignPattern& pattern);
    // Runs capture and confirmation for one direction-key group (up, down, left, right).
    void SetUpDirectionKeys(UINT nTitleId, BYTE bMenuMode, int anGroup[4]);

    // "padsin000" and "padmode000": loaded at start, tested and saved at close.
    void LoadPadValues();
    // TRUE when the dialog may close, FALSE when the user chose to stay.
    BOOL SavePadValues();

    CFocusNotifyButton m_btnPatternD;
    CFocusNotifyButton m_btnPatternC;
    CFocusNotifyButton m_btnDefaultPattern;
    CFocusNotifyButton m_btnHelp;
    CButton m_chkForceFeedback;
    CButton m_chkSlider;
    CButton m_chkPov;
    CButton m_chkPadEnable;
    CFocusNotifyButton m_btnPadTest;
    CFocusNotifyButton m_btnPatternB;
    CFocusNotifyButton m_btnPatternA;
    CFocusNotifyButton m_btnClose;
    CFocusNotifyButton m_btnCameraKeys;
    CFocusNotifyButton m_btnMoveKeys;
    CFocusNotifyButton m_btnMenuKeys;

    // Function assignments, slots 0 to 12 (PadInputCode: -1 none, 0 to 31 a button,
    // 32 the blank entry until its combo loses the focus).
    int m_nAutoRun;
    int m_nMacroCtrl;
    int m_nCameraSwitch;
    int m_nMacroAlt;
    int m_nHealTargetLock;
    int m_nCancel;
    int m_nMainMenu;
    int m_nConfirm;
    int m_nActiveWindow;
    int m_nHideMenu;
    int m_nDirToMenu;
    int m_nDirToCamera;
    int m_nLogout;
    CString m_strHelp;
    int m_nScreenshot;   // slot 25
    int m_nDirToggle;    // slot 26

    int* m_pCurAssign;   // slot a newly pressed controller button goes to, or NULL
    int m_nCurCtrl;      // control that controller Button1 operates
    int m_nMoveKey[4];   // up, down, left, right: slots 13 to 16
    int m_nCameraKey[4]; // slots 17 to 20
    int m_nMenuKey[4];   // slots 21 to 24
    BYTE m_bBusy;        // a sub-dialog or the save question is open: leave the controller alone

    // Mode flags of "padmode000".
    int m_bPadEnable;
    int m_bForceFeedback;
    int m_bSlider;
    int m_bPov;
    BYTE m_bAutoSave;    // the platform window was found: save without asking
    HICON m_hIcon;
};

// Buttons whose focus makes them the current control, with their help line.
struct ButtonHelp
{
    int nCtrlId;
    int nStringId;
};
extern const ButtonHelp g_aButtonHelp[];
