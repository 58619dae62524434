#pragma once
#include "ConfigPage.h"

// The TexturePerformance tab: texture quality in general and for the menu map. Its lists
// come from the template's initial data; a list's index is the stored value.
class CTexturePerformancePage : public CConfigPage
{
public:
    explicit CTexturePerformancePage(CWnd* pParent = NULL);

protected:
    afx_msg void OnPaint();
    afx_msg void OnTextureGeneralChange();
    afx_msg void OnTextureMenuMapChange();
    const MessageMap* GetMessageMap() const override;

private:
    // The list's selection into the setting; no selection changes nothing.
    void StoreSelection(int nID, int& setting);
};
