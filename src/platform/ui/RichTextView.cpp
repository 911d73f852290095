/*
 * Fills a frameless Qt text widget from a parsed document and answers the control's questions in
 * Win32 terms. Insert turns runs and paragraphs into Qt formats, tagging them with the stream's
 * own numbers, and the two format queries read those tags back instead of the rounded pixel
 * values. Positions are Qt document positions, where a paragraph break counts as one character,
 * while text handed out has CR LF there. The line functions work on the finished layout, so their
 * answers change with the view's width. Colours live in the widget's palette, which Insert reads
 * for runs without a colour.
 */
#include "platform/ui/RichTextView.h"

#include "platform/core/QtText.h"
#include "platform/ui/CRichEditCtrl.h"
#include "platform/ui/EditorBridge.h"
#include "platform/ui/FaceMapping.h"
#include "platform/ui/QtColors.h"
#include "platform/ui/RtfReader.h"
#include "platform/ui/SysColors.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The stream's own values, kept beside the shown ones.
enum Property {
    // Ids start above QTextFormat::UserProperty, the range Qt leaves to applications, so they
    // can't collide with its own properties.
    HalfPoints = QTextFormat::UserProperty + 1,
    FaceAsked,
    LeftTwips,
    RightTwips,
    FirstTwips,
};

constexpr int kTwipsPerPixel = 15; // 1440 twips an inch at 96 pixels an inch

// The name is cut to leave at least one byte of the zeroed LOGFONT after it, so lfFaceName stays
// terminated however long the face is.
QString FamilyOf(const CString& face, const QString& fallback)
{
    if (face.IsEmpty())
        return fallback;
    LOGFONT log{};
    const int length = std::min(face.GetLength(), static_cast<int>(sizeof(log.lfFaceName)) - 1);
    std::memcpy(log.lfFaceName, face.GetString(), static_cast<size_t>(length));
    return MapFace(log).family;
}

// A document's faces as the editor takes them, each converted once.
struct EditorFace {
    QString family;
    QString asked;
};

// The result has the same order and size as document.faces, so a run's face number indexes both.
std::vector<EditorFace> EditorFacesOf(const RtfDocument& document, const QString& defaultFamily)
{
    std::vector<EditorFace> faces;
    faces.reserve(document.faces.size());
    for (const CString& face : document.faces)
        faces.push_back({FamilyOf(face, defaultFamily), ToQString(face)});
    return faces;
}

// At 96 pixels an inch a half point is 2/3 of a pixel: 24 half points give 16 pixels, 20 give
// 13.33, rounded to 13. Since rounding loses the size, the original goes into HalfPoints. Qt
// doesn't accept a pixel size of zero, hence the minimum of 1.
QTextCharFormat CharFormatOf(const RtfCharFormat& run, const std::vector<EditorFace>& faces,
                             const QString& defaultFamily, const QColor& defaultColour)
{
    // A face number outside the table gives null, and the run then takes the default family and an
    // empty asked name.
    const EditorFace* face =
        run.face >= 0 && run.face < static_cast<int>(faces.size()) ? &faces[static_cast<size_t>(run.face)] : nullptr;
    QTextCharFormat format;
    QFont font(face ? face->family : defaultFamily);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(run.halfPoints * 2.0 / 3.0))));
    font.setBold(run.bold);
    font.setItalic(run.italic);
    font.setUnderline(run.underline);
    format.setFont(font);
    format.setForeground(run.hasColour ? ToQColor(run.colour) : defaultColour);
    format.setProperty(HalfPoints, run.halfPoints);
    // MapFace may have chosen another family, so the name from the stream is kept for
    // SelectionCharFormat to report.
    format.setProperty(FaceAsked, face ? face->asked : QString());
    return format;
}

// Margins are divided as doubles to keep fractions of a pixel: 720 twips become 48 pixels, 100
// become 6.67. The twips themselves are stored too, for ParagraphFormat.
QTextBlockFormat BlockFormatOf(const RtfParagraphFormat& paragraph)
{
    QTextBlockFormat format;
    format.setLeftMargin(static_cast<double>(paragraph.leftIndent) / kTwipsPerPixel);
    format.setRightMargin(static_cast<double>(paragraph.rightIndent) / kTwipsPerPixel);
    format.setTextIndent(static_cast<double>(paragraph.firstIndent) / kTwipsPerPixel);
    switch (paragraph.alignment) {
    case RtfAlignment::Center: format.setAlignment(Qt::AlignHCenter); break;
    case RtfAlignment::Right: format.setAlignment(Qt::AlignRight); break;
    case RtfAlignment::Justify: format.setAlignment(Qt::AlignJustify); break;
    default: format.setAlignment(Qt::AlignLeft); break;
    }
    format.setProperty(LeftTwips, paragraph.leftIndent);
    format.setProperty(RightTwips, paragraph.rightIndent);
    format.setProperty(FirstTwips, paragraph.firstIndent);
    return format;
}

} // namespace

