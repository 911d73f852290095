#pragma once
// Platform code only: the read-only Qt text view behind a CRichEditCtrl.
// It shows documents read from RTF or plain text, with the formats of
// their runs and paragraphs kept as the stream gave them (sizes in half
// points, indents in twips, the face names asked for), so that the
// control can report them exactly.

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/ui/RichEditDefs.h"

#include <memory>

class CRichEditCtrl;
class EditorBridge;
class QTextEdit;
struct RtfDocument;

class RichTextView {
public:
    explicit RichTextView(CRichEditCtrl& control);
    ~RichTextView();
    RichTextView(const RichTextView&) = delete;
    RichTextView& operator=(const RichTextView&) = delete;

    EditorBridge& Bridge() { return *m_bridge; }

    // Replaces the text (or only the selection) with the document, up to
    // `limit` characters in all; returns the characters put in.
    long Insert(const RtfDocument& document, bool selectionOnly, long limit);
    CString PlainText() const;
    long Length() const;
    void GetSelection(long& start, long& end) const;
    void Select(long start, long end);
    CString SelectedText() const;
    DWORD SelectionCharFormat(CHARFORMAT& format) const;
    DWORD ParagraphFormat(PARAFORMAT& format) const;
    int LineCount() const;
    int FirstVisibleLine() const;
    void ScrollToLine(int line);
    // Returns the old colour.
    COLORREF SetBackground(COLORREF colour);
    void SetTextColour(COLORREF colour);
    void SetHideSelection(bool hide);
    // The height the whole text needs at the view's width.
    int NeededHeight() const;
    void Copy() const;

private:
    QTextEdit* m_edit; // belongs to the control's client area widget
    EditorBridge* m_bridge = nullptr;
    COLORREF m_background;
};
