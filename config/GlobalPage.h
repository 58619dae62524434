#pragma once
#include "ConfigPage.h"

// The first tab page: mip-mapping, window mode and gamma, plus the buttons that start the
// gamepad tool and create the desktop link.
class CGlobalPage : public CConfigPage
{
public:
    explicit CGlobalPage(CWnd* pParent = NULL);

    // Starts the command line and waits, hidden and dropping every message of this
    // thread, until that program has ended; then shows the main window again. Returns 0.
    int RunAndWait(const char* pszCommandLine);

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
    // Creates the desktop link to the boot stub in folder; TRUE when it was saved.
    BOOL CreateDesktopShortcut(const char* folder);

    int m_bMipMap;
    int m_bWindowMode;
    int m_nGammaPos;
};
