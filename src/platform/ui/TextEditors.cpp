/*
 * Puts a QLineEdit and a QPlainTextEdit behind one interface, so that an edit control can ask
 * either for text, selection, undo and lines in the same terms. The multi-line editor answers most
 * line questions by walking the document's paragraphs from the top and adding up the shown lines
 * of each through LinesOf. The Qt parent may delete the widget first; after that the editor object
 * may only be destroyed, since its other methods use the widget unchecked.
 */
#include "platform/ui/TextEditors.h"

#include "platform/ui/EditDefs.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// ES_CENTER wins where both bits are set; left is what remains when neither is.
Qt::Alignment AlignmentOf(unsigned long style)
{
    if (style & ES_CENTER)
        return Qt::AlignHCenter;
    if (style & ES_RIGHT)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

class LineEditor final : public TextEditor {
public:
    LineEditor(QWidget* parent, unsigned long style) : m_edit(new QLineEdit(parent))
    {
        m_edit->setFrame(false);
        m_edit->setAlignment(AlignmentOf(style) | Qt::AlignVCenter);
        m_edit->setMaxLength(32767 * 1024); // the control keeps its own limit
        if (style & ES_PASSWORD)
            m_edit->setEchoMode(QLineEdit::Password);
        m_edit->setContextMenuPolicy(Qt::NoContextMenu);
    }
    ~LineEditor() override
    {
        // The QPointer is null when the parent has already deleted the widget. Otherwise deletion
        // waits for the event loop, so the editor can be dropped from within one of the widget's
        // own signals.
        if (m_edit)
            m_edit->deleteLater();
    }

    QWidget* Widget() const override { return m_edit; }
    QWidget* InputTarget() const override { return m_edit; }
    QAbstractScrollArea* ScrollArea() const override { return nullptr; }
    QString Text() const override { return m_edit->text(); }
    void SetText(const QString& text) override { m_edit->setText(text); }
    void Selection(int& anchor, int& position) const override
    {
        position = m_edit->cursorPosition();
        // QLineEdit gives the selection in text order, so the anchor is whichever end the caret is
        // not at: with 2 to 5 selected and the caret at 2, the anchor is 5.
        anchor = m_edit->hasSelectedText()
                     ? (m_edit->selectionStart() == position ? m_edit->selectionEnd() : m_edit->selectionStart())
                     : position;
    }
    void Select(int anchor, int position) override
    {
        const int length = static_cast<int>(m_edit->text().size());
        anchor = std::clamp(anchor, 0, length);
        position = std::clamp(position, 0, length);
        // Placing the cursor drops the old selection; the marking move then goes either way.
        // Select(5, 2) puts the cursor at 5 and moves it by -3, which leaves the caret at the
        // front of the selection.
        m_edit->setCursorPosition(anchor);
        m_edit->cursorForward(true, position - anchor);
    }
    void Insert(const QString& text) override { m_edit->insert(text); }
    bool CanUndo() const override { return m_edit->isUndoAvailable(); }
    void Undo() override { m_edit->undo(); }
    void ClearUndo() override
    {
        // A QLineEdit forgets its history when its text is set anew.
        int anchor = 0;
        int position = 0;
        Selection(anchor, position);
        // Setting the text also clears the modified mark and the selection and moves the caret to
        // the end, so all of these are kept and put back.
        const bool modified = m_edit->isModified();
        m_edit->setText(m_edit->text());
        m_edit->setModified(modified);
        Select(anchor, position);
    }
    void SetReadOnly(bool readOnly) override { m_edit->setReadOnly(readOnly); }
    // A line edit scrolls its caret into view whenever it draws.
    void EnsureCaretVisible() override { m_edit->update(); }
    int LineCount() const override { return 1; }
    int LineStart(int line) const override { return line == 0 ? 0 : -1; }
    int LineLength(int) const override { return static_cast<int>(m_edit->text().size()); }
    int LineOf(int) const override { return 0; }
    int FirstVisibleLine() const override { return 0; }
    int BreaksBefore(int) const override { return 0; }

private:
    QPointer<QLineEdit> m_edit;
};

class PlainEditor final : public TextEditor {
public:
    PlainEditor(QWidget* parent, unsigned long style) : m_edit(new QPlainTextEdit(parent))
    {
        m_edit->setFrameShape(QFrame::NoFrame);
        // The bars are only hidden: they still keep their values, and FirstVisibleLine reads the
        // vertical one.
        m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_edit->setLineWrapMode((style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        m_edit->setContextMenuPolicy(Qt::NoContextMenu);
        m_edit->document()->setDocumentMargin(1);
        QTextOption option = m_edit->document()->defaultTextOption();
        option.setAlignment(AlignmentOf(style));
        m_edit->document()->setDefaultTextOption(option);
    }
    ~PlainEditor() override
    {
        if (m_edit)
            m_edit->deleteLater();
    }

    QWidget* Widget() const override { return m_edit; }
    QWidget* InputTarget() const override { return m_edit->viewport(); }
    QAbstractScrollArea* ScrollArea() const override { return m_edit; }
    QString Text() const override { return m_edit->toPlainText(); }
    void SetText(const QString& text) override { m_edit->setPlainText(text); }
    void Selection(int& anchor, int& position) const override
    {
        const QTextCursor cursor = m_edit->textCursor();
        anchor = cursor.anchor();
        position = cursor.position();
    }
    void Select(int anchor, int position) override
    {
        const int last = LastPosition();
        QTextCursor cursor = m_edit->textCursor();
        cursor.setPosition(std::clamp(anchor, 0, last));
        cursor.setPosition(std::clamp(position, 0, last), QTextCursor::KeepAnchor);
        m_edit->setTextCursor(cursor);
    }
    void Insert(const QString& text) override { m_edit->insertPlainText(text); }
    bool CanUndo() const override { return m_edit->document()->isUndoAvailable(); }
    void Undo() override { m_edit->undo(); }
    void ClearUndo() override { m_edit->document()->clearUndoRedoStacks(); }
    void SetReadOnly(bool readOnly) override
    {
        // Must come first: it sets interaction flags of its own, which would overwrite those set
        // below.
        m_edit->setReadOnly(readOnly);
        // Read-only text can still be selected with the mouse and keys.
        m_edit->setTextInteractionFlags(readOnly ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                                 : Qt::TextEditorInteraction);
    }
    void EnsureCaretVisible() override { m_edit->ensureCursorVisible(); }

    int LineCount() const override
    {
        int lines = 0;
        for (QTextBlock block = m_edit->document()->begin(); block.isValid(); block = block.next())
            lines += LinesOf(block);
        return std::max(lines, 1);
    }
    int LineStart(int line) const override
    {
        for (QTextBlock block = m_edit->document()->begin(); block.isValid(); block = block.next()) {
            const int lines = LinesOf(block);
            if (line < lines)
                return block.position() + (block.layout() && block.layout()->lineCount() > line
                                               ? block.layout()->lineAt(line).textStart()
                                               : 0);
            line -= lines;
        }
        return -1;
    }
    int LineLength(int line) const override
    {
        for (QTextBlock block = m_edit->document()->begin(); block.isValid(); block = block.next()) {
            const int lines = LinesOf(block);
            if (line < lines) {
                if (block.layout() && block.layout()->lineCount() > line)
                    return block.layout()->lineAt(line).textLength();
                // A block's length includes its paragraph separator, which is not part of the
                // line.
                return block.length() - 1;
            }
            line -= lines;
        }
        return 0;
    }
    int LineOf(int position) const override
    {
        int line = 0;
        for (QTextBlock block = m_edit->document()->begin(); block.isValid(); block = block.next()) {
            const int lines = LinesOf(block);
            // The last paragraph also takes positions past the end of the text.
            if (position < block.position() + block.length() || !block.next().isValid()) {
                const QTextLayout* layout = block.layout();
                const int inBlock = position - block.position();
                for (int i = lines - 1; i > 0; --i)
                    if (layout && layout->lineCount() > i && layout->lineAt(i).textStart() <= inBlock)
                        return line + i;
                return line;
            }
            line += lines;
        }
        return std::max(0, line - 1);
    }
    // The vertical bar of a QPlainTextEdit counts lines, not pixels.
    int FirstVisibleLine() const override { return m_edit->verticalScrollBar()->value(); }
    int BreaksBefore(int position) const override
    {
        // Counts paragraphs, not wrapped lines, since a wrap puts no line end in the text. With
        // "ab" and "cd" on two lines, position 4 has one break before it, so it is 5 where a line
        // end counts two.
        return m_edit->document()->findBlock(std::clamp(position, 0, LastPosition())).blockNumber();
    }

private:
    // characterCount includes the final paragraph separator: it is 1 for an empty document, whose
    // last position is 0.
    int LastPosition() const { return std::max(0, m_edit->document()->characterCount() - 1); }
    // The lines a paragraph takes, laying it out first when it has not been.
    int LinesOf(const QTextBlock& block) const
    {
        if (m_edit->lineWrapMode() == QPlainTextEdit::NoWrap)
            return 1;
        m_edit->document()->documentLayout()->blockBoundingRect(block);
        // At least 1, so that a paragraph without layout lines still counts as a line.
        return std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    }

    QPointer<QPlainTextEdit> m_edit;
};

} // namespace

std::unique_ptr<TextEditor> MakeLineEditor(QWidget* parent, unsigned long style)
{
    return std::make_unique<LineEditor>(parent, style);
}

std::unique_ptr<TextEditor> MakePlainEditor(QWidget* parent, unsigned long style)
{
    return std::make_unique<PlainEditor>(parent, style);
}
