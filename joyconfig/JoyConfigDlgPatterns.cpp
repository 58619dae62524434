// The five ready-made assignment patterns of the main dialog.
#include "JoyConfigDlg.h"

// The pattern tables come with the next stage of the tool; the buttons and controller
// Button1 already reach these handlers, which do nothing yet.
void CJoyConfigDlg::OnDefaultPattern()
{
}

void CJoyConfigDlg::OnPatternA()
{
}

void CJoyConfigDlg::OnPatternB()
{
}

void CJoyConfigDlg::OnPatternC()
{
}

void CJoyConfigDlg::OnPatternD()
{
}
