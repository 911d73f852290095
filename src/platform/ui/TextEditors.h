#pragma once
// Platform code only: one face over the two Qt editors an edit control
// can hold, a QLineEdit for a single line and a QPlainTextEdit for
// several. Positions here are the editor's own (a line end counts one);
// the control converts them to its own (a line end counts two, CR LF).
// Lines are the lines shown: a multi-line edit that wraps its words has
// a line for each piece of a wrapped paragraph.

#include <QString>

#include <memory>

class QAbstractScrollArea;
class QWidget;

class TextEditor {
public:
    virtual ~TextEditor() = default;

    virtual QWidget* Widget() const = 0;
    // The widget that takes the editor's mouse input.
    virtual QWidget* InputTarget() const = 0;
    // Null for a single line.
    virtual QAbstractScrollArea* ScrollArea() const = 0;

    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual void Selection(int& anchor, int& position) const = 0;
    virtual void Select(int anchor, int position) = 0;
    // Replaces the selection (as typing does).
    virtual void Insert(const QString& text) = 0;
    virtual bool CanUndo() const = 0;
    virtual void Undo() = 0;
    virtual void ClearUndo() = 0;
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void EnsureCaretVisible() = 0;

    virtual int LineCount() const = 0;
    virtual int LineStart(int line) const = 0;
    virtual int LineLength(int line) const = 0;
    virtual int LineOf(int position) const = 0;
    virtual int FirstVisibleLine() const = 0;
    // The number of line ends before a position.
    virtual int BreaksBefore(int position) const = 0;
};

// A single-line editor (ES_CENTER, ES_RIGHT and ES_PASSWORD from `style`).
std::unique_ptr<TextEditor> MakeLineEditor(QWidget* parent, unsigned long style);
// A multi-line editor; it wraps words unless `style` has ES_AUTOHSCROLL.
std::unique_ptr<TextEditor> MakePlainEditor(QWidget* parent, unsigned long style);
