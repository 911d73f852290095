#pragma once
// An application palette for the toolkit's window tests, registered while
// it lives: 74 grey entries, with the panels' entries 21 (80, 40, 68) and
// 42 (185, 184, 184) as the program's palette has them.

#include "platform/ui/CPalette.h"
#include "toolkit/ToolkitServices.h"

#include <new>
#include <vector>

class TestAppPalette : public CToolkitServices {
public:
    TestAppPalette()
    {
        constexpr int entries = 74;
        std::vector<BYTE> storage(sizeof(LOGPALETTE) + entries * sizeof(PALETTEENTRY));
        auto* log = new (storage.data()) LOGPALETTE;
        log->palVersion = 0x300;
        log->palNumEntries = entries;
        for (int i = 0; i < entries; ++i) {
            const BYTE grey = static_cast<BYTE>(i * 3);
            log->palPalEntry[i] = {grey, grey, grey, 0};
        }
        log->palPalEntry[21] = {80, 40, 68, 0};
        log->palPalEntry[42] = {185, 184, 184, 0};
        m_palette.CreatePalette(log);
        RegisterToolkitServices(this);
    }
    ~TestAppPalette() override { RegisterToolkitServices(nullptr); }
    TestAppPalette(const TestAppPalette&) = delete;
    TestAppPalette& operator=(const TestAppPalette&) = delete;

    CPalette* GetAppPalette() override { return &m_palette; }

private:
    CPalette m_palette;
};
