#pragma once
#include "ConfigPage.h"

// The Etc tab: opening movie, hardware cursor, simple character creation and the
// Media Center choice, which is applied at the next save.
class CEtcPage : public CConfigPage
{
public:
    explicit CEtcPage(CWnd* pParent = NULL);

    // Defaults: the Media Center choice goes back to off until the page paints again.
    void ResetMediaCenter();
    // The save step: registers with Media Center or removes the registration.
    void ApplyMediaCenter();

private:
    int m_bMediaCenter;
};
