#pragma once
// CAtlasEditMapSearch: the entry line of the atlas's map search. Every key
// is handled as a one-line edit handles it and then posted to the parent
// panel as WM_KEYDOWN (key code, 0), which starts the panel's delayed
// look-up or, for Enter, opens the selected place. The keys a one-line edit
// does nothing with (Tab, Enter, Esc, the page and line keys, F2) go to the
// panel alone. It owns nothing.

#include "platform/ui/CEdit.h"

class CAtlasEditMapSearch : public CEdit {
protected:
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
};
