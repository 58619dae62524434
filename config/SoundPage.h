#pragma once
#include "ConfigPage.h"

// The Sound tab: sound on or off and the number of sound effects.
class CSoundPage : public CConfigPage
{
public:
    explicit CSoundPage(CWnd* pParent = NULL);
};
