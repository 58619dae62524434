// The scripted controllers as any program sees them through DirectInput.
#include "PadScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

IDirectInput8A* CreateDirectInput()
{
    IDirectInput8A* pDI = nullptr;
    // 0x0800 asks for the DirectInput 8 interface version.
    HRESULT hr = DirectInput8Create(GetModuleHandleA(nullptr), 0x0800, IID_IDirectInput8A,
                                    reinterpret_cast<void**>(&pDI), nullptr);
    return SUCCEEDED(hr) ? pDI : nullptr;
}

std::vector<std::string> Enumerate(IDirectInput8A* pDI, DWORD flags)
{
    std::vector<std::string> names;
    // A non-capturing lambda converts to the enumeration callback, and the result vector travels
    // through pvRef.
    pDI->EnumDevices(
        DI8DEVCLASS_GAMECTRL,
        [](LPCDIDEVICEINSTANCEA pInstance, LPVOID pvRef) -> BOOL {
            static_cast<std::vector<std::string>*>(pvRef)->push_back(pInstance->tszInstanceName);
            return DIENUM_CONTINUE;
        },
        &names, flags);
    return names;
}

TEST(PadDouble, IsTheDirectInputOfThisProcess)
{
    padscript::PadScript script;
    ASSERT_TRUE(script.IsOpen());
    IDirectInput8A* pDI = CreateDirectInput();
    ASSERT_NE(nullptr, pDI);
    // The exported VdkTestPadDouble symbol shows that the dinput8.dll loaded here is the double,
    // and the script counts exactly one DirectInput object created.
    EXPECT_NE(nullptr, GetProcAddress(GetModuleHandleA("dinput8.dll"), "VdkTestPadDouble"));
    EXPECT_EQ(1, script.DirectInputCreated());
    pDI->Release();
}

TEST(PadDouble, WithoutScriptThereAreNoControllers)
{
    IDirectInput8A* pDI = CreateDirectInput();
    ASSERT_NE(nullptr, pDI);
    EXPECT_TRUE(Enumerate(pDI, DIEDFL_ATTACHEDONLY).empty());
    pDI->Release();
}

TEST(PadDouble, EnumeratesAttachedControllersInOrder)
{
    padscript::PadScript script;
    script.Attach(0, "Plain", false);
    script.Attach(1, "Rumble", true, 2);
    IDirectInput8A* pDI = CreateDirectInput();
    ASSERT_NE(nullptr, pDI);
    EXPECT_EQ((std::vector<std::string>{"Plain", "Rumble"}), Enumerate(pDI, DIEDFL_ATTACHEDONLY));
    // Names come in slot order. Adding DIEDFL_FORCEFEEDBACK keeps only the controller attached
    // with force feedback, and detaching slot 0 removes it from later enumerations on the same
    // object.
    EXPECT_EQ((std::vector<std::string>{"Rumble"}),
              Enumerate(pDI, DIEDFL_ATTACHEDONLY | DIEDFL_FORCEFEEDBACK));
    script.Detach(0);
    EXPECT_EQ((std::vector<std::string>{"Rumble"}), Enumerate(pDI, DIEDFL_ATTACHEDONLY));
    pDI->Release();
}

} // namespace
