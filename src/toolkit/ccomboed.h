#pragma once
// CComboEditWnd: an entry line of at most 40 characters with a bitmap drop
// button and a drop-down tree list of earlier entries (a sibling window
// below the control); picking an entry copies it into the line and closes
// the list. The navigation keys pressed in the line (Tab, Enter, Esc, Page
// Up, Page Down, End, Home, Up, Down, F2) reach the control's parent as
// posted key messages, with every character typed there; the line takes
// the rest. While the list is dropped the line has the focus and the list
// its keys: Up, Down, Page Up, Page Down, Home and End move in the list,
// Enter takes the line reached (as a click does), Esc closes the list and
// leaves the line as it was, and a change of the line's text (typing)
// closes it too; those keys go no further then. A line chosen gives the
// focus back to the entry line.

#include "platform/ui/CEdit.h"
#include "toolkit/CListWin.h"
#include "toolkit/DropControlWnd.h"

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

class CComboEditWnd : public CDropControlWnd<CVTListWnd> {
public:
    // The longest entry.
    static constexpr int kTextLimit = 40;

    CComboEditWnd();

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

    CComboEditField& GetEdit() { return m_edit; }

protected:
    const CMessageMap* GetMessageMap() const override;
    // The line shows and hides with the control and takes its width.
    void OnShowWindow(BOOL show, UINT status) override;
    void OnSize(UINT type, int cx, int cy) override;
    int DroppedListHeight() override { return m_listHeight; }
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void OnKeyUp(UINT ch, UINT repeatCount, UINT flags) override;
    void OnChar(UINT ch, UINT repeatCount, UINT flags) override;
    // A dropped list takes the keys through the line.
    void OnDropButtonPressed() override;

private:
    void OnListSelChanged(NMHDR* header, LRESULT* result);
    void OnEditChanged();
    // Carries out a key of a dropped list; FALSE when the list is not
    // dropped or the key is not the list's.
    BOOL TakeDroppedListKey(UINT ch);
    // The entry (none: nothing) becomes the text of the line; the list
    // closes and, when it had the focus, gives it back to the line.
    void TakeEntry(HTREEITEM item);
    void PostToParent(UINT message, UINT ch, UINT repeatCount, UINT flags);

    CComboEditField m_edit;
    HWND m_editHandle = nullptr;
    // The dropped list's height as created; it keeps it when the control moves.
    int m_listHeight = 0;
};
