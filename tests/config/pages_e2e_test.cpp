// The ScreenSize, TexturePerformance, 3DMap and Sound pages end to end, on adapters
// scripted through the d3d8 double: what each page lists and selects for the stored
// settings, what a choice stores, and what reaches the registry at close.
#include "ConfigE2E.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace cfgtest {
namespace {

enum
{
    TAB_SCREENSIZE = 1, TAB_TEXTURE = 2, TAB_3DMAP = 3, TAB_SOUND = 4,
};

const DWORD kPow2 = 0x2;        // texture sides must be powers of two
const DWORD kEqualSides = 0x20; // textures must be square

D3DScriptMode Mode(uint32_t width, uint32_t height)
{
    return D3DScriptMode{width, height, 60, 22};
}

std::vector<std::wstring> Entries(HWND hPage, int id)
{
    std::vector<std::wstring> entries;
    for (int i = 0; i < e2e::ComboCount(hPage, id); ++i)
        entries.push_back(e2e::ComboItemText(hPage, id, i));
    return entries;
}

class ConfigPages : public ConfigE2E
{
protected:
    void Store(const wchar_t* name, DWORD value)
    {
        ASSERT_TRUE(e2e::WriteRegDword(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey, name, value));
    }

    // Selects a tab with the arrow keys on the tab control, as the user does, and returns
    // its page once it is shown with the control given.
    HWND ShowTab(int index, int controlId)
    {
        int current = static_cast<int>(SendMessageW(Tab(), TCM_GETCURSEL, 0, 0));
        UINT key = index > current ? VK_RIGHT : VK_LEFT;
        for (int n = current; n != index; n += index > current ? 1 : -1)
            PostMessageW(Tab(), WM_KEYDOWN, key, 0);
        HWND hPage = nullptr;
        EXPECT_TRUE(e2e::WaitFor([&] {
            hPage = VisiblePage();
            return SendMessageW(Tab(), TCM_GETCURSEL, 0, 0) == index && hPage != nullptr &&
                   GetDlgItem(hPage, controlId) != nullptr;
        })) << "tab " << index;
        return hPage;
    }

    // Picks entry `index` of a drop-down list with the keyboard (Home, then Down), which
    // the page hears as selection changes.
    static void Choose(HWND hPage, int id, int index)
    {
        HWND hList = GetDlgItem(hPage, id);
        PostMessageW(hList, WM_KEYDOWN, VK_HOME, 0);
        for (int i = 0; i < index; ++i)
            PostMessageW(hList, WM_KEYDOWN, VK_DOWN, 0);
        EXPECT_TRUE(e2e::WaitFor([&] { return e2e::ComboSelection(hPage, id) == index; }))
            << "selection " << e2e::ComboSelection(hPage, id);
    }

    // Back to a clean settings key and the double's default adapter, for the next start.
    void Reset()
    {
        m_main.Kill();
        e2e::DeleteRegTree(HKEY_LOCAL_MACHINE, e2e::kGameSettingsKey);
        D3DScriptSetDefaults(&*m_script);
    }

