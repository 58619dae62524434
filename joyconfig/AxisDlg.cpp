/*
 * Runs the direction capture as a sequence driven by the timer. Each tick polls the shared
 * controller input and advances m_nPhase: even phases show the next prompt, and odd phases wait
 * until GetPressedInput reports a code. Up and left captures go through TurnCapturedCode, while
 * down and right are stored as read. After the left capture the timer stops and OnOK closes the
 * dialog, leaving the four results for the caller.
 */
#include "AxisDlg.h"

#include "PadCodes.h"
#include "PadInput.h"

#include <stdio.h>

CAxisDlg::CAxisDlg(CWnd* pParent)
    : CDialog(IDD_AXIS, pParent)
{
}

void CAxisDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_AXIS_TITLE, m_strTitle);
    DDX_Text(pDX, IDC_AXIS_PROMPT, m_strPrompt);
}

const MessageMap* CAxisDlg::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_CREATE, &CAxisDlg::OnCreate),
        MapMessage(WM_TIMER, &CAxisDlg::OnTimer),
    };
    static const MessageMap map(CDialog::GetMessageMap(), entries);
    return &map;
}

// The results start as 0, the code of Button1: an early OK hands those back.
int CAxisDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Ticks arrive through the message queue, so the resets below still happen before the first
    // tick is handled.
    SetTimer(PAD_TIMER_ID, PAD_TIMER_MS, NULL);
    m_nPhase = 0;
    m_nUp = 0;
    m_nDown = 0;
    m_nRight = 0;
    m_nLeft = 0;
    return 0;
}

int CAxisDlg::GetPressedInput()
{
    return CapturePressedInput(g_pPadInput->m_js, g_padTrigger, g_padHold, m_bUseSlider, m_bUsePOV);
}

void CAxisDlg::ShowPrompt(UINT nStringId)
{
    m_strPrompt.LoadString(nStringId);
    SetDlgItemText(IDC_AXIS_PROMPT, m_strPrompt);
    // ShowPrompt advances the phase itself, so the next tick goes to the matching capture phase.
    ++m_nPhase;
}

BOOL CAxisDlg::Capture(int* pnResult, BOOL bTurn)
{
    int nCode = GetPressedInput();
    // With no code the phase stays unchanged, so the same capture is tried again on the next tick.
    if (nCode == PAD_CODE_NONE)
        return FALSE;
    *pnResult = bTurn ? TurnCapturedCode(nCode) : nCode;
    ++m_nPhase;
    return TRUE;
}

// Each prompt takes one tick; a capture waits for a new Button1 press, so one press
// captures one direction at most.
void CAxisDlg::OnTimer(UINT nIDEvent)
{
    char szDebug[128];
    snprintf(szDebug, sizeof(szDebug), "phase=%d Stop=%d\n", m_nPhase, static_cast<int>(m_bStop));
    OutputDebugStringA(szDebug);

    // Without the shared input object, or while m_bStop is set, nothing is polled and the phase
    // never advances.
    if (g_pPadInput != NULL && m_bStop == 0) {
        g_pPadInput->Poll();
        switch (m_nPhase) {
        case 0: ShowPrompt(IDS_PRESS_UP); break;
        case 1: Capture(&m_nUp, TRUE); break;
        case 2: ShowPrompt(IDS_PRESS_DOWN); break;
        case 3: Capture(&m_nDown, FALSE); break;
        case 4: ShowPrompt(IDS_PRESS_RIGHT); break;
        case 5: Capture(&m_nRight, FALSE); break;
        case 6: ShowPrompt(IDS_PRESS_LEFT); break;
        case 7:
            if (Capture(&m_nLeft, TRUE)) {
                m_nPhase = 7;
                KillTimer(PAD_TIMER_ID);
                OnOK();
            }
            break;
        default: break;
        }
    }
    CDialog::OnTimer(nIDEvent);
}
