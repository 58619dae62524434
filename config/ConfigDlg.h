#pragma once
#include "Framework.h"

#include "resource.h"

class CGlobalPage;
class CScreenSizePage;
class CTexturePerformancePage;
class C3DMapPage;
class CSoundPage;
class CEtcPage;

// The one window of VELDRAKE Config: six tab pages over the settings record, Defaults,
// Help and Close. It owns the Direct3D probe and the capability snapshot, creates the
// settings record, asks before saving on every way of closing, and steps aside (warning,
// quiet save, close) when the game or the platform window appears.
class CConfigDlg : public CDialog
{
public:
    explicit CConfigDlg(CWnd* pParent = NULL);
    ~CConfigDlg() override;

    enum { IDD = IDD_CONFIG_DIALOG };

    // The save step of every way of closing: asks (unless bQuiet), applies the Media Center
    // choice and writes the settings. Returns IDYES, IDNO or IDCANCEL; the caller closes
    // the dialog unless it is IDCANCEL.
    int SaveSettingsPrompt(BOOL bQuiet);
    void ShowHelp();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTabSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDefaults();
    afx_msg void OnHelpButton();
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    afx_msg void OnTimer(UINT nIDEvent);
    const MessageMap* GetMessageMap() const override;

private:
    void SetUpSystemMenu();
    BOOL RunDirect3DTest();
    void InsertTabs();
    void CreatePages();
    CDialog* PageOfTab(int nTab) const;

    // One row per tab, in tab order (see s_aPages).
    struct PageSlot
    {
        UINT nTabText;    // string id of the tab's text
        UINT nTemplate;   // the page's dialog template
        CDialog* (CConfigDlg::*pfnCreate)(UINT nTemplate);  // constructs the page into its member
        CDialog* (CConfigDlg::*pfnPage)() const;            // the page's member
    };
    static const PageSlot s_aPages[];
    template <class TPage, TPage* CConfigDlg::*pMember>
    CDialog* CreatePageInto(UINT nTemplate);
    template <class TPage, TPage* CConfigDlg::*pMember>
    CDialog* PageIn() const { return this->*pMember; }

    CTabCtrl m_tab;
    HICON m_hIcon;
    CGlobalPage* m_pGlobalPage;
    CScreenSizePage* m_pScreenSizePage;
    CTexturePerformancePage* m_pTexturePerformancePage;
    C3DMapPage* m_p3DMapPage;
    CSoundPage* m_pSoundPage;
    CEtcPage* m_pEtcPage;
};

// The dialog's window; the gamepad-tool wait hides and shows it.
extern HWND g_hMainWnd;
// Cookie of the HTML Help initialisation.
extern DWORD g_dwHtmlHelpCookie;
