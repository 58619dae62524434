// Start-up, timer, close paths, About box and minimised icon of the main dialog.
#include "JoyConfigDlg.h"

#include "JoyAboutDlg.h"
#include "PadInput.h"

#include <new>

namespace {

const char kPlatformWindowClass[] = "Wendaloo";
const char kInstanceMutex[] = "VdkPad";

} // namespace

CJoyConfigDlg::CJoyConfigDlg(CWnd* pParent)
    : CDialog(IDD_JOYCONFIG_DIALOG, pParent),
      m_nAutoRun(PAD_CODE_UNASSIGNED),
      m_nMacroCtrl(PAD_CODE_UNASSIGNED),
      m_nCameraSwitch(PAD_CODE_UNASSIGNED),
      m_nMacroAlt(PAD_CODE_UNASSIGNED),
      m_nHealTargetLock(PAD_CODE_UNASSIGNED),
      m_nCancel(PAD_CODE_UNASSIGNED),
      m_nMainMenu(PAD_CODE_UNASSIGNED),
      m_nConfirm(PAD_CODE_UNASSIGNED),
      m_nActiveWindow(PAD_CODE_UNASSIGNED),
      m_nHideMenu(PAD_CODE_UNASSIGNED),
      m_nDirToMenu(PAD_CODE_UNASSIGNED),
      m_nDirToCamera(PAD_CODE_UNASSIGNED),
      m_nLogout(PAD_CODE_UNASSIGNED),
      m_nScreenshot(PAD_CODE_UNASSIGNED),
      m_nDirToggle(PAD_CODE_UNASSIGNED),
      m_pCurAssign(&m_nConfirm),
      m_nCurCtrl(IDC_FN_CONFIRM),
      // Busy, auto-save and the mode flags get their real values in OnInitDialog; they
      // start defined so that a dialog whose initialisation stopped early still closes
      // and saves sensibly.
      m_bBusy(0),
      m_bPadEnable(g_anDefaultMode[0]),
      m_bForceFeedback(g_anDefaultMode[1]),
      m_bSlider(g_anDefaultMode[2]),
      m_bPov(g_anDefaultMode[3]),
      m_bAutoSave(0)
{
    for (int i = 0; i < 4; ++i) {
        m_nMoveKey[i] = PAD_CODE_UNASSIGNED;
        m_nCameraKey[i] = PAD_CODE_UNASSIGNED;
        m_nMenuKey[i] = PAD_CODE_UNASSIGNED;
    }
    m_hIcon = AfxGetApp()->LoadIcon(IDR_JOYCONFIG);
    s_pLive = this;
}

CJoyConfigDlg::~CJoyConfigDlg()
{
    if (s_pLive == this)
        s_pLive = NULL;
}

CJoyConfigDlg* CJoyConfigDlg::s_pLive = NULL;

CJoyConfigDlg* CJoyConfigDlg::FromWnd(CWnd* pWnd)
{
    return pWnd != NULL && pWnd == s_pLive ? s_pLive : NULL;
}

void CJoyConfigDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PATTERN_D, m_btnPatternD);
    DDX_Control(pDX, IDC_PATTERN_C, m_btnPatternC);
    DDX_Control(pDX, IDC_DEFAULT_PATTERN, m_btnDefaultPattern);
    DDX_Control(pDX, IDC_HELPBUTTON, m_btnHelp);
    DDX_Control(pDX, IDC_FORCEFEEDBACK, m_chkForceFeedback);
    DDX_Control(pDX, IDC_SLIDER, m_chkSlider);
    DDX_Control(pDX, IDC_POV, m_chkPov);
    DDX_Control(pDX, IDC_PAD_ENABLE, m_chkPadEnable);
    DDX_Control(pDX, IDC_PADTEST, m_btnPadTest);
    DDX_Control(pDX, IDC_PATTERN_B, m_btnPatternB);
    DDX_Control(pDX, IDC_PATTERN_A, m_btnPatternA);
    DDX_Control(pDX, IDOK, m_btnClose);
    DDX_Control(pDX, IDC_CAMERA_KEYS, m_btnCameraKeys);
    DDX_Control(pDX, IDC_MOVE_KEYS, m_btnMoveKeys);
    DDX_Control(pDX, IDC_MENU_KEYS, m_btnMenuKeys);
    for (const FunctionCombo& function : s_aFunctions)
        DDX_CBIndex(pDX, function.nComboId, this->*function.pnMember);
    DDX_Text(pDX, IDC_HELPTEXT, m_strHelp);
}

