#pragma once
// The direction-key capture dialog: asks for up, down, right and left in turn; for each
// the player holds a stick, slider, hat switch or button and presses Button1.
#include "Framework.h"
#include "resource.h"

class CAxisDlg : public CDialog
{
public:
    explicit CAxisDlg(CWnd* pParent = NULL);
    ~CAxisDlg() override = default;

    enum { IDD = IDD_AXIS };

    CString m_strTitle;   // heading, set by the caller
    CString m_strPrompt;  // the prompt of the current direction
    int m_nPhase;         // 0 to 7: show a prompt, wait for a capture, ... four times
    int m_nUp;            // results; 0 (Button1) until captured
    int m_nDown;
    int m_nRight;
    int m_nLeft;
    BYTE m_bStop;         // non-zero: the timer only writes its debug line
    BYTE m_bUsePOV;       // hat switches may be captured
    BYTE m_bUseSlider;    // sliders may be captured

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT nIDEvent);

    // The code of the input held while Button1 was newly pressed at the last poll.
    int GetPressedInput();

private:
    void ShowPrompt(UINT nStringId);
    // Waits for a capture into *pnResult; TRUE once one was made.
    BOOL Capture(int* pnResult, BOOL bTurn);
};