    // Repaints a page (as a covering window would) and waits until it has painted.
    static void Repaint(HWND hPage)
    {
        RedrawWindow(hPage, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
};

// ---- ScreenSize --------------------------------------------------------------------------

struct BackBufferCase
{
    const char* name;
    DWORD textureCaps;
    DWORD maxWidth, maxHeight;
    std::vector<D3DScriptMode> modes;  // empty: the double's four default modes
    DWORD storedWidth, storedHeight;   // 0: the default 512 x 512
    std::vector<std::wstring> entries;
    int selected;
};

const BackBufferCase kBackBufferCases[] = {
    {"powers of two up to 1024", kPow2, 1024, 1024, {}, 0, 0,
     {L"256 x 256", L"512 x 512", L"1024 x 1024"}, 1},
    {"no restrictions up to 2048", 0, 2048, 2048, {}, 800, 600,
     {L"256 x 256", L"512 x 512", L"1024 x 1024", L"2048 x 2048",
      L"640 x 480", L"800 x 600", L"1024 x 768", L"1280 x 1024"}, 5},
    {"no restrictions up to 1024 leaves out larger modes", 0, 1024, 1024,
     {Mode(640, 480), Mode(1280, 1024), Mode(800, 600), Mode(1024, 768)}, 0, 0,
     {L"256 x 256", L"512 x 512", L"1024 x 1024", L"640 x 480", L"800 x 600", L"1024 x 768"}, 1},
    {"square textures only", kEqualSides, 2048, 1024, {}, 1024, 1024,
     {L"256 x 256", L"512 x 512", L"1024 x 1024"}, 2},
    {"maximum below 256 gives an empty list", 0, 2048, 128, {}, 0, 0, {}, -1},
    {"stored size not listed keeps the second entry", kPow2, 2048, 2048, {}, 640, 480,
     {L"256 x 256", L"512 x 512", L"1024 x 1024", L"2048 x 2048"}, 1},
    {"a square display mode is listed twice, the first selected", 0, 2048, 2048,
     {Mode(640, 480), Mode(1024, 1024)}, 1024, 1024,
     {L"256 x 256", L"512 x 512", L"1024 x 1024", L"2048 x 2048", L"640 x 480", L"1024 x 1024"}, 2},
};

TEST_F(ConfigPages, ScreenSizeBackBufferListFollowsTheTextureLimits)
{
    for (const BackBufferCase& c : kBackBufferCases) {
        SCOPED_TRACE(c.name);
        m_script->textureCaps = c.textureCaps;
        m_script->maxTextureWidth = c.maxWidth;
        m_script->maxTextureHeight = c.maxHeight;
        if (!c.modes.empty())
            m_script.SetModes(c.modes);
        if (c.storedWidth != 0) {
            Store(L"0003", c.storedWidth);
            Store(L"0004", c.storedHeight);
        }
        StartMain();
        HWND hPage = ShowTab(TAB_SCREENSIZE, IDC_BACKBUFFER);
        ASSERT_NE(hPage, nullptr);
        EXPECT_TRUE(e2e::WaitFor([&] { return Entries(hPage, IDC_BACKBUFFER) == c.entries; }));
        EXPECT_EQ(Entries(hPage, IDC_BACKBUFFER), c.entries);
        EXPECT_EQ(e2e::ComboSelection(hPage, IDC_BACKBUFFER), c.selected);
        EXPECT_TRUE(e2e::IsControlEnabled(hPage, IDC_BACKBUFFER));
        // Showing a size is no change: nothing is asked, the stored size stays.
        CloseWithoutQuestion();
        EXPECT_EQ(ReadSetting(L"0003"), c.storedWidth ? c.storedWidth : 512u);
        EXPECT_EQ(ReadSetting(L"0004"), c.storedHeight ? c.storedHeight : 512u);

        Reset();
    }
}

TEST_F(ConfigPages, ScreenSizeChoicesAreSaved)
{
    StartMain();
    HWND hPage = ShowTab(TAB_SCREENSIZE, IDC_FRONTBUFFER);
    ASSERT_NE(hPage, nullptr);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ComboCount(hPage, IDC_FRONTBUFFER) == 4; }));
    EXPECT_EQ(Entries(hPage, IDC_FRONTBUFFER),
              (std::vector<std::wstring>{L"640 x 480", L"800 x 600", L"1024 x 768", L"1280 x 1024"}));
    EXPECT_EQ(e2e::ComboSelection(hPage, IDC_FRONTBUFFER), 0);
    EXPECT_TRUE(e2e::IsControlEnabled(hPage, IDC_FRONTBUFFER));

