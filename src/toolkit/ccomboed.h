#pragma once
// CComboEditWnd: an entry line of at most 40 characters with a bitmap drop
// button and a drop-down tree list of earlier entries (a sibling window
// below the control); picking an entry copies it into the line and closes
// the list. The navigation keys pressed in the line (Tab, Enter, Esc, Page
// Up, Page Down, End, Home, Up, Down, F2) reach the control's parent as
// posted key messages, with every character typed there; the line takes
// the rest.

#include "platform/core/CString.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFont.h"
#include "toolkit/CListWin.h"

#include <memory>

// The entry line: navigation keys and their characters go to the control;
// a click that brings the focus selects the whole line.
class CComboEditField : public CEdit {
public:
    CComboEditField();
    ~CComboEditField() override;

protected:
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnKeyUp(UINT ch, UINT repeatCount, UINT flags) override;
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
};

class CComboEditWnd : public CWnd {
public:
    // The longest entry.
    static constexpr int kTextLimit = 40;

    CComboEditWnd();
    ~CComboEditWnd() override;

    // `rect` (in the parent) holds the control in its top 20 pixels and
    // the dropped list in the rest, narrower by the button. FALSE at the
    // first step that fails.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // An entry at the end of the list; its line.
    int AddString(LPCTSTR text);
    // Puts a text into the line; an empty text is ignored.
    void SetText(LPCTSTR text);
    // Empties the line at once; the selection becomes 0.
    void ClearText();
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    // Start in the low and end in the high 16 bits.
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    void HideList();
    void SetFocusToEdit();
    // The focus given to the control goes on to its line.
    void OnSetFocus(CWnd* oldWnd) override;
    // One font for the line and the list.
    void SetFonts(CFont* font, BOOL redraw = TRUE);
    HWND GetEditHandle() const { return m_editHandle; }
    void GetEditText(CString& text) const;
    // Also an empty text.
    void SetEditText(const CString& text);
    // As CDropListWnd::SetCurSel, over the tree list's lines.
    int SetCurSel(int index);

    const CString& GetText() const { return m_text; }
    int GetSelection() const { return m_selection; }
    CVTListWnd& GetList() { return m_list; }
    CComboEditField& GetEdit() { return m_edit; }
    int GetButtonWidth() const { return m_buttonWidth; }

protected:
    const CMessageMap* GetMessageMap() const override;
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnMove(int x, int y) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnKeyUp(UINT ch, UINT repeatCount, UINT flags) override;
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;

private:
    void OnListSelChanged(NMHDR* header, LRESULT* result);
    BOOL PressButton(CPoint point);
    void InvalidateText();
    void PostToParent(UINT message, UINT ch, UINT repeatCount, UINT flags);

    CVTListWnd m_list;
    CComboEditField m_edit;
    std::unique_ptr<CBitmap> m_button;
    int m_buttonWidth = 0;
    CFont m_font;
    CString m_text;
    int m_selection = -1;
    HWND m_editHandle = nullptr;
    // The dropped list's height as created; it keeps it when the control moves.
    int m_listHeight = 0;
};
