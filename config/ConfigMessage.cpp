/*
 * Loads a string-table message and the tool's caption and shows both in a message box owned by
 * pOwner.
 */
#include "ConfigMessage.h"

#include "resource.h"

int ConfigMessage(CWnd* pOwner, UINT nTextId, UINT nType)
{
    CString text;
    CString caption;
    text.LoadString(nTextId);
    caption.LoadString(IDS_CONFIG_CAPTION);
    return pOwner->MessageBox(text, caption, nType);
}
