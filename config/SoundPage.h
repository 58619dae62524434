#pragma once
#include "Framework.h"

// The Sound tab: sound on or off and the number of sound effects.
class CSoundPage : public CDialog
{
public:
    explicit CSoundPage(CWnd* pParent = NULL);

    BOOL PreTranslateMessage(MSG* pMsg) override;
};
