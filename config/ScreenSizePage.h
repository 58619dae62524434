#pragma once
#include "Framework.h"

// The ScreenSize tab: screen and back-buffer sizes. Its lists are filled by a later change.
class CScreenSizePage : public CDialog
{
public:
    explicit CScreenSizePage(CWnd* pParent = NULL);

    BOOL PreTranslateMessage(MSG* pMsg) override;
};
