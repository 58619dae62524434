#pragma once
// A dialog that runs a test script inside its own modal loop: each step runs from a
// 10 ms timer until it returns true, then the next one runs. A script that does not
// finish in time ends the dialog with kTimedOut.

#include "Framework.h"

#include <functional>
#include <string>
#include <vector>

class CTestDialog : public CDialog
{
public:
    static const int kTimedOut = -2;
    static const UINT_PTR kScriptTimer = 99;

    explicit CTestDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL) : CDialog(nIDTemplate, pParentWnd) {}

    // Adds a step; it is called at every script tick until it returns true.
    CTestDialog& Then(std::function<bool()> step);
    // Adds a step that runs once.
    CTestDialog& Do(std::function<void()> action);

    // What happened, in order: "create", "init", "ok", "cancel", "destroy".
    std::vector<std::string> m_events;
    bool m_bScriptDone = false;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL DestroyWindow() override;
    const MessageMap* GetMessageMap() const override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnTimer(UINT nIDEvent);
    // Timers other than the script's.
    virtual void OnTestTimer(UINT nIDEvent) { CDialog::OnTimer(nIDEvent); }

private:
    std::vector<std::function<bool()>> m_steps;
    size_t m_nextStep = 0;
    DWORD m_deadline = 0;
};

// The focused window of this thread, and key presses posted to it as the keyboard would.
HWND FocusedWindow();
void PostKey(UINT vk, bool bAlt = false);

// The text of a dialog's control.
std::wstring ItemText(HWND hDlg, int nID);

// The message box of this thread, if one is open.
HWND FindThreadMessageBox();
