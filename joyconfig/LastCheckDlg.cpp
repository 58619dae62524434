#include "LastCheckDlg.h"

#include "PadCodes.h"
#include "PadInput.h"

int g_nLastMarkerX = 0;
int g_nLastMarkerY = 0;

namespace {

// Client pixels of the marker at rest; the gamepad picture lies under it.
const int kMarkerBaseX = 76;
const int kMarkerBaseY = 108;

} // namespace

CLastCheckDlg::CLastCheckDlg(CWnd* pParent)
    : CDialog(IDD_LASTCHECK, pParent)
{
}

const MessageMap* CLastCheckDlg::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_CREATE, &CLastCheckDlg::OnCreate),
        MapMessage(WM_TIMER, &CLastCheckDlg::OnTimer),
    };
    static const MessageMap map(CDialog::GetMessageMap(), entries);
    return &map;
}

int CLastCheckDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetTimer(PAD_TIMER_ID, PAD_TIMER_MS, NULL);
    return 0;
}

// The marker is redrawn only when its value changes; the repaint of the whole dialog
// erases the old one.
void CLastCheckDlg::OnTimer(UINT nIDEvent)
{
    if (g_pPadInput == NULL)
        return;
    g_pPadInput->Poll();
    if (g_padTrigger & 1ULL)
        OnOK();

    const int anKey[4] = { m_nUp, m_nDown, m_nRight, m_nLeft };
    LONG x = 0;
    LONG y = 0;
    PreviewMarker(g_pPadInput->m_js, g_padHold, anKey, m_bMenuMode == 1, &x, &y);
    if (x == g_nLastMarkerX && y == g_nLastMarkerY)
        return;
    g_nLastMarkerX = x;
    g_nLastMarkerY = y;

    CDC* pDC = GetDC();
    if (pDC == NULL)
        return;
    // The children (the picture under the marker) are repainted now too, not at some later
    // message, which would paint the picture over the marker drawn below.
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    pDC->TextOut(kMarkerBaseX + x / 4, kMarkerBaseY + y / 4, L"+");
    ReleaseDC(pDC);
    CDialog::OnTimer(nIDEvent);
}