// The control's state and its host must exist before this runs, because the editor is created
// inside the host's client area.
RichTextView::RichTextView(CRichEditCtrl& control)
    : m_edit(new QTextEdit(control.State()->host->ClientArea())), m_background(GetSysColor(COLOR_WINDOW))
{
    m_edit->setReadOnly(true);
    m_edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_edit->setFrameShape(QFrame::NoFrame);
    // Hiding the bars doesn't stop scrolling: the vertical bar still holds the offset that
    // FirstVisibleLine reads and ScrollToLine sets.
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_edit->setUndoRedoEnabled(false);
    m_edit->setContextMenuPolicy(Qt::NoContextMenu);
    // Text is left unwrapped just for a single-line control with ES_AUTOHSCROLL; a multiline one
    // wraps at the widget's width even with that style.
    m_edit->setLineWrapMode((control.GetStyle() & ES_AUTOHSCROLL) && !(control.GetStyle() & ES_MULTILINE)
                                ? QTextEdit::NoWrap
                                : QTextEdit::WidgetWidth);
    m_edit->document()->setDocumentMargin(1);
    m_bridge = new EditorBridge(control.GetSafeHwnd(), m_edit, m_edit->viewport(), m_edit);
    // m_background already holds this colour, but the palette gets it here.
    SetBackground(m_background);
    SetTextColour(GetSysColor(COLOR_WINDOWTEXT));
}

// Deletion waits for the event loop, so a handler of the widget that is still running can return
// first.
RichTextView::~RichTextView()
{
    m_edit->deleteLater();
}

// Counts in UTF-16 units, with one for each paragraph break, as Length does. Insertion stops as
// soon as the room is used up, possibly in the middle of a run.
long RichTextView::Insert(const RtfDocument& document, bool selectionOnly, long limit)
{
    QTextCursor cursor = m_edit->textCursor();
    if (!selectionOnly) {
        m_edit->clear();
        cursor = QTextCursor(m_edit->document());
    }
    // The selection is about to be removed, so its length is added back: with a limit of 100, 90
    // characters present and 20 of them selected, there is room for 30. After clear() the room is
    // the whole limit. Text already over the limit gives 0, not a negative number.
    const long room = std::max<long>(0, limit - (Length() - (cursor.selectionEnd() - cursor.selectionStart())));
    const QString family = m_edit->font().family();
    const QColor colour = m_edit->palette().color(QPalette::Text);
    const std::vector<EditorFace> faces = EditorFacesOf(document, family);
    long inserted = 0;
    // The edit block joins all the changes into one, so the document is not laid out again for
    // each run.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    for (size_t p = 0; p < document.paragraphs.size() && inserted < room; ++p) {
        const RtfParagraph& paragraph = document.paragraphs[p];
        if (p > 0) {
            cursor.insertBlock(BlockFormatOf(paragraph.format));
            ++inserted;
        } else {
            // The first paragraph opens no new block; it reformats the one the cursor stands in.
            // Replacing a selection therefore also changes the alignment and indents of the text
            // around it in that block.
            cursor.setBlockFormat(BlockFormatOf(paragraph.format));
        }
        for (const RtfRun& run : paragraph.runs) {
            QString text = QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));
            // With room for 10 and 8 already in, a run of 5 is cut to 2.
            if (inserted + text.size() > room)
                text.truncate(static_cast<qsizetype>(room - inserted));
            cursor.insertText(text, CharFormatOf(run.format, faces, family, colour));
            inserted += static_cast<long>(text.size());
            // This leaves the runs; the paragraph loop then ends on its own test of inserted
            // against room.
            if (inserted >= room)
                break;
        }
    }
    cursor.endEditBlock();
    if (!selectionOnly)
        m_edit->moveCursor(QTextCursor::Start);
    return inserted;
}

// Each break becomes two characters here but counts as one in Length, so the two sizes differ:
// "ab", a break and "c" have length 4 and give 5 characters. Line separators are turned to '\n'
// first so that the second replacement covers both kinds of break.
CString RichTextView::PlainText() const
{
    QString text = m_edit->document()->toPlainText();
    text.replace(QChar::LineSeparator, QChar('\n'));
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return FromQString(text);
}

