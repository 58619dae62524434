#pragma once
#include "Framework.h"

// The TexturePerformance tab: texture quality. Its lists come from the template's initial data.
class CTexturePerformancePage : public CDialog
{
public:
    explicit CTexturePerformancePage(CWnd* pParent = NULL);

    BOOL PreTranslateMessage(MSG* pMsg) override;
};
