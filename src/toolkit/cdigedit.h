#pragma once
// CDigitEdit: an edit box for a number. Tab, Enter, Esc and F2 go to the
// parent window as key-downs (the edit does nothing with them); digits and
// the editing characters (Backspace; Ctrl+A, C, X and Z) are typed; every
// other key and character is dropped, so the arrows, Home, End and Delete
// do nothing and no letter gets in.

#include "platform/ui/CEdit.h"

class CDigitEdit : public CEdit {
public:
    CDigitEdit();
    ~CDigitEdit() override;

protected:
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;
};
