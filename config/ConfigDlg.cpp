#include "ConfigDlg.h"

#include "ConfigAboutDlg.h"
#include "ConfigMessage.h"
#include "ConfigSettings.h"
#include "D3DCaps.h"
#include "D3DProbe.h"
#include "EtcPage.h"
#include "GlobalPage.h"
#include "HelpPath.h"
#include "ScreenSizePage.h"
#include "SoundPage.h"
#include "TexturePerformancePage.h"
#include "3DMapPage.h"

HWND g_hMainWnd = NULL;
DWORD g_dwHtmlHelpCookie = 0;

namespace {

const UINT_PTR kWatchTimer = 1;
const UINT kWatchIntervalMs = 100;

// Size of the test device's back buffer; the device is never shown.
const UINT kProbeWidth = 640;
const UINT kProbeHeight = 480;

const int kTabCount = 6;

template <class T>
void DeleteAndClear(T*& p)
{
    delete p;
    p = NULL;
}

} // namespace

// The pages in tab order: tab i has the text, template and page of row i.
#define CONFIG_PAGE(tabText, page, member, pageTemplate)                                          \
    {tabText, pageTemplate, &CConfigDlg::CreatePageInto<page, &CConfigDlg::member>,              \
     &CConfigDlg::PageIn<page, &CConfigDlg::member>}
const CConfigDlg::PageSlot CConfigDlg::s_aPages[kTabCount] = {
    CONFIG_PAGE(IDS_TAB_GLOBAL, CGlobalPage, m_pGlobalPage, IDD_PAGE_GLOBAL),
    CONFIG_PAGE(IDS_TAB_SCREENSIZE, CScreenSizePage, m_pScreenSizePage, IDD_PAGE_SCREENSIZE),
    CONFIG_PAGE(IDS_TAB_TEXTUREPERFORMANCE, CTexturePerformancePage, m_pTexturePerformancePage,
                IDD_PAGE_TEXTUREPERFORMANCE),
    CONFIG_PAGE(IDS_TAB_3DMAP, C3DMapPage, m_p3DMapPage, IDD_PAGE_3DMAP),
    CONFIG_PAGE(IDS_TAB_SOUND, CSoundPage, m_pSoundPage, IDD_PAGE_SOUND),
    CONFIG_PAGE(IDS_TAB_ETC, CEtcPage, m_pEtcPage, IDD_PAGE_ETC),
};
#undef CONFIG_PAGE

// Constructs a page into its member and gives it its window inside the tab control.
template <class TPage, TPage* CConfigDlg::*pMember>
CDialog* CConfigDlg::CreatePageInto(UINT nTemplate)
{
    TPage* pPage = new TPage();
    this->*pMember = pPage;
    pPage->Create(nTemplate, &m_tab);
    return pPage;
}

const MessageMap* CConfigDlg::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_SYSCOMMAND, &CConfigDlg::OnSysCommand),
        MapMessage(WM_PAINT, &CConfigDlg::OnPaint),
        MapMessage(WM_QUERYDRAGICON, &CConfigDlg::OnQueryDragIcon),
        MapNotify(TCN_SELCHANGE, IDC_CONFIG_TAB, &CConfigDlg::OnTabSelChange),
        MapNotify(TCN_SELCHANGING, IDC_CONFIG_TAB, &CConfigDlg::OnTabSelChanging),
        MapCommand(BN_CLICKED, IDC_CONFIG_DEFAULTS, &CConfigDlg::OnDefaults),
        MapCommand(BN_CLICKED, IDC_CONFIG_HELP, &CConfigDlg::OnHelpButton),
        MapMessage(WM_HELP, &CConfigDlg::OnHelpInfo),
        MapMessage(WM_TIMER, &CConfigDlg::OnTimer),
    };
    static const MessageMap map(CDialog::GetMessageMap(), entries);
    return &map;
}

CConfigDlg::CConfigDlg(CWnd* pParent)
    : CDialog(IDD, pParent)
    , m_hIcon(AfxGetApp()->LoadIcon(IDR_CONFIG))
    , m_pGlobalPage(NULL)
    , m_pScreenSizePage(NULL)
    , m_pTexturePerformancePage(NULL)
    , m_p3DMapPage(NULL)
    , m_pSoundPage(NULL)
    , m_pEtcPage(NULL)
{
    HtmlHelpA(NULL, NULL, HH_INITIALIZE, reinterpret_cast<DWORD_PTR>(&g_dwHtmlHelpCookie));
}

