/*
 * Only ties the About box to its template IDD_CONFIGABOUTBOX; it has no handlers.
 */
#include "ConfigAboutDlg.h"

CConfigAboutDlg::CConfigAboutDlg()
    : CDialog(IDD)
{
}