// Qt counts the separator that ends the last block, so an empty document has a characterCount of 1
// and a length of 0.
long RichTextView::Length() const
{
    return std::max(0, m_edit->document()->characterCount() - 1);
}

// These are document positions as Select takes them, not offsets into the string from PlainText.
void RichTextView::GetSelection(long& start, long& end) const
{
    const QTextCursor cursor = m_edit->textCursor();
    start = cursor.selectionStart();
    end = cursor.selectionEnd();
}

// A negative or too large end means the end of the text, so Select(0, -1) selects everything. The
// anchor is set at start and the caret moved to end, which leaves the caret at the end of the
// range.
void RichTextView::Select(long start, long end)
{
    const long length = Length();
    if (start < 0) {
        // Only the selection goes; the caret stays.
        QTextCursor cursor = m_edit->textCursor();
        cursor.clearSelection();
        m_edit->setTextCursor(cursor);
        return;
    }
    if (end < 0 || end > length)
        end = length;
    QTextCursor cursor(m_edit->document());
    cursor.setPosition(static_cast<int>(std::clamp(start, 0L, length)));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
}

// QTextCursor::selectedText marks paragraph breaks with U+2029 rather than '\n', so both
// separators need replacing.
CString RichTextView::SelectedText() const
{
    QString text = m_edit->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return FromQString(text);
}

// A property that differs within the selection leaves its mask bit clear, which tells the caller
// that the value is mixed; its field is then not filled in, and its effect bit stays clear.
DWORD RichTextView::SelectionCharFormat(CHARFORMAT& format) const
{
    const QTextCursor selection = m_edit->textCursor();
    std::vector<QTextCharFormat> formats;
    // Without a selection the format at the caret is used. Either branch yields at least one
    // format, which front() below depends on.
    if (!selection.hasSelection()) {
        formats.push_back(selection.charFormat());
    } else {
        QTextCursor probe(m_edit->document());
        // charFormat() describes the character before the cursor, so probing starts one past the
        // selection's start: a selection from 3 to 5 probes 4 and 5 and gets the formats of
        // characters 3 and 4.
        for (int position = selection.selectionStart() + 1; position <= selection.selectionEnd(); ++position) {
            probe.setPosition(position);
            formats.push_back(probe.charFormat());
        }
    }
    const QTextCharFormat& first = formats.front();
    const auto same = [&](auto get) {
        return std::all_of(formats.begin(), formats.end(), [&](const QTextCharFormat& f) { return get(f) == get(first); });
    };
    DWORD mask = 0;
    format.dwEffects = 0;
    if (same([](const QTextCharFormat& f) { return f.font().bold(); })) {
        mask |= CFM_BOLD;
        format.dwEffects |= first.font().bold() ? CFE_BOLD : 0;
    }
    if (same([](const QTextCharFormat& f) { return f.font().italic(); })) {
        mask |= CFM_ITALIC;
        format.dwEffects |= first.font().italic() ? CFE_ITALIC : 0;
    }
    if (same([](const QTextCharFormat& f) { return f.font().underline(); })) {
        mask |= CFM_UNDERLINE;
        format.dwEffects |= first.font().underline() ? CFE_UNDERLINE : 0;
    }
    if (same([](const QTextCharFormat& f) { return f.intProperty(HalfPoints); })) {
        mask |= CFM_SIZE;
        // yHeight is in twips and a half point is 10 of them, so 24 half points give 240.
        format.yHeight = first.intProperty(HalfPoints) * 10;
    }
    if (same([](const QTextCharFormat& f) { return f.foreground().color().rgb(); })) {
        mask |= CFM_COLOR;
        format.crTextColor = FromQRgb(first.foreground().color().rgb());
    }
    if (same([](const QTextCharFormat& f) { return f.stringProperty(FaceAsked); })) {
        mask |= CFM_FACE;
        const CString face = FromQString(first.stringProperty(FaceAsked));
        // The name is cut one byte short of the field, and the memset supplies the terminator.
        const int length = std::min(face.GetLength(), static_cast<int>(sizeof(format.szFaceName)) - 1);
        std::memset(format.szFaceName, 0, sizeof(format.szFaceName));
        std::memcpy(format.szFaceName, face.GetString(), static_cast<size_t>(length));
    }
    format.dwMask = mask;
    return mask;
}

