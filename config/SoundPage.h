#pragma once
#include "ConfigPage.h"

// The Sound tab: sound on or off and the number of sound effects (12 to 20) on a slider.
class CSoundPage : public CConfigPage
{
public:
    explicit CSoundPage(CWnd* pParent = NULL);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnPaint();
    afx_msg void OnSoundEnable();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    const MessageMap* GetMessageMap() const override;

private:
    void ShowEffectNumText();

    int m_bSoundEnable;     // state of the sound check box
    int m_nSoundEffectNum;  // SoundEffectNum as shown, 12 to 20
};