    Choose(hPage, IDC_FRONTBUFFER, 2);
    Choose(hPage, IDC_BACKBUFFER, 6);
    // The next paint rebuilds both lists and selects the sizes just stored.
    Repaint(hPage);
    EXPECT_EQ(e2e::ComboSelection(hPage, IDC_FRONTBUFFER), 2);
    EXPECT_EQ(e2e::ComboSelection(hPage, IDC_BACKBUFFER), 6);
    EXPECT_EQ(e2e::ComboCount(hPage, IDC_BACKBUFFER), 8);
    CloseAnswering(IDYES);
    EXPECT_EQ(ReadSetting(L"0001"), 1024u);
    EXPECT_EQ(ReadSetting(L"0002"), 768u);
    EXPECT_EQ(ReadSetting(L"0003"), 1024u);
    EXPECT_EQ(ReadSetting(L"0004"), 768u);
}

// A screen size the adapter lacks shows the first mode and is held as 640 x 480 in memory:
// closing without a change keeps the stored size, a save of another change writes it.
TEST_F(ConfigPages, StoredScreenSizeTheAdapterLacks)
{
    m_script.SetModes({Mode(800, 600), Mode(1024, 768)});
    for (bool changeSomething : {false, true}) {
        SCOPED_TRACE(changeSomething);
        Store(L"0001", 1920);
        Store(L"0002", 1200);
        StartMain();
        HWND hPage = ShowTab(TAB_SCREENSIZE, IDC_FRONTBUFFER);
        ASSERT_NE(hPage, nullptr);
        ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ComboCount(hPage, IDC_FRONTBUFFER) == 2; }));
        EXPECT_EQ(e2e::ComboSelection(hPage, IDC_FRONTBUFFER), 0);
        if (!changeSomething) {
            CloseWithoutQuestion();
            EXPECT_EQ(ReadSetting(L"0001"), 1920u);
            EXPECT_EQ(ReadSetting(L"0002"), 1200u);
        } else {
            Choose(hPage, IDC_BACKBUFFER, 0);
            CloseAnswering(IDYES);
            EXPECT_EQ(ReadSetting(L"0001"), 640u);
            EXPECT_EQ(ReadSetting(L"0002"), 480u);
            EXPECT_EQ(ReadSetting(L"0003"), 256u);
        }
        Reset();
        m_script.SetModes({Mode(800, 600), Mode(1024, 768)});
    }
}

// The 3-D LCD option is never offered: its box stays hidden and unticked, and a stored 1
// becomes 0 in memory only, written at the next save.
TEST_F(ConfigPages, LCD3DModeIsHiddenAndSwitchedOffInMemory)
{
    for (bool save : {false, true}) {
        SCOPED_TRACE(save);
        Store(L"0030", 1);
        StartMain();
        HWND hPage = ShowTab(TAB_SCREENSIZE, IDC_FRONTBUFFER);
        ASSERT_NE(hPage, nullptr);
        ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ComboCount(hPage, IDC_FRONTBUFFER) == 4; }));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(hPage, IDC_LCD3DMODE)));
        EXPECT_EQ(e2e::CheckState(hPage, IDC_LCD3DMODE), BST_UNCHECKED);
        if (!save) {
            CloseWithoutQuestion();
            EXPECT_EQ(ReadSetting(L"0030"), 1u);
        } else {
            Choose(hPage, IDC_FRONTBUFFER, 1);
            CloseAnswering(IDYES);
            EXPECT_EQ(ReadSetting(L"0030"), 0u);
        }
        Reset();
    }
}

