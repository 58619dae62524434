#pragma once
#include "ConfigPage.h"

// The 3DMap tab: bump mapping, offered only on devices with vertex and pixel shaders 1.1,
// and the deform animation, whose list index is the stored value.
class C3DMapPage : public CConfigPage
{
public:
    explicit C3DMapPage(CWnd* pParent = NULL);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnPaint();
    afx_msg void OnBumpMap();
    afx_msg void OnDeformAnimationChange();
    const MessageMap* GetMessageMap() const override;

private:
    int m_bBumpMap;  // state of the bump-map check box
};
