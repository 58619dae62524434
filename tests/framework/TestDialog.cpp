/*
 * Implements the scripted test dialog and small helpers for tests that drive real windows on the
 * calling thread. Then and Do queue steps. OnInitDialog starts a 10 ms script timer and a 15
 * second deadline, and OnTimer runs the queued steps in order, moving on only when the current
 * step returns true. The lifecycle handlers append "create", "init", "ok", "cancel" and "destroy"
 * to m_events before calling the base dialog, so tests can check the order. When the last step
 * finishes, m_bScriptDone is set; if the deadline passes first, a gtest failure is recorded and
 * the dialog ends with kTimedOut.
 */
#include "TestDialog.h"

#include <gtest/gtest.h>

CTestDialog& CTestDialog::Then(std::function<bool()> step)
{
    m_steps.push_back(std::move(step));
    // Returns the dialog itself so steps can be chained, as in dlg.Do(a).Then(b).
    return *this;
}

CTestDialog& CTestDialog::Do(std::function<void()> action)
{
    // Wraps the action in a step that always reports done, so the script moves past it after one
    // call.
    return Then([action] {
        action();
        return true;
    });
}

const MessageMap* CTestDialog::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_CREATE, &CTestDialog::OnCreate),
        MapMessage(WM_TIMER, &CTestDialog::OnTimer),
    };
    // Chains to CDialog's map so messages without an entry here fall through to the base handling;
    // the function-local statics are built once and shared by every instance.
    static const MessageMap map(CDialog::GetMessageMap(), entries);
    return &map;
}

int CTestDialog::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    m_events.push_back("create");
    return CDialog::OnCreate(lpCreateStruct);
}

BOOL CTestDialog::OnInitDialog()
{
    BOOL bResult = CDialog::OnInitDialog();
    m_events.push_back("init");
    // The tick counter is unsigned and can wrap, so OnTimer compares against this deadline with a
    // signed difference rather than a plain greater-than.
    m_deadline = GetTickCount() + 15000;
    SetTimer(kScriptTimer, 10);
    return bResult;
}

void CTestDialog::OnOK()
{
    m_events.push_back("ok");
    CDialog::OnOK();
}

void CTestDialog::OnCancel()
{
    m_events.push_back("cancel");
    CDialog::OnCancel();
}

BOOL CTestDialog::DestroyWindow()
{
    m_events.push_back("destroy");
    return CDialog::DestroyWindow();
}

void CTestDialog::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != kScriptTimer) {
        OnTestTimer(nIDEvent);
        return;
    }
    if (m_nextStep < m_steps.size()) {
        // Steps may open nested loops (message boxes) that dispatch this timer again.
        size_t nStep = m_nextStep;
        // Parks m_nextStep past the end while the step runs, so a re-entrant tick from a nested
        // loop sees neither a pending step nor the finished state and does nothing at all.
        m_nextStep = m_steps.size() + 1;
        bool bDone = m_steps[nStep]();
        // A step returning false leaves m_nextStep on itself, so the same step is retried on the
        // next tick.
        m_nextStep = bDone ? nStep + 1 : nStep;
    }
    // Moving one past the end after setting m_bScriptDone makes later ticks do nothing; with three
    // steps, m_nextStep goes from 3 to 4.
    if (m_nextStep == m_steps.size()) {
        m_bScriptDone = true;
        ++m_nextStep;
    } else if (m_nextStep < m_steps.size() && static_cast<LONG>(GetTickCount() - m_deadline) > 0) {
        ADD_FAILURE() << "script step " << m_nextStep << " did not finish";
        KillTimer(kScriptTimer);
        EndDialog(kTimedOut);
    }
}

HWND FocusedWindow()
{
    return ::GetFocus();
}

void PostKey(UINT vk, bool bAlt)
{
    HWND hWnd = ::GetFocus();
    UINT down = bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    UINT up = bAlt ? WM_SYSKEYUP : WM_KEYUP;
    // KF_ALTDOWN is a flag of the key message's high word, so it is shifted by 16 into lParam; the
    // low 1 is the repeat count, and key-up also sets the previous-state and transition flags.
    LPARAM lAlt = bAlt ? (static_cast<LPARAM>(KF_ALTDOWN) << 16) : 0;
    ::PostMessageW(hWnd, down, vk, 1 | lAlt);
    ::PostMessageW(hWnd, up, vk, 1 | lAlt | (static_cast<LPARAM>(KF_UP | KF_REPEAT) << 16));
}

std::wstring ItemText(HWND hDlg, int nID)
{
    // GetDlgItemTextW cuts text longer than 511 characters to fit this buffer.
    wchar_t text[512] = L"";
    ::GetDlgItemTextW(hDlg, nID, text, 512);
    return text;
}

HWND FindThreadMessageBox()
{
    struct Search
    {
        HWND hFound = NULL;
        static BOOL CALLBACK Visit(HWND hWnd, LPARAM lParam)
        {
            wchar_t className[16] = L"";
            ::GetClassNameW(hWnd, className, 16);
            // A message box is a dialog whose text is the static with id 0xFFFF.
            if (lstrcmpW(className, L"#32770") == 0 && ::GetDlgItem(hWnd, 0xFFFF) != NULL && ::IsWindowVisible(hWnd)) {
                reinterpret_cast<Search*>(lParam)->hFound = hWnd;
                // Returning FALSE stops EnumThreadWindows at the first match.
                return FALSE;
            }
            return TRUE;
        }
    } search;
    ::EnumThreadWindows(::GetCurrentThreadId(), &Search::Visit, reinterpret_cast<LPARAM>(&search));
    // NULL when no visible message box belongs to this thread.
    return search.hFound;
}

// The tests' application object: dialogs run without a parent are owned by its main window.
CWinApp theTestApp(L"FrameworkTests");
