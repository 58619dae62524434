#pragma once
#include "Framework.h"

#include "resource.h"

// The About box of the system menu; OK, Esc and the close box end it.
class CConfigAboutDlg : public CDialog
{
public:
    CConfigAboutDlg();

    enum { IDD = IDD_CONFIGABOUTBOX };
};
