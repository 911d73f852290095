#pragma once
// CEdit: a single-line or multi-line (ES_MULTILINE) edit control with a
// real editor inside. Keys and clicks reach the control's window
// procedure first (WM_KEYDOWN, WM_CHAR, WM_LBUTTONDOWN ...), so a
// subclass can take or pass on any of them; the default handling edits:
// WM_KEYDOWN moves the caret (with Shift, the selection) and deletes,
// WM_CHAR types (Backspace; Ctrl+A, C, V, X and Z; Enter and Tab in a
// multi-line edit), mouse presses place the caret and drag selections.
//
// Character positions count a line end as two characters (the text has
// CR LF between lines). The text limit (EM_LIMITTEXT, 32767 until set)
// refuses typing and pasting past it with EN_MAXTEXT. The owner hears of
// EN_SETFOCUS, EN_KILLFOCUS, EN_UPDATE and EN_CHANGE (typing, editing
// messages and WM_SETTEXT), EN_VSCROLL and EN_HSCROLL, and gives the
// colours with WM_CTLCOLOREDIT (WM_CTLCOLORSTATIC when read-only or
// disabled). The control's own scroll state (SB_VERT in lines, SB_HORZ
// in pixels) follows its text; WM_VSCROLL and WM_HSCROLL scroll it.

#include "platform/ui/CWnd.h"
#include "platform/ui/EditDefs.h"
#include "platform/ui/EditorMouse.h"

#include <memory>

class EditControlImpl;

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit();
    ~CEdit() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    BOOL CanUndo() const;
    int GetLineCount() const;
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    DWORD GetSel() const;
    void GetSel(int& start, int& end) const;
    // Copies line `index` (at most `maxLength` characters, no terminator).
    int GetLine(int index, LPTSTR buffer, int maxLength) const;
    int GetFirstVisibleLine() const;
    UINT GetLimitText() const;
    int LineIndex(int line = -1) const;
    int LineLength(int line = -1) const;
    int LineFromChar(int index = -1) const;
    void LimitText(int maxChars = 0);
    void SetLimitText(UINT maxChars);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    BOOL Undo();
    void Clear();
    void Copy();
    void Paste();

    // The text as a path in the file system's bytes: shown and edited in
    // the letters of any script the system allows, not the code page's, so
    // that a folder the code page cannot name comes back unchanged.
    void SetPathText(const CString& path);
    CString GetPathText() const;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class EditControlImpl;

    bool IsMultiLine() const { return (GetStyle() & ES_MULTILINE) != 0; }
    LRESULT DialogCode(const MSG* msg) const;
    void OnCharacter(unsigned char ch);
    void OnEditKey(UINT key);
    void OnFocus(bool focused);
    void OnTextChanged();
    void SetTextByProgram(LPCTSTR text, bool notify);
    // Sets the text through `set` as WM_SETTEXT does: not a change of the
    // user's, told to the owner once when `notify`.
    void SetByProgram(void (*set)(EditControlImpl&, const CString&), const CString& text, bool notify);

    // EditMessages.cpp: the window procedure and its handlers.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CreateEditor(WPARAM wParam, LPARAM lParam);
    LRESULT ChangeFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnWheel(UINT message, WPARAM wParam, LPARAM lParam);
    void ScrollByBar(int bar, WPARAM wParam);
    void CopySelection();
    void CutSelection();
    void ClearSelection();
    void PasteClipboard();
    BOOL UndoLast();
    int SelectionStart() const;
    LRESULT AnswerGetSel(WPARAM startOut, LPARAM endOut) const;
    // EM_SETSEL: start -1 only drops the selection; an end outside the
    // text is its end.
    void SetSelection(int start, int end);
    // EM_REPLACESEL, cut to the text limit.
    void ReplaceSelectionBy(LPCTSTR text, bool canUndo);
    void SetLimit(WPARAM maxChars);
    void ChangeReadOnly(bool readOnly);
    // A position, or the selection's start for a negative one.
    int PositionOrSelection(int position) const;
    LRESULT LineIndexOf(int line) const;
    // EM_GETLINE: the buffer's first WORD holds its size.
    LRESULT CopyLineOut(int line, LPARAM buffer) const;
    void ScrollLines(int lines, int chars);
    LRESULT ScrollByCode(UINT code);
    void CopyClientRect(LPARAM rect) const;

    std::unique_ptr<EditControlImpl> m_impl;
    EditorMouse m_mouse;
    int m_limit = EditDefaultLimit;
    bool m_modified = false;
    bool m_changingByProgram = false;
    bool m_changePending = false;
};
