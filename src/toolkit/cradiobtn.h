#pragma once
// CRadioButton: an owner-drawn check box or radio button with a caption.
// A check box draws a framed square (a cross when checked); a radio button
// draws its normal bitmap when unchecked and its pressed bitmap when
// checked. The state changes on the press of the mouse or of Space;
// painting only shows it.
// The focus is marked around the caption, or inside the box when there is
// no caption.
// Radio buttons exclude each other across every descendant of their
// parent window, through kRadioUncheckOthers and kRadioFindChecked.

#include "toolkit/cdibbtn.h"

class CBrush;

// wParam 0, lParam the radio button that became checked: every other
// checked radio button unchecks itself (and answers 1).
inline constexpr UINT kRadioUncheckOthers = 0x1789;
// wParam 0, lParam the address of a CRadioButton pointer: a checked radio
// button stores itself there (and answers 1).
inline constexpr UINT kRadioFindChecked = 0x178A;

// Style bit 31 in Create: the caption starts 40 pixels further right.
inline constexpr DWORD kRadioIndentCaption = 0x80000000u;

class CRadioButton : public CDibButton {
public:
    CRadioButton();
    ~CRadioButton() override;

    // A radio button for BS_RADIOBUTTON or BS_AUTORADIOBUTTON, else a check
    // box; kRadioIndentCaption indents the caption. Created owner-drawn
    // with WS_CLIPSIBLINGS.
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) override;

    BOOL GetChecked() const { return m_checked; }
    // Stores the state; the caller repaints.
    void SetChecked(BOOL checked) { m_checked = checked; }
    // The brush behind the caption (cream to begin with).
    void SetBackgroundColor(COLORREF colour);
    BOOL IsRadio() const { return m_radio; }
    CSize GetBoxSize() const { return CSize(m_boxWidth, m_boxHeight); }

    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    const CMessageMap* GetMessageMap() const override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;

private:
    LRESULT OnUncheckOthers(WPARAM, LPARAM sender);
    LRESULT OnFindChecked(WPARAM, LPARAM out);
    // A check box or radio button to the dialog, not a push button, though
    // it is owner-drawn: Enter then presses the dialog's default button
    // instead of this control.
    LRESULT OnGetDlgCode(WPARAM, LPARAM);
    // What a press does: a check box toggles; an unchecked radio button is
    // checked and unchecks the others; a checked one stays checked unless
    // another checked radio button is found after it.
    void Toggle();
    void DrawLabel(CDC& dc, const DRAWITEMSTRUCT& item);
    void DrawBox(CDC& dc, bool disabled);
    // Beside the box around the caption, or inside the box without one.
    void DrawFocus(CDC& dc, const DRAWITEMSTRUCT& item);
    bool HasCaption() const;
    int CaptionX() const;

    int m_boxWidth = 0;
    int m_boxHeight = 0;
    BOOL m_radio = FALSE;
    BOOL m_checked = FALSE;
    std::unique_ptr<CBrush> m_background;
    BOOL m_indented = FALSE;
};
