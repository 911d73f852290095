#pragma once
// The program's two palettes, loaded from its resources, as the toolkit
// services the shell tests register.

#include "platform/ui/CPalette.h"
#include "shell/AppPalettes.h"
#include "toolkit/ToolkitServices.h"

class ProgramPalettes : public CToolkitServices {
public:
    ProgramPalettes()
    {
        LoadPaletteResource(IDR_APP_PALETTE, app);
        LoadPaletteResource(IDR_SECOND_PALETTE, second);
    }
    CPalette* GetAppPalette() override { return &app; }
    CPalette* GetSecondPalette() override { return &second; }

    CPalette app;
    CPalette second;
};