CConfigDlg::~CConfigDlg()
{
    // The snapshot only borrows the probe's interfaces, so it goes first.
    DeleteAndClear(g_pD3DCaps);
    DestroyD3DProbe();
    DeleteAndClear(m_pGlobalPage);
    DeleteAndClear(m_pScreenSizePage);
    DeleteAndClear(m_pTexturePerformancePage);
    DeleteAndClear(m_p3DMapPage);
    DeleteAndClear(m_pSoundPage);
    DeleteAndClear(m_pEtcPage);
}

void CConfigDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONFIG_TAB, m_tab);
}

BOOL CConfigDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    g_hMainWnd = m_hWnd;

    SetUpSystemMenu();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    // Without a working Direct3D 8 the dialog stays empty: no tabs, pages, settings or
    // window watch, and closing it asks nothing.
    if (!RunDirect3DTest())
        return FALSE;

    g_pD3DCaps = new CD3DCaps(g_pD3DProbe->m_pD3D, g_pD3DProbe->m_pDevice);
    g_pD3DCaps->ReadCaps();

    g_pSettings = new CConfigSettings;
    if (g_pSettings->m_key.m_nMode == KEYMODE_READONLY)
        ConfigMessage(this, IDS_SETTINGS_MAY_NOT_SAVE, MB_ICONWARNING);

    InsertTabs();
    CreatePages();
    SetTimer(kWatchTimer, kWatchIntervalMs, NULL);
    return TRUE;
}

// Leaves Move, Minimize, Close and the About item: the dialog has a fixed size.
void CConfigDlg::SetUpSystemMenu()
{
    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu == NULL)
        return;

    CString aboutText;
    aboutText.LoadString(IDS_CONFIGABOUTBOX);
    if (!aboutText.IsEmpty()) {
        pSysMenu->AppendMenu(MF_SEPARATOR);
        pSysMenu->AppendMenu(MF_STRING, IDM_CONFIGABOUTBOX, aboutText);
    }
    pSysMenu->DeleteMenu(SC_MAXIMIZE, MF_BYCOMMAND);
    pSysMenu->DeleteMenu(SC_SIZE, MF_BYCOMMAND);
    pSysMenu->DeleteMenu(SC_RESTORE, MF_BYCOMMAND);
}

// Hardware vertex processing first; software vertex processing is accepted only on the
// adapters the probe approves of.
BOOL CConfigDlg::RunDirect3DTest()
{
    HWND hDeviceWnd = GetDlgItem(IDC_D3D_WINDOW)->GetSafeHwnd();
    if (CreateD3DProbe(hDeviceWnd, kProbeWidth, kProbeHeight, FALSE, FALSE))
        return TRUE;

    DestroyD3DProbe();
    if (!CreateD3DProbe(hDeviceWnd, kProbeWidth, kProbeHeight, FALSE, TRUE))
        return FALSE;
    return g_pD3DProbe->m_bSoftwareVPOk != 0;
}

void CConfigDlg::InsertTabs()
{
    for (int i = 0; i < kTabCount; ++i) {
        CString text;
        text.LoadString(s_aPages[i].nTabText);
        m_tab.InsertItem(m_tab.GetItemCount(), text);
    }
}

void CConfigDlg::CreatePages()
{
    // The first tab is the selected one at the start: only its page shows.
    for (int i = 0; i < kTabCount; ++i) {
        CDialog* pPage = (this->*s_aPages[i].pfnCreate)(s_aPages[i].nTemplate);
        pPage->ShowWindow(i == 0 ? SW_SHOW : SW_HIDE);
    }
}

CDialog* CConfigDlg::PageOfTab(int nTab) const
{
    if (nTab < 0 || nTab >= kTabCount)
        return NULL;
    return (this->*s_aPages[nTab].pfnPage)();
}

void CConfigDlg::OnTabSelChanging(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    CDialog* pPage = PageOfTab(m_tab.GetCurSel());
    if (pPage != NULL)
        pPage->ShowWindow(SW_HIDE);
    *pResult = 0;
}

