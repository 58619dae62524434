// The scripted controllers as a program sees them through DirectInput.
#include "PadScript.h"

#include <gtest/gtest.h>

namespace {

TEST(PadDouble, IsTheDirectInputOfThisProcess)
{
    padscript::PadScript script;
    ASSERT_TRUE(script.IsOpen());
    IDirectInput8A* pDI = nullptr;
    ASSERT_EQ(DI_OK, DirectInput8Create(GetModuleHandleA(nullptr), 0x0800, IID_IDirectInput8A,
                                        reinterpret_cast<void**>(&pDI), nullptr));
    EXPECT_NE(nullptr, GetProcAddress(GetModuleHandleA("dinput8.dll"), "VdkTestPadDouble"));
    EXPECT_EQ(1, script.DirectInputCreated());
    pDI->Release();
}

} // namespace
