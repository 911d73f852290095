#pragma once
// CDictionaryEdit: the edit box of the search tab's word boxes. It hands
// Tab, Enter, Esc, Page Up, Page Down, End, Home, Up, Down and F2 to its
// parent as the same key-down and key-up messages instead of handling them
// (the tab runs the search on Enter and closes on Esc), posts the
// characters of those keys to the parent as well, and selects its whole
// text when a click gives it the focus. It owns nothing.

#include "platform/ui/CEdit.h"

class CDictionaryEdit : public CEdit {
public:
    // Whether the key goes to the parent.
    static bool IsHandedOn(UINT key);

protected:
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnKeyUp(UINT ch, UINT repeatCount, UINT flags) override;
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    void HandOn(UINT message, UINT ch, UINT repeatCount, UINT flags);
};
