#pragma once
#include "Framework.h"

// Shows string-table message nTextId in a message box owned by pOwner, with the tool's
// caption (string 121), and returns the button the user chose.
int ConfigMessage(CWnd* pOwner, UINT nTextId, UINT nType);