// Describes the block the caret is in, even when the selection spans several.
DWORD RichTextView::ParagraphFormat(PARAFORMAT& format) const
{
    const QTextBlockFormat block = m_edit->textCursor().blockFormat();
    const int left = block.intProperty(LeftTwips);
    const int first = block.intProperty(FirstTwips);
    // RTF gives the first line relative to the left indent, while PARAFORMAT gives the first
    // line's own indent and the offset of the later lines from it. A left indent of 720 with a
    // first line of -360 gives a start of 360 and an offset of 360.
    format.dxStartIndent = left + first;
    format.dxOffset = -first;
    format.dxRightIndent = block.intProperty(RightTwips);
    // The vertical alignment bits are masked off so that the comparisons below can be exact.
    const Qt::Alignment alignment = block.alignment() & Qt::AlignHorizontal_Mask;
    format.wAlignment = alignment == Qt::AlignHCenter ? PFA_CENTER
                        : alignment == Qt::AlignRight ? PFA_RIGHT
                        : alignment == Qt::AlignJustify ? PFA_JUSTIFY
                                                        : PFA_LEFT;
    format.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT;
    return format.dwMask;
}

// Counts lines as wrapped on screen; a block without laid-out lines still counts as one.
int RichTextView::LineCount() const
{
    QTextDocument* document = m_edit->document();
    document->documentLayout()->documentSize(); // lays the whole text out
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    return lines;
}

// Line rectangles are relative to their block, so the block's top is added before comparing with
// the scroll offset. With a block at 40, line bottoms at 16 and 32 and an offset of 60, the first
// line ends at 56 and is passed over, and the second, ending at 72, is the answer.
int RichTextView::FirstVisibleLine() const
{
    QTextDocument* document = m_edit->document();
    const int top = m_edit->verticalScrollBar()->value();
    int line = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRectF rect = document->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        const int count = layout ? layout->lineCount() : 0;
        for (int i = 0; i < std::max(count, 1); ++i, ++line) {
            const double bottom = rect.top() + (count ? layout->lineAt(i).rect().bottom() : rect.height());
            if (bottom > top)
                return line;
        }
    }
    // Nothing reaches below the offset, so the last line is returned.
    return std::max(0, line - 1);
}

void RichTextView::ScrollToLine(int line)
{
    QTextDocument* document = m_edit->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRectF rect = document->documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        const int count = std::max(1, layout ? layout->lineCount() : 1);
        if (line < count) {
            const double y = rect.top() + (layout && layout->lineCount() ? layout->lineAt(line).rect().top() : 0);
            // The scroll bar limits the value to its range, so a line near the end may not reach
            // the top of the view.
            m_edit->verticalScrollBar()->setValue(static_cast<int>(y));
            return;
        }
        line -= count;
    }
    // The number lies past the last line, so the view goes to the end.
    m_edit->verticalScrollBar()->setValue(m_edit->verticalScrollBar()->maximum());
}

// The colour is set for all three groups so that it stays the same when the window loses focus or
// the control is disabled.
COLORREF RichTextView::SetBackground(COLORREF colour)
{
    const COLORREF previous = m_background;
    m_background = colour;
    QPalette palette = m_edit->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, ToQColor(colour));
        palette.setColor(group, QPalette::Window, ToQColor(colour));
    }
    m_edit->setPalette(palette);
    return previous;
}

// Insert writes this colour into the format of runs that have none of their own, so it has to be
// set before the text goes in; text already there keeps what it got.
void RichTextView::SetTextColour(COLORREF colour)
{
    QPalette palette = m_edit->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Text, ToQColor(colour));
    m_edit->setPalette(palette);
}

// Hiding paints the selection in the ordinary background and text colours; the selection itself
// remains. The colours are taken at the time of the call, so set the background and text colours
// first.
void RichTextView::SetHideSelection(bool hide)
{
    QPalette palette = m_edit->palette();
    const QColor highlight = hide ? ToQColor(m_background) : ToQColor(GetSysColor(COLOR_HIGHLIGHT));
    const QColor text = hide ? palette.color(QPalette::Text) : ToQColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, text);
    }
    m_edit->setPalette(palette);
}

// Rounded up so that a fraction of a pixel doesn't cut off the last line.
int RichTextView::NeededHeight() const
{
    return static_cast<int>(std::ceil(m_edit->document()->documentLayout()->documentSize().height()));
}

// With nothing selected the clipboard keeps its contents.
void RichTextView::Copy() const
{
    const CString text = SelectedText();
    if (!text.IsEmpty())
        QGuiApplication::clipboard()->setText(ToQString(text));
}
