#pragma once
#include "Framework.h"

// The first tab page: mip-mapping, window mode and gamma, plus the buttons that start the
// gamepad tool and create the desktop link. Its PreTranslateMessage is the Enter/Esc filter
// that every page shares, so those keys close the main dialog rather than the page.
class CGlobalPage : public CDialog
{
public:
    explicit CGlobalPage(CWnd* pParent = NULL);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Shared by every page: lets Enter and Esc through to the main dialog.
    static BOOL IsDialogCloseKey(const MSG* pMsg);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnPaint();
    afx_msg void OnMipMap();
    afx_msg void OnWindowMode();
    afx_msg void OnGamepadSettings();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnCreateShortcut();
    const MessageMap* GetMessageMap() const override;

private:
    void ShowGammaText(double value);

    int m_bMipMap;
    int m_bWindowMode;
    int m_nGammaPos;
};
