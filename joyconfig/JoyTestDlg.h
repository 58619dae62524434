#pragma once
// The pad test dialog: three crosses follow the direction keys, fifteen lamps the
// buttons of the game functions, and a button tries the vibration.
#include "Framework.h"
#include "resource.h"

class CJoyTestDlg;

// One lamp: its control, the main dialog's slot of its function and the member here.
struct TestLamp
{
    int nLampId;
    int nSlot;
    int CJoyTestDlg::*pnMember;
};

class CJoyTestDlg : public CDialog
{
public:
    explicit CJoyTestDlg(CWnd* pParent = NULL);
    ~CJoyTestDlg() override;

    enum { IDD = IDD_JOYTEST };

    // The lamps in template order.
    static const TestLamp s_aLamps[];
    static const int s_nLampCount;

    // Filled by the caller before DoModal. Key sets in the order up, down, right, left.
    int m_nMoveKey[4];
    int m_nMenuKey[4];
    int m_nCameraKey[4];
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
    int m_nScreenshot;
    int m_nDirToggle;
    BYTE m_bForceFeedback;
    BYTE m_bSlider;
    BYTE m_bPov;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    const MessageMap* GetMessageMap() const override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg void OnVibrationTest();

    int GetButtonLevel(int nCode);
    int GetAxisLevel(int nCode);
};