void CConfigDlg::OnTabSelChange(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    // Showing the page makes it paint, which fills its controls from the settings.
    CDialog* pPage = PageOfTab(m_tab.GetCurSel());
    if (pPage != NULL)
        pPage->ShowWindow(SW_SHOW);
    *pResult = 0;
}

void CConfigDlg::OnDefaults()
{
    if (g_pSettings == NULL)
        return;
    if (ConfigMessage(this, IDS_ASK_RESTORE_DEFAULTS, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    g_pSettings->SetDefaults();
    m_pEtcPage->ResetMediaCenter();
    g_bModified = 1;
    // Neither the dialog nor the tab control clips its children, so this repaints the
    // visible page from the restored values; hidden pages paint when they are shown.
    InvalidateRect(NULL, TRUE);
    ConfigMessage(this, IDS_DEFAULTS_RESTORED, MB_ICONINFORMATION);
}

int CConfigDlg::SaveSettingsPrompt(BOOL bQuiet)
{
    int nResult = IDYES;
    if (g_bModified != 1 || g_pSettings == NULL)
        return nResult;

    if (!bQuiet)
        nResult = ConfigMessage(this, IDS_ASK_SAVE_SETTINGS, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (nResult == IDNO || nResult == IDCANCEL)
        return nResult;

    m_pEtcPage->ApplyMediaCenter();
    BOOL bSaved = g_pSettings->Save();
    if (!bQuiet) {
        if (bSaved)
            ConfigMessage(this, IDS_SETTINGS_SAVED, MB_ICONINFORMATION);
        else
            ConfigMessage(this, IDS_SETTINGS_SAVE_FAILED, MB_ICONWARNING);
    }
    return nResult;
}

void CConfigDlg::OnOK()
{
    if (SaveSettingsPrompt(FALSE) == IDCANCEL)
        return;
    CDialog::OnOK();
}

void CConfigDlg::OnCancel()
{
    if (SaveSettingsPrompt(FALSE) == IDCANCEL)
        return;
    CDialog::OnCancel();
}

void CConfigDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == IDM_CONFIGABOUTBOX) {
        CConfigAboutDlg dlgAbout;
        dlgAbout.DoModal();
        return;
    }
    CDialog::OnSysCommand(nID, lParam);
}

void CConfigDlg::OnPaint()
{
    if (IsIconic())
        PaintIconicIcon(m_hIcon);
    else
        CDialog::OnPaint();
}

HCURSOR CConfigDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

void CConfigDlg::OnHelpButton()
{
    ShowHelp();
}

BOOL CConfigDlg::OnHelpInfo(HELPINFO* /*pHelpInfo*/)
{
    ShowHelp();
    return TRUE;
}

// The help file lies beside the program. A folder too long to take the file name opens
// no help rather than a cut-off path.
void CConfigDlg::ShowHelp()
{
    HMODULE hModule = GetModuleHandleA(NULL);
    if (hModule == NULL)
        return;
    char modulePath[MAX_PATH];
    DWORD nLength = GetModuleFileNameA(hModule, modulePath, sizeof(modulePath));
    if (nLength == 0 || nLength >= sizeof(modulePath))
        return;

    CString fileName;
    fileName.LoadString(IDS_HELPFILE_NAME);
    char helpPath[MAX_PATH];
    if (!MakeHelpPath(modulePath, CW2A(fileName), CP_ACP, helpPath, sizeof(helpPath)))
        return;
    HtmlHelpA(m_hWnd, helpPath, HH_DISPLAY_TOPIC, 0);
}

// The game and platform window watch: the tool must not stay open beside either.
void CConfigDlg::OnTimer(UINT nIDEvent)
{
    HWND hFound = FindWindowA("VdkClass", "VELDRAKE");
    if (hFound == NULL)
        hFound = FindWindowA("Wendaloo", NULL);

    if (hFound != NULL) {
        // Killed first: nested message loops below keep dispatching timer messages.
        KillTimer(nIDEvent);
        ConfigMessage(this, IDS_GAME_RUNNING, MB_ICONWARNING);
        SaveSettingsPrompt(TRUE);
        CDialog::OnCancel();
    }
    CDialog::OnTimer(nIDEvent);
}
