#pragma once
#include "ConfigPage.h"

// The ScreenSize tab: the game's screen size among the adapter's display modes, and its
// back-buffer size among the sizes the device's textures allow. Both lists are rebuilt at
// every paint, unsorted, so that list index i is display mode i or table entry i.
class CScreenSizePage : public CConfigPage
{
public:
    explicit CScreenSizePage(CWnd* pParent = NULL);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnPaint();
    afx_msg void OnFrontBufferChange();
    afx_msg void OnBackBufferChange();
    const MessageMap* GetMessageMap() const override;

private:
    void ShowLCD3DMode();
    void FillFrontBufferList();
    void FillBackBufferList();
    void AppendBackBufferSize(int nWidth, int nHeight);

    int m_bLCD3DMode;  // LCD3DMode as shown: 0 after every paint
};

// The back-buffer sizes of the list, rebuilt at every paint of the page: entry i is the
// size shown by entry i of the back-buffer list.
const int kBackBufferTableSize = 1024;
extern int g_anBackBufferWidth[kBackBufferTableSize];
extern int g_anBackBufferHeight[kBackBufferTableSize];
extern int g_nBackBufferCount;

// Whether this system offers a 3-D LCD mode: never, so the option stays off and hidden.
BOOL IsLCD3DSupported();