// The back-buffer table has room for 1024 sizes: an adapter with more display modes than
// fit after the four square sizes gets a list cut at 1024 entries, each with its size.
TEST_F(ConfigPages, BackBufferListStopsAtTheTableSize)
{
    std::vector<D3DScriptMode> modes;
    for (uint32_t i = 0; i < kD3DScriptMaxModes; ++i)
        modes.push_back(Mode(640 + i % 512, 480 + i / 512));
    m_script.SetModes(modes);
    StartMain();
    HWND hPage = ShowTab(TAB_SCREENSIZE, IDC_BACKBUFFER);
    ASSERT_NE(hPage, nullptr);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ComboCount(hPage, IDC_BACKBUFFER) > 0; }));
    EXPECT_EQ(e2e::ComboCount(hPage, IDC_FRONTBUFFER), 1024);
    EXPECT_EQ(e2e::ComboCount(hPage, IDC_BACKBUFFER), 1024);
    // Entry 1023 is display mode 1019.
    EXPECT_EQ(e2e::ComboItemText(hPage, IDC_BACKBUFFER, 1023), L"1147 x 481");
    PostMessageW(GetDlgItem(hPage, IDC_BACKBUFFER), WM_KEYDOWN, VK_END, 0);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ComboSelection(hPage, IDC_BACKBUFFER) == 1023; }));
    CloseAnswering(IDYES);
    EXPECT_EQ(ReadSetting(L"0003"), 1147u);
    EXPECT_EQ(ReadSetting(L"0004"), 481u);
}

// ---- TexturePerformance ------------------------------------------------------------------

TEST_F(ConfigPages, TextureChoicesAreSaved)
{
    StartMain();
    HWND hPage = ShowTab(TAB_TEXTURE, IDC_TEXTURE_GENERAL);
    ASSERT_NE(hPage, nullptr);
    EXPECT_EQ(Entries(hPage, IDC_TEXTURE_MENUMAP), (std::vector<std::wstring>{L"HIGH", L"LOW"}));
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ComboSelection(hPage, IDC_TEXTURE_GENERAL) == 1; }));
    EXPECT_EQ(e2e::ComboSelection(hPage, IDC_TEXTURE_MENUMAP), 1);

    Choose(hPage, IDC_TEXTURE_GENERAL, 2);
    Choose(hPage, IDC_TEXTURE_MENUMAP, 0);
    Repaint(hPage);
    EXPECT_EQ(e2e::ComboItemText(hPage, IDC_TEXTURE_GENERAL, e2e::ComboSelection(hPage, IDC_TEXTURE_GENERAL)), L"LOW");
    EXPECT_EQ(e2e::ComboSelection(hPage, IDC_TEXTURE_MENUMAP), 0);
    CloseAnswering(IDYES);
    EXPECT_EQ(ReadSetting(L"0018"), 2u);
    EXPECT_EQ(ReadSetting(L"0019"), 0u);
}

// A stored value that is no index of the list selects nothing and is saved unchanged
// until the user picks an entry of that list.
TEST_F(ConfigPages, TextureGeneralOutOfTheListIsKept)
{
    Store(L"0018", 3);
    StartMain();
    HWND hPage = ShowTab(TAB_TEXTURE, IDC_TEXTURE_GENERAL);
    ASSERT_NE(hPage, nullptr);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ComboSelection(hPage, IDC_TEXTURE_MENUMAP) == 1; }));
    EXPECT_EQ(e2e::ComboSelection(hPage, IDC_TEXTURE_GENERAL), CB_ERR);
    Choose(hPage, IDC_TEXTURE_MENUMAP, 0);
    CloseAnswering(IDYES);
    EXPECT_EQ(ReadSetting(L"0018"), 3u);
    EXPECT_EQ(ReadSetting(L"0019"), 0u);
}

// ---- 3DMap -------------------------------------------------------------------------------

struct ShaderCase
{
    DWORD vertexShader, pixelShader;
    bool offered;
};

const ShaderCase kShaderCases[] = {
    {0xFFFE0101, 0xFFFF0101, true},
    {0xFFFE0200, 0xFFFF0104, true},
    {0xFFFE0100, 0xFFFF0200, false},  // vertex shader 1.0
    {0xFFFE0200, 0xFFFF0100, false},  // pixel shader 1.0
    {0, 0, false},
};

