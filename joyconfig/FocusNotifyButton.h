#pragma once
// A push button that tells the main dialog where the keyboard focus went when it lost
// it, so that the controller knows which control Button1 operates.
#include "Framework.h"

class CFocusNotifyButton : public CButton
{
public:
    CFocusNotifyButton() = default;
    ~CFocusNotifyButton() override = default;

protected:
    const MessageMap* GetMessageMap() const override;
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
};
