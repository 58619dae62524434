#pragma once
#include "ConfigPage.h"

// The ScreenSize tab: screen and back-buffer sizes. Its lists are filled by a later change.
class CScreenSizePage : public CConfigPage
{
public:
    explicit CScreenSizePage(CWnd* pParent = NULL);
};