const MessageMap* CJoyConfigDlg::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapMessage(WM_CREATE, &CJoyConfigDlg::OnCreate),
        MapMessage(WM_SYSCOMMAND, &CJoyConfigDlg::OnSysCommand),
        MapMessage(WM_PAINT, &CJoyConfigDlg::OnPaint),
        MapMessage(WM_QUERYDRAGICON, &CJoyConfigDlg::OnQueryDragIcon),
        MapMessage(WM_TIMER, &CJoyConfigDlg::OnTimer),
        MapMessage(WM_KILLFOCUS, &CJoyConfigDlg::OnKillFocus),
        MapMessage(WM_KEYDOWN, &CJoyConfigDlg::OnKeyDown),
        MapMessage(WM_CHAR, &CJoyConfigDlg::OnChar),
        MapMessage(WM_HELP, &CJoyConfigDlg::OnHelpInfo),
        // The ranges cover other controls too; the handlers act only for function combos.
        MapCommandRange(CBN_SETFOCUS, IDC_FN_CONFIRM, IDC_FN_DIR_TOGGLE, &CJoyConfigDlg::OnSetfocusFunction),
        MapCommandRange(CBN_KILLFOCUS, IDC_FN_CONFIRM, IDC_FN_DIR_TOGGLE, &CJoyConfigDlg::OnKillfocusFunction),
        MapCommandRange(CBN_SELCHANGE, IDC_FN_CONFIRM, IDC_FN_DIR_TOGGLE, &CJoyConfigDlg::OnSelchangeFunctionCombo),
        MapCommand(BN_CLICKED, IDC_PAD_ENABLE, &CJoyConfigDlg::OnPadEnable),
        MapCommand(BN_CLICKED, IDC_FORCEFEEDBACK, &CJoyConfigDlg::OnForceFeedback),
        MapCommand(BN_CLICKED, IDC_SLIDER, &CJoyConfigDlg::OnSlider),
        MapCommand(BN_CLICKED, IDC_POV, &CJoyConfigDlg::OnPov),
        MapCommand(BN_CLICKED, IDC_MOVE_KEYS, &CJoyConfigDlg::OnMoveKeys),
        MapCommand(BN_CLICKED, IDC_CAMERA_KEYS, &CJoyConfigDlg::OnCameraKeys),
        MapCommand(BN_CLICKED, IDC_MENU_KEYS, &CJoyConfigDlg::OnMenuKeys),
        MapCommand(BN_CLICKED, IDC_PADTEST, &CJoyConfigDlg::OnPadTest),
        MapCommand(BN_CLICKED, IDC_HELPBUTTON, &CJoyConfigDlg::OnHelpButton),
        MapCommand(BN_CLICKED, IDC_DEFAULT_PATTERN, &CJoyConfigDlg::OnDefaultPattern),
        MapCommand(BN_CLICKED, IDC_PATTERN_A, &CJoyConfigDlg::OnPatternA),
        MapCommand(BN_CLICKED, IDC_PATTERN_B, &CJoyConfigDlg::OnPatternB),
        MapCommand(BN_CLICKED, IDC_PATTERN_C, &CJoyConfigDlg::OnPatternC),
        MapCommand(BN_CLICKED, IDC_PATTERN_D, &CJoyConfigDlg::OnPatternD),
    };
    static const MessageMap map(CDialog::GetMessageMap(), entries);
    return &map;
}

// One copy at a time: a second copy refuses its window and ends without a word.
int CJoyConfigDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (OpenMutexA(0, TRUE, kInstanceMutex) != NULL)
        return -1;
    // Held, never closed, until the process ends.
    CreateMutexA(NULL, TRUE, kInstanceMutex);
    return 0;
}

BOOL CJoyConfigDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu != NULL) {
        CString strAbout;
        strAbout.LoadString(IDS_JOYABOUTBOX);
        if (!strAbout.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_JOYABOUTBOX, strAbout);
        }
    }
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    // Started before the key is opened: the probe also runs while message 126 is shown.
    SetTimer(PAD_TIMER_ID, PAD_TIMER_MS, NULL);

    g_pPadInput = new (std::nothrow) CPadInput;
    if (g_pPadInput == NULL)
        return FALSE;
    g_pPadInput->m_hWndCoop = m_hWnd;
    // Without a controller every poll is empty; mouse and keyboard work as ever.
    g_pPadInput->Create(AfxGetInstanceHandle());

    m_bBusy = 0;
    LoadPadValues();

    m_chkPov.SetCheck(m_bPov);
    m_chkSlider.SetCheck(m_bSlider);
    m_chkPadEnable.SetCheck(m_bPadEnable);
    OnPadEnable();
    m_chkForceFeedback.SetCheck(m_bForceFeedback);

    m_bAutoSave = 0;
    // The system puts the focus on the first tab stop, the pad-enable check box, while the
    // confirm combo stays the current control: a first controller press assigns confirm.
    return TRUE;
}

void CJoyConfigDlg::OnTimer(UINT nIDEvent)
{
    // The platform is about to start the game: keep out of its way. This runs on every
    // tick, also inside the modal loops of message boxes and sub-dialogs.
    if (FindWindowA(kPlatformWindowClass, NULL) != NULL) {
        m_bAutoSave = 1;
        OnOK();
        return;
    }
    HandlePad();
    CDialog::OnTimer(nIDEvent);
}

// Every way of closing ends here: the Close button, Esc, the close box, Alt+F4, the
// system menu, controller Button1 on Close and the platform window.
void CJoyConfigDlg::OnOK()
{
    if (!SavePadValues())
        return;
    KillTimer(PAD_TIMER_ID);
    CDialog::OnOK();
}

void CJoyConfigDlg::OnCancel()
{
    OnOK();
}

BOOL CJoyConfigDlg::DestroyWindow()
{
    if (g_pPadInput != NULL) {
        delete g_pPadInput;
        g_pPadInput = NULL;
    }
    return CDialog::DestroyWindow();
}

void CJoyConfigDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == IDM_JOYABOUTBOX) {
        CJoyAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CJoyConfigDlg::OnPaint()
{
    if (IsIconic())
        PaintIconicIcon(m_hIcon);
    else
        CDialog::OnPaint();
}

HCURSOR CJoyConfigDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}
