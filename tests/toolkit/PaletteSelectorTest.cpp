// The palette selectors: which palette they select, in which mode, and what
// they put back.

#include "WindowTestSupport.h"
#include "toolkit/ToolkitServices.h"
#include "toolkit/palsel.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/WindowDC.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void MakePalette(CPalette& palette, int entries, BYTE red)
{
    // LOGPALETTE already holds one entry, so the buffer has room for one more than is filled.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + static_cast<std::size_t>(entries) * sizeof(PALETTEENTRY));
    auto* log = new (storage.data()) LOGPALETTE;
    log->palVersion = 0x300;
    log->palNumEntries = static_cast<WORD>(entries);
    // Red tells which palette a colour came from and green which entry: entry 200 of a palette
    // made with red 20 is RGB(20, 200, 7).
    for (int i = 0; i < entries; ++i)
        log->palPalEntry[i] = {red, static_cast<BYTE>(i), 7, 0};
    // A failed ASSERT leaves only this helper; the caller runs on with an empty palette.
    ASSERT_TRUE(palette.CreatePalette(log));
}

// Stands in for the application's services and registers itself for as long as it lives. Both
// palettes are filled before the registration, so nobody can ask for an unfinished one.
class PaletteServices : public CToolkitServices {
public:
    PaletteServices()
    {
        MakePalette(app, 74, 10);
        MakePalette(second, 256, 20);
        RegisterToolkitServices(this);
    }
    ~PaletteServices() override { RegisterToolkitServices(nullptr); }
    // The registration holds this object's address, and a copy going out of scope would clear it.
    PaletteServices(const PaletteServices&) = delete;
    PaletteServices& operator=(const PaletteServices&) = delete;

    CPalette* GetAppPalette() override { return &app; }
    CPalette* GetSecondPalette() override { return &second; }
    CWnd* GetCurrentMainWindow() override { return mainWindow; }

    CPalette app;
    CPalette second;
    CWnd* mainWindow = nullptr;
};

class PaletteSelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE, CRect(5, 5, 50, 50), &mainWindow, 1));
        ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateBitmap(4, 4, 1, 32, nullptr));
        previousBitmap = memory.SelectObject(&bitmap);
    }
    void TearDown() override
    {
        // GDI does not delete a bitmap that is still selected, and the member bitmap is destroyed
        // before the device context, so the old one goes back first.
        memory.SelectObject(previousBitmap);
        child.DestroyWindow();
    }

    // Declared first and so destroyed last: the palettes outlive the windows and the device
    // context that use them.
    PaletteServices services;
    RecordingParent mainWindow;
    RecordingParent otherMainWindow;
    CWnd child;
    CDC memory;
    CBitmap bitmap;
    CBitmap* previousBitmap = nullptr;
};

// Each selector has its own block, so its destructor has run before the next one looks at the
// device context. The same child's context counts as foreground or background purely by which main
// window the services name.
TEST_F(PaletteSelectorTest, ForegroundOnlyInTheCurrentMainWindowAndItsChildren)
{
    CClientDC dc(&child);
    services.mainWindow = &mainWindow;
    {
        CAppPaletteDC selector(&dc);
        EXPECT_FALSE(selector.IsBackground());
        EXPECT_EQ(dc.GetCurrentPalette(), &services.app);
    }
    {
        // The second argument asks for background mode even though the child lies in the current
        // main window.
        CAppPaletteDC forced(&dc, TRUE);
        EXPECT_TRUE(forced.IsBackground());
    }
    {
        CClientDC mainDC(&mainWindow);
        CSecondPaletteDC selector(&mainDC);
        EXPECT_FALSE(selector.IsBackground());
        EXPECT_EQ(mainDC.GetCurrentPalette(), &services.second);
    }
    services.mainWindow = &otherMainWindow;
    {
        CAppPaletteDC selector(&dc);
        EXPECT_TRUE(selector.IsBackground());
    }
    // With no main window at all nothing can count as current, so the mode is background again.
    services.mainWindow = nullptr;
    {
        CAppPaletteDC selector(&dc);
        EXPECT_TRUE(selector.IsBackground());
    }
}

TEST_F(PaletteSelectorTest, AMemoryDeviceContextAlwaysGetsABackgroundPalette)
{
    services.mainWindow = &mainWindow;
    CPalette* before = memory.GetCurrentPalette();
    {
        // Even with a current main window set, a memory context belongs to no window and gets
        // background mode.
        CSecondPaletteDC selector(&memory);
        EXPECT_TRUE(selector.IsBackground());
        EXPECT_EQ(memory.GetCurrentPalette(), &services.second);
        // Palette indexes now resolve through the second palette.
        memory.SetPixel(1, 1, PALETTEINDEX(200));
        EXPECT_EQ(memory.GetPixel(1, 1), RGB(20, 200, 7));
    }
    EXPECT_EQ(memory.GetCurrentPalette(), before);
}

TEST_F(PaletteSelectorTest, APictureSelectorPutsBackThePaletteFromBeforeTheApplicationPalette)
{
    CPalette picture;
    MakePalette(picture, 16, 30);
    CPalette* before = memory.GetCurrentPalette();
    {
        CAppPaletteSelector selector(&memory, &picture);
        EXPECT_EQ(memory.GetCurrentPalette(), &picture);
    }
    // What comes back must be the palette from before the selector: neither the picture's nor the
    // application's own.
    EXPECT_EQ(memory.GetCurrentPalette(), before);
}

TEST_F(PaletteSelectorTest, WithoutRegisteredPalettesNothingIsSelected)
{
    // With no services there is no palette to select, and both constructor and destructor have to
    // leave the context as it was.
    RegisterToolkitServices(nullptr);
    CPalette* before = memory.GetCurrentPalette();
    {
        CAppPaletteDC selector(&memory);
        EXPECT_EQ(memory.GetCurrentPalette(), before);
    }
    EXPECT_EQ(memory.GetCurrentPalette(), before);
    RegisterToolkitServices(&services);
}

} // namespace
