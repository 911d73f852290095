#pragma once
// CRollButton: a CDibButton that shows a roll-over bitmap while the mouse
// is over it and it is not pressed. The hover state is the mouse capture:
// the first move over the button takes it, a move outside or the release
// of a click gives it up.

#include "toolkit/cdibbtn.h"

class CRollButton : public CDibButton {
public:
    CRollButton();
    ~CRollButton() override;

    // Frees the roll-over bitmap too, so LoadRollImage comes after it.
    BOOL LoadStateBitmaps(UINT normal, UINT pressed = 0, UINT focused = 0, UINT disabled = 0, UINT checked = 0,
                          UINT checkedPressed = 0, UINT checkedFocused = 0, UINT checkedDisabled = 0) override;
    // FALSE (and no roll-over bitmap) when the program lists no such
    // bitmap. It is read when first shown; one that cannot be read then
    // counts as none.
    BOOL LoadRollImage(UINT id);
    BOOL HasRollImage() const { return m_roll.IsAvailable(); }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    DeferredDib m_roll;
};
