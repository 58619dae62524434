#include "EtcPage.h"

#include "ConfigSettings.h"
#include "Settings.h"
#include "resource.h"

const MessageMap* CEtcPage::GetMessageMap() const
{
    static const MessageEntry entries[] = {
        MapCommand(BN_CLICKED, IDC_OPENINGMOVIE, &CEtcPage::OnOpeningMovie),
        MapCommand(BN_CLICKED, IDC_HWMOUSECURSOR, &CEtcPage::OnHardwareMouseCursor),
        MapCommand(BN_CLICKED, IDC_SIMPLECHARAMAKE, &CEtcPage::OnSimpleCharacterMake),
        MapMessage(WM_PAINT, &CEtcPage::OnPaint),
        MapCommand(BN_CLICKED, IDC_MEDIACENTER, &CEtcPage::OnMediaCenter),
    };
    static const MessageMap map(CConfigPage::GetMessageMap(), entries);
    return &map;
}

// The page is constructed before any save can happen, so the choice starts out as the
// registration that is there.
CEtcPage::CEtcPage(CWnd* pParent)
    : CConfigPage(IDD_PAGE_ETC, pParent)
    , m_bHardwareMouseCursor(0)
    , m_bOpeningMovie(0)
    , m_bSimpleCharacterMake(0)
    , m_bMediaCenter(0)
{
    if (IsMediaCenterPC())
        m_bMediaCenter = MediaCenterLinkExists() ? 1 : 0;
}

void CEtcPage::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_HWMOUSECURSOR, m_bHardwareMouseCursor);
    DDX_Check(pDX, IDC_OPENINGMOVIE, m_bOpeningMovie);
    DDX_Check(pDX, IDC_SIMPLECHARAMAKE, m_bSimpleCharacterMake);
    DDX_Check(pDX, IDC_MEDIACENTER, m_bMediaCenter);
}

// Every paint shows the settings as they are in memory and, on a Media Center PC, the
// registration as it is on disk: an unsaved click on the Media Center check is undone.
void CEtcPage::OnPaint()
{
    CPaintDC dc(this);
    if (g_pSettings == NULL)
        return;

    m_bOpeningMovie = OpeningMovie;
    SendDlgItemMessage(IDC_OPENINGMOVIE, BM_SETCHECK, m_bOpeningMovie, 0);
    m_bHardwareMouseCursor = HardwareMouseCursor;
    SendDlgItemMessage(IDC_HWMOUSECURSOR, BM_SETCHECK, m_bHardwareMouseCursor, 0);
    m_bSimpleCharacterMake = SimpleCharacterMake;
    SendDlgItemMessage(IDC_SIMPLECHARAMAKE, BM_SETCHECK, m_bSimpleCharacterMake, 0);

    CWnd* pMediaCenter = GetDlgItem(IDC_MEDIACENTER);
    if (pMediaCenter == NULL)
        return;
    if (IsMediaCenterPC()) {
        m_bMediaCenter = MediaCenterLinkExists() ? 1 : 0;
        pMediaCenter->SendMessage(BM_SETCHECK, m_bMediaCenter, 0);
    } else {
        pMediaCenter->EnableWindow(FALSE);
    }
}

void CEtcPage::OnOpeningMovie()
{
    UpdateData(TRUE);
    OpeningMovie = m_bOpeningMovie;
    g_bModified = 1;
}

void CEtcPage::OnHardwareMouseCursor()
{
    UpdateData(TRUE);
    HardwareMouseCursor = m_bHardwareMouseCursor;
    g_bModified = 1;
}

void CEtcPage::OnSimpleCharacterMake()
{
    UpdateData(TRUE);
    SimpleCharacterMake = m_bSimpleCharacterMake;
    g_bModified = 1;
}

// The choice waits in m_bMediaCenter for the next save.
void CEtcPage::OnMediaCenter()
{
    UpdateData(TRUE);
    g_bModified = 1;
}

void CEtcPage::ResetMediaCenter()
{
    m_bMediaCenter = 0;
}
