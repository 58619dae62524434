#pragma once
#include "ConfigPage.h"

// The 3DMap tab: bump mapping and deform animation.
class C3DMapPage : public CConfigPage
{
public:
    explicit C3DMapPage(CWnd* pParent = NULL);
};
