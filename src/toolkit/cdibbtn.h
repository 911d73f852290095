#pragma once
// CDibButton: an owner-drawn push button that shows one of up to eight
// bitmaps chosen by its state (pressed, focused, disabled) and its own
// checked flag, for toggle buttons. While it has the focus and shows no
// focused bitmap of its own, a dotted focus rectangle is drawn over the
// bitmap, so the keyboard's place can be seen; as on the desktop, a button
// that took the focus by a mouse press shows no such mark until the focus
// comes to it again another way. The owner creates it with
// CButton::Create and BS_OWNERDRAW, then loads the bitmaps. A focused
// button is pressed by Space (it clicks on the release) and, when it is a
// push button, clicked by Enter; every other key-down goes to the parent
// window, so the parent's keys work while a button has the focus. A state's
// bitmap is read when it is first drawn or asked for.

#include "platform/ui/CButton.h"
#include "toolkit/DibResource.h"
#include "toolkit/cdib.h"

#include <array>

// The state bitmaps, in the order LoadStateBitmaps takes them.
enum DibButtonBitmap : int {
    kButtonNormal,
    kButtonPressed,
    kButtonFocused,
    kButtonDisabled,
    kButtonChecked,
    kButtonCheckedPressed,
    kButtonCheckedFocused,
    kButtonCheckedDisabled,
    kButtonBitmapCount,
};

// The bitmap shown for an item state (ODS_SELECTED, ODS_FOCUS,
// ODS_DISABLED) and the checked flag, of those that exist: the first of
// checked and pressed, pressed, checked and focused, focused, checked and
// disabled, disabled, checked whose condition holds and whose bitmap
// exists, else normal; -1 when not even that exists.
int ChooseStateBitmap(UINT itemState, BOOL checked, const std::array<bool, kButtonBitmapCount>& present);

class CDibButton : public CButton {
public:
    // `secondPalette`: draw under the second application palette.
    explicit CDibButton(BOOL secondPalette = FALSE);
    ~CDibButton() override;

    // Resource ids in DibButtonBitmap order; 0 = none (the normal one is
    // required). Frees what the button held first. When the program lists
    // no such bitmap, all are freed and the result is FALSE. The bitmaps are
    // read when first needed; one that cannot be read then counts as none.
    virtual BOOL LoadStateBitmaps(UINT normal, UINT pressed = 0, UINT focused = 0, UINT disabled = 0,
                                  UINT checked = 0, UINT checkedPressed = 0, UINT checkedFocused = 0,
                                  UINT checkedDisabled = 0);
    // The window takes the normal bitmap's size, where it is.
    void SizeToContent();
    // Creates the visible child button at `point` with its normal and pressed
    // bitmaps, sized to them; FALSE when the window or a bitmap fails (the
    // button then keeps a 1 by 1 size and still works).
    BOOL CreateAt(UINT id, POINT point, CWnd* parent, UINT normal, UINT pressed);
    // Repaints only on a change.
    void SetCheck(BOOL checked);
    // Whether a quick second press (which comes as a double click) is a
    // press of its own, pressed look and click on release, as a stepper
    // clicked in quick succession needs; by default the owner is told
    // BN_DOUBLECLICKED instead.
    void SetPressOnDoubleClick(bool presses) { m_pressOnDoubleClick = presses; }
    BOOL GetCheck() const { return m_checked; }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

    // Reads the bitmap if it was not read yet; null when there is none.
    const CDib* GetStateBitmap(int which) const;
    // Whether the bitmap has been read (drawn or asked for) yet.
    bool IsStateBitmapLoaded(int which) const;

protected:
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKillFocus(CWnd* newWnd) override;
    void FreeStateBitmaps();
    // Draws `dib` at (0, 0) under the button's palette.
    void DrawBitmap(CDC* dc, const CDib& dib) const;
    // The dotted focus rectangle inside the item's rectangle, for an item
    // that has the focus and did not take it by a mouse press.
    void DrawFocusMark(CDC* dc, const DRAWITEMSTRUCT& item) const;

private:
    // Whether the dialog code says push button (a check box or radio
    // button built on this class says otherwise).
    bool IsPushButton();
    // Whether the state bitmap `which` shows the focus itself: a focused
    // bitmap that is not the same picture as its unfocused one.
    bool MarksFocus(int which) const;
    // The button's own press by the mouse, also when a double click stands for it.
    void PressWithMouse(UINT flags, CPoint point);

    BOOL m_checked = FALSE;
    BOOL m_secondPalette;
    bool m_focusByMouse = false;
    bool m_pressOnDoubleClick = false;
    std::array<DeferredDib, kButtonBitmapCount> m_bitmaps;
};
