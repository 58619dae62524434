#pragma once
// The application object of VdkJoyConfig: runs the main dialog once and ends.
#include "Framework.h"

class CJoyConfigApp : public CWinApp
{
public:
    CJoyConfigApp() = default;
    BOOL InitInstance() override;
};

extern CJoyConfigApp theApp;
