#pragma once
#include "ConfigPage.h"

// The TexturePerformance tab: texture quality. Its lists come from the template's initial data.
class CTexturePerformancePage : public CConfigPage
{
public:
    explicit CTexturePerformancePage(CWnd* pParent = NULL);
};
