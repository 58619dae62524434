#pragma once
#include "Framework.h"

// The TexturePerformance tab: texture quality. Its lists come from the template's initial data.
class CTexturePerformancePage : public CDialog
{
public:
    explicit CTexturePerformancePage(CWnd* pParent = NULL);

    virtual BOOL PreTranslateMessage(MSG* pMsg);

protected:
    DECLARE_MESSAGE_MAP()
};
