/*
 * Puts a Qt text editor behind an edit control and converts text and positions between the two.
 * Text going in through SetText has its line ends reduced to LF, and Text puts CR LF back, so in a
 * multi-line editor the two sides count positions differently. Positions from callers pass through
 * ToEditor and positions given back pass through ToControl, which leaves callers with control
 * positions only. The constructor also ties the editor's change and scroll reports to the owning
 * CEdit.
 */
#include "platform/ui/EditControl.h"

#include "platform/core/QtPath.h"
#include "platform/core/QtText.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/EditorBridge.h"
#include "platform/ui/TextEditors.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

// CR LF (and a lone CR or LF) to the editor's line ends.
QString ToEditorText(const CString& text, bool multiLine)
{
    QString result = ToQString(text);
    if (!multiLine)
        return result;
    // The pair goes first: with lone CRs replaced first, "a\r\nb" would become "a\n\nb", two line
    // ends instead of one.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QChar('\r'), QChar('\n'));
    return result;
}

CString FromEditorText(QString text, bool multiLine)
{
    if (multiLine) {
        // Both kinds of break become LF before the CR LF step, so one replace serves both. The
        // text must not hold CR LF already, or it would gain a second CR.
        text.replace(QChar::ParagraphSeparator, QChar('\n'));
        text.replace(QChar('\n'), QStringLiteral("\r\n"));
    }
    return FromQString(text);
}

CEdit* EditOf(HWND window)
{
    // Null when the handle finds no window or a window of another class. The callbacks look the
    // control up on each call instead of keeping a pointer to it.
    return dynamic_cast<CEdit*>(CWnd::FromHandle(window));
}

} // namespace

EditControlImpl::EditControlImpl(CEdit& edit, DWORD style) : m_multiLine((style & ES_MULTILINE) != 0)
{
    QWidget* clientArea = edit.State()->host->ClientArea();
    m_editor = m_multiLine ? MakePlainEditor(clientArea, style) : MakeLineEditor(clientArea, style);
    m_editor->SetReadOnly((style & ES_READONLY) != 0);
    const HWND window = edit.GetSafeHwnd();
    m_bridge = new EditorBridge(window, m_editor->Widget(), m_editor->InputTarget(), m_editor->ScrollArea());
    m_bridge->colorMessage = [window] {
        CEdit* e = EditOf(window);
        // Worked out at each call, so a control later disabled or made read-only gets the static
        // colours at its next paint.
        const bool quiet = !e || !e->IsWindowEnabled() || (e->GetStyle() & ES_READONLY);
        return quiet ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    };
    m_bridge->scrolled = [window](int bar) {
        if (CEdit* e = EditOf(window)) {
            e->Invalidate(FALSE);
            NotifyOwner(*e, bar == SB_VERT ? EN_VSCROLL : EN_HSCROLL);
        }
    };
    const auto changed = [window] {
        if (CEdit* e = EditOf(window))
            e->OnTextChanged();
    };
    // The two widget classes declare separate textChanged signals, so the real class picks the
    // connection. With the bridge as context, the connection ends when the bridge is destroyed.
    if (auto* line = qobject_cast<QLineEdit*>(m_editor->Widget()))
        QObject::connect(line, &QLineEdit::textChanged, m_bridge, changed);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(m_editor->Widget()))
        QObject::connect(plain, &QPlainTextEdit::textChanged, m_bridge, changed);
    m_bridge->SetFont(nullptr);
}

EditControlImpl::~EditControlImpl() = default;

CString EditControlImpl::Text() const
{
    return FromEditorText(m_editor->Text(), m_multiLine);
}

void EditControlImpl::SetText(const CString& text)
{
    m_editor->SetText(ToEditorText(text, m_multiLine));
}

CString EditControlImpl::Path() const
{
    return FromQPath(m_editor->Text());
}

void EditControlImpl::SetPath(const CString& path)
{
    m_editor->SetText(ToQPath(path));
}

int EditControlImpl::Length() const
{
    const int length = static_cast<int>(m_editor->Text().size());
    return ToControl(length);
}

int EditControlImpl::ToControl(int editorPosition) const
{
    return editorPosition + m_editor->BreaksBefore(editorPosition);
}

int EditControlImpl::ToEditor(int controlPosition) const
{
    // A single line has no breaks to count, so the position passes through without a range check.
    if (!m_multiLine)
        return controlPosition;
    const QString text = m_editor->Text();
    int counted = 0;
    for (int i = 0; i < text.size(); ++i) {
        // In "ab\ncd", control position 4 passes a, b and the break (1 + 1 + 2) and gives editor
        // position 3, the c. Position 3, between CR and LF, gives 2, the break itself. A position
        // past the end gives the text's length.
        const int width = text[i] == QChar('\n') ? 2 : 1;
        if (counted + width > controlPosition)
            return i;
        counted += width;
    }
    return static_cast<int>(text.size());
}

void EditControlImpl::GetSelection(int& start, int& end) const
{
    int anchor = 0;
    int position = 0;
    m_editor->Selection(anchor, position);
    // The anchor lies after the caret when the selection was made backwards, so the two are put in
    // order here.
    start = ToControl(std::min(anchor, position));
    end = ToControl(std::max(anchor, position));
}

void EditControlImpl::Select(int anchor, int position)
{
    m_editor->Select(ToEditor(anchor), ToEditor(position));
}

int EditControlImpl::SelectionLength() const
{
    int start = 0;
    int end = 0;
    GetSelection(start, end);
    return end - start;
}

CString EditControlImpl::SelectedText() const
{
    int start = 0;
    int end = 0;
    GetSelection(start, end);
    // These positions count CR LF as two, so they fit Text() and not the editor's own string.
    return Text().Mid(start, end - start);
}

void EditControlImpl::ReplaceSelection(const CString& text)
{
    m_editor->Insert(ToEditorText(text, m_multiLine));
}

int EditControlImpl::LineCount() const
{
    return m_editor->LineCount();
}

int EditControlImpl::LineIndex(int line) const
{
    const int start = m_editor->LineStart(line);
    return start < 0 ? -1 : ToControl(start);
}

int EditControlImpl::LineLength(int line) const
{
    return m_editor->LineLength(line);
}

int EditControlImpl::LineFromChar(int position) const
{
    return m_editor->LineOf(ToEditor(position));
}

CString EditControlImpl::Line(int line) const
{
    const int start = LineIndex(line);
    return start < 0 ? CString() : Text().Mid(start, LineLength(line));
}
