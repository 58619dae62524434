/*
 * Shows the About box from its resource template; it has no data fields of its own.
 */
#include "JoyAboutDlg.h"

CJoyAboutDlg::CJoyAboutDlg()
    : CDialog(IDD_JOYABOUTBOX)
{
}

void CJoyAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}