// Bump mapping is offered only with vertex and pixel shaders 1.1; a stored 1 shows ticked
// either way and stays 1 across a save of another change.
TEST_F(ConfigPages, BumpMapNeedsShaders11AndShowsTheStoredState)
{
    for (const ShaderCase& c : kShaderCases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.vertexShader << " " << c.pixelShader);
        m_script->vertexShaderVersion = c.vertexShader;
        m_script->pixelShaderVersion = c.pixelShader;
        Store(L"0017", 1);
        StartMain();
        HWND hPage = ShowTab(TAB_3DMAP, IDC_DEFORMANIMATION);
        ASSERT_NE(hPage, nullptr);
        ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hPage, IDC_BUMPMAP) == BST_CHECKED; }));
        EXPECT_EQ(e2e::IsControlEnabled(hPage, IDC_BUMPMAP), c.offered);
        Choose(hPage, IDC_DEFORMANIMATION, 0);
        CloseAnswering(IDYES);
        EXPECT_EQ(ReadSetting(L"0017"), 1u);
        EXPECT_EQ(ReadSetting(L"0011"), 0u);
        Reset();
    }
}

TEST_F(ConfigPages, BumpMapAndDeformAnimationChoicesAreSaved)
{
    StartMain();
    HWND hPage = ShowTab(TAB_3DMAP, IDC_DEFORMANIMATION);
    ASSERT_NE(hPage, nullptr);
    EXPECT_EQ(Entries(hPage, IDC_DEFORMANIMATION), (std::vector<std::wstring>{L"OFF", L"NORMAL", L"SMOOTH"}));
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ComboSelection(hPage, IDC_DEFORMANIMATION) == 1; }));
    EXPECT_EQ(e2e::CheckState(hPage, IDC_BUMPMAP), BST_UNCHECKED);
    EXPECT_TRUE(e2e::IsControlEnabled(hPage, IDC_BUMPMAP));

    Click(hPage, IDC_BUMPMAP);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hPage, IDC_BUMPMAP) == BST_CHECKED; }));
    Choose(hPage, IDC_DEFORMANIMATION, 2);
    Repaint(hPage);
    EXPECT_EQ(e2e::CheckState(hPage, IDC_BUMPMAP), BST_CHECKED);
    EXPECT_EQ(e2e::ComboSelection(hPage, IDC_DEFORMANIMATION), 2);
    CloseAnswering(IDYES);
    EXPECT_EQ(ReadSetting(L"0017"), 1u);
    EXPECT_EQ(ReadSetting(L"0011"), 2u);
}

// ---- Sound -------------------------------------------------------------------------------

struct EffectNumCase
{
    DWORD stored;
    int position;
    const wchar_t* text;
};

TEST_F(ConfigPages, SoundEffectNumOutOfRangeIsShownAtTheEndAndKept)
{
    const EffectNumCase cases[] = {{25, 8, L"20"}, {5, 0, L"12"}, {16, 4, L"16"}};
    for (const EffectNumCase& c : cases) {
        SCOPED_TRACE(c.stored);
        Store(L"0029", c.stored);
        StartMain();
        HWND hPage = ShowTab(TAB_SOUND, IDC_SOUNDEFFECTNUM);
        ASSERT_NE(hPage, nullptr);
        HWND hSlider = GetDlgItem(hPage, IDC_SOUNDEFFECTNUM);
        // The page's first paint ticks the sound box (on by default) and sets the slider and
        // its text; the template's text is "12" already.
        ASSERT_TRUE(e2e::WaitFor([&] {
            return e2e::CheckState(hPage, IDC_SOUNDENABLE) == BST_CHECKED &&
                   e2e::ControlText(hPage, IDC_SOUNDEFFECTNUM_VALUE) == c.text;
        })) << e2e::Narrow(e2e::ControlText(hPage, IDC_SOUNDEFFECTNUM_VALUE));
        EXPECT_EQ(SendMessageW(hSlider, TBM_GETPOS, 0, 0), c.position);
        EXPECT_EQ(SendMessageW(hSlider, TBM_GETRANGEMIN, 0, 0), 0);
        EXPECT_EQ(SendMessageW(hSlider, TBM_GETRANGEMAX, 0, 0), 8);
        // Another change is saved; the number keeps its stored value.
        Click(hPage, IDC_SOUNDENABLE);
        ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(hPage, IDC_SOUNDENABLE) == BST_UNCHECKED; }));
        CloseAnswering(IDYES);
        EXPECT_EQ(ReadSetting(L"0029"), c.stored);
        EXPECT_EQ(ReadSetting(L"0007"), 0u);
        Reset();
    }
}

