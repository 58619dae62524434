#pragma once
// Dialog data exchange: DoDataExchange lists DDX_ calls that move values between
// controls and members; UpdateData(FALSE) fills the controls, UpdateData(TRUE) reads them.
//
//   void CMyDlg::DoDataExchange(CDataExchange* pDX)
//   {
//       CDialog::DoDataExchange(pDX);
//       DDX_Control(pDX, IDC_TEST, m_btnTest);   // subclass: m_btnTest's map sees its messages
//       DDX_CBIndex(pDX, IDC_COMBO, m_nIndex);   // -1 = no selection
//       DDX_Text(pDX, IDC_HELPTEXT, m_strHelp);
//   }

#include "CWnd.h"

class CDataExchange
{
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
    CWnd* m_pDlgWnd;
    BOOL m_bFailed = FALSE;   // set by Fail; the remaining exchanges are skipped

    // The control's handle, NULL (and the exchange failed) when the dialog lacks it.
    HWND PrepareCtrl(int nIDC);
    void Fail();

private:
    HWND m_hWndLastControl = NULL;
};

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Fails (UpdateData returns FALSE, the member is unchanged) when the text is not a whole number.
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// 0 unchecked, 1 checked, 2 indeterminate; other values are shown as unchecked.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
void DDX_Slider(CDataExchange* pDX, int nIDC, int& value);
