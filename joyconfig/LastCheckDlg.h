#pragma once
// The direction-key confirmation dialog: a "+" over a gamepad picture follows the four
// captured codes live; Button1 or OK confirms them.
#include "Framework.h"
#include "resource.h"

class CLastCheckDlg : public CDialog
{
public:
    explicit CLastCheckDlg(CWnd* pParent = NULL);
    ~CLastCheckDlg() override = default;

    enum { IDD = IDD_LASTCHECK };

    // Set by the caller before DoModal; the dialog changes none of them.
    int m_nUp;
    int m_nDown;
    int m_nRight;
    int m_nLeft;
    BYTE m_bMenuMode;   // menu keys: the marker moves along one axis at a time

protected:
    const MessageMap* GetMessageMap() const override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT nIDEvent);
};

// The marker value of the last drawing, shared by every confirmation of the run.
extern int g_nLastMarkerX;
extern int g_nLastMarkerY;