// The slider moved with the keyboard to each end stores and shows 20 and 12.
TEST_F(ConfigPages, SoundSliderEndsStoreTwentyAndTwelve)
{
    const struct { UINT key; const wchar_t* text; DWORD stored; } moves[] = {
        {VK_END, L"20", 20}, {VK_HOME, L"12", 12},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.stored);
        Store(L"0029", 16);
        StartMain();
        HWND hPage = ShowTab(TAB_SOUND, IDC_SOUNDEFFECTNUM);
        ASSERT_NE(hPage, nullptr);
        HWND hSlider = GetDlgItem(hPage, IDC_SOUNDEFFECTNUM);
        ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ControlText(hPage, IDC_SOUNDEFFECTNUM_VALUE) == L"16"; }));
        PostMessageW(hSlider, WM_KEYDOWN, move.key, 0);
        ASSERT_TRUE(e2e::WaitFor([&] { return e2e::ControlText(hPage, IDC_SOUNDEFFECTNUM_VALUE) == move.text; }));
        Repaint(hPage);
        EXPECT_EQ(e2e::ControlText(hPage, IDC_SOUNDEFFECTNUM_VALUE), move.text);
        EXPECT_EQ(SendMessageW(hSlider, TBM_GETPOS, 0, 0), move.key == VK_END ? 8 : 0);
        CloseAnswering(IDYES);
        EXPECT_EQ(ReadSetting(L"0029"), move.stored);
        EXPECT_EQ(ReadSetting(L"0007"), 1u);
        Reset();
    }
}

// ---- Enter and Esc -----------------------------------------------------------------------

// On every page, Esc and Enter pressed on a control of the page reach the main dialog's
// close path: Esc with Cancel keeps everything, Enter with No closes without saving.
TEST_F(ConfigPages, EnterAndEscOnEachPageReachTheMainDialog)
{
    const struct { int tab; int control; } pages[] = {
        {TAB_SCREENSIZE, IDC_BACKBUFFER}, {TAB_TEXTURE, IDC_TEXTURE_MENUMAP},
        {TAB_3DMAP, IDC_DEFORMANIMATION}, {TAB_SOUND, IDC_SOUNDEFFECTNUM},
    };
    StartMain();
    // A change, so that closing asks.
    Click(VisiblePage(), IDC_MIPMAP);
    ASSERT_TRUE(e2e::WaitFor([&] { return e2e::CheckState(VisiblePage(), IDC_MIPMAP) == BST_CHECKED; }));
    for (const auto& page : pages) {
        SCOPED_TRACE(page.tab);
        HWND hPage = ShowTab(page.tab, page.control);
        ASSERT_NE(hPage, nullptr);
        HWND hControl = GetDlgItem(hPage, page.control);
        for (UINT key : {VK_ESCAPE, VK_RETURN}) {
            PostMessageW(hControl, WM_KEYDOWN, key, 0);
            Answer(ExpectBox(kAskSave), IDCANCEL);
            EXPECT_TRUE(m_main.IsRunning());
            EXPECT_TRUE(IsWindowVisible(hPage)) << "the page stays shown";
        }
    }
    PostMessageW(GetDlgItem(VisiblePage(), IDC_SOUNDEFFECTNUM), WM_KEYDOWN, VK_RETURN, 0);
    Answer(ExpectBox(kAskSave), IDNO);
    ExpectExit();
    EXPECT_EQ(ReadSetting(L"0000"), 0u);
}

} // namespace
} // namespace cfgtest
