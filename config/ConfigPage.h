#pragma once
#include "Framework.h"

// A tab page of the main dialog. Pages have no OK or Cancel of their own: Enter and Esc
// skip the page's dialog keys, which would end the page, and reach the main dialog as its
// Close and cancel.
class CConfigPage : public CDialog
{
public:
    CConfigPage(UINT nIDTemplate, CWnd* pParent);

    BOOL PreTranslateMessage(MSG* pMsg) override;
};
