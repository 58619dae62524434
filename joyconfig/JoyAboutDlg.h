#pragma once
// The About box, opened from the main dialog's system menu.
#include "Framework.h"
#include "resource.h"

class CJoyAboutDlg : public CDialog
{
public:
    CJoyAboutDlg();
    ~CJoyAboutDlg() override = default;

    enum { IDD = IDD_JOYABOUTBOX };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
