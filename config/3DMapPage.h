#pragma once
#include "Framework.h"

// The 3DMap tab: bump mapping and deform animation.
class C3DMapPage : public CDialog
{
public:
    explicit C3DMapPage(CWnd* pParent = NULL);

    BOOL PreTranslateMessage(MSG* pMsg) override;
};
