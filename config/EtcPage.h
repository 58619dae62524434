#pragma once
#include "ConfigPage.h"

// The Etc tab: opening movie, hardware cursor, simple character creation and the
// Media Center choice, which is applied at the next save.
//
// The Media Center choice is no numbered setting: on a Media Center PC the page shows
// whether the Media Center link exists in the install folder, and every save registers
// (writes the registration file and tile, runs the registration tool, writes the link)
// or removes all of that again.
class CEtcPage : public CConfigPage
{
public:
    explicit CEtcPage(CWnd* pParent = NULL);

    // Defaults: the Media Center choice goes back to off until the page paints again.
    void ResetMediaCenter();
    // The save step: registers with Media Center or removes the registration.
    void ApplyMediaCenter();

    // Windows major version 5 with the Media Center system metric.
    static bool IsMediaCenterPC();
    static bool MediaCenterLinkExists();
    // "%windir%\ehome" into folder (kPathBufferSize bytes).
    static void GetMediaCenterFolder(char* folder);
    static bool ExtractMediaCenterFiles();
    static bool RegisterMediaCenterApp();
    static bool UnregisterMediaCenterApp();
    static bool CreateMediaCenterLink();
    static bool DeleteMediaCenterLink();
    static bool DeleteMediaCenterFiles();
    // Writes data to path with the value of its first run attribute replaced by value.
    static int ReplaceRunAttribute(const BYTE* data, DWORD size, const char* value,
                                   const char* path);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnOpeningMovie();
    afx_msg void OnHardwareMouseCursor();
    afx_msg void OnSimpleCharacterMake();
    afx_msg void OnPaint();
    afx_msg void OnMediaCenter();
    const MessageMap* GetMessageMap() const override;

private:
    static bool RunRegistrationTool(const char* options, BOOL bWait);

    int m_bHardwareMouseCursor;
    int m_bOpeningMovie;
    int m_bSimpleCharacterMake;
    int m_bMediaCenter;  // 1: register at the next save; any other value: remove
};

// Writes size bytes of buffer to a new file path, replacing an old one. Always 1: a file
// that cannot be written is skipped silently.
int WriteBinaryFile(const BYTE* buffer, DWORD size, const char* path);

// Starts commandLine; with bWait TRUE waits for its end. TRUE when it was started.
// The process handles are closed before returning, so pi holds only the ids.
BOOL StartProcess(char* commandLine, PROCESS_INFORMATION* pi, BOOL bWait);
