/*
 * Cuts a line of article text into segments of one font and one colouring, and turns a client x
 * back into a text offset and then a word. WalkTextLine steps through the format runs and, inside
 * each run, asks ChoosePiece how many characters share the colours at the current offset. Search
 * hits are followed by a cursor that only moves forward, so offsets must be asked for in rising
 * order. HitTestLine walks the same segments, so that its answer agrees with the x positions and
 * widths the walk gives out.
 */
#include "article/rules/ArticleLineWalker.h"

#include "article/rules/ArticleColours.h"
#include "article/rules/ArticleFonts.h"
#include "article/rules/ArticleSelection.h"
#include "article/rules/ArticleTextMetrics.h"
#include "article/rules/FormatRunCursor.h"
#include "content/CHITLST.h"
#include "content/cartsect.h"

#include <algorithm>

namespace {

struct Colours {
    COLORREF text;
    COLORREF background;
};
constexpr Colours kPlain{kPlainText, kPageColour};
constexpr Colours kHit{kHitText, kPageColour};
constexpr Colours kMark{kMarkText, kMarkBackground};
constexpr Colours kMarking{kMarkingText, kMarkingBackground};
constexpr Colours kSelected{kSelectionText, kSelectionBackground};

// The count starts at the current offset and may run past the chunk; WalkTextLine clamps it.
struct Piece {
    DWORD count;
    Colours colours;
};

// A selection's share of the chunk at offset when it overlaps the chunk:
// its colours for the whole chunk or up to its end; none when it begins
// further on, and the chunk then ends where it begins.
bool SelectionPiece(const ArticleSelection& selection, int s, DWORD offset, DWORD& chunk, Colours colours,
                    Piece& piece)
{
    if (!selection.IsSelected(s, offset, chunk))
        return false;
    // Selected within the chunk but not at offset: the selection begins further on. With offset
    // 10, a chunk of 20 and a start at 15, the chunk shrinks to 5, so the lower rules colour 10 to
    // 14 and the next call begins on the selection.
    if (!selection.IsSelected(s, offset, 0)) {
        chunk = std::min(chunk, selection.GetStartOffset() - offset);
        return false;
    }
    // The end offset counts as selected, hence the + 1 below: an end at 15 seen from 10 gives 6
    // characters.
    if (selection.IsSelected(s, offset + chunk - 1, 0))
        piece = {chunk, colours};
    else
        piece = {selection.GetEndOffset() - offset + 1, colours};
    return true;
}

// Starts at the line's stored hit index and never steps back. It stops at the first hit of another
// section, so it relies on the hits being in text order.
class HitCursor {
public:
    HitCursor(const CHitList* hits, int index, int section)
        : m_hits(hits), m_count(hits ? hits->GetCount() : 0), m_index(index), m_section(section)
    {
    }

    // Passes the hits of this section that end at or before the offset.
    void SkipTo(DWORD offset)
    {
        while (const CHit* hit = Current()) {
            if (static_cast<int>(hit->GetPart()) != m_section || hit->GetOffset() + hit->GetLength() > offset)
                break;
            ++m_index;
        }
    }

    // Call SkipTo for the same offset first: a current hit of this section then ends after offset,
    // and the last subtraction cannot wrap below zero.
    Piece At(DWORD offset, DWORD chunk) const
    {
        const CHit* hit = Current();
        if (!hit || static_cast<int>(hit->GetPart()) != m_section)
            return {chunk, kPlain};
        if (offset < hit->GetOffset())
            return {hit->GetOffset() - offset, kPlain};
        return {hit->GetOffset() + hit->GetLength() - offset, kHit};
    }

private:
    const CHit* Current() const
    {
        return m_index >= 0 && m_index < m_count ? m_hits->GetAt(m_index) : nullptr;
    }

    const CHitList* m_hits;
    int m_count;
    int m_index;
    int m_section;
};

// The colours at offset, by precedence: the marking selection, the text
// selection, a stored mark, a search hit. Characters before a selection or
// a mark that begins inside the chunk take the colours of the rules below.
Piece ChoosePiece(const LineColouring& colouring, HitCursor& hits, int s, DWORD offset, DWORD chunk)
{
    Piece piece{chunk, kPlain};
    if (colouring.marking && SelectionPiece(*colouring.marking, s, offset, chunk, kMarking, piece))
        return piece;
    if (colouring.selection && SelectionPiece(*colouring.selection, s, offset, chunk, kSelected, piece))
        return piece;
    DWORD start = 0;
    DWORD length = 0;
    if (colouring.highlights && colouring.highlights->FindHighlight(s, offset, chunk, start, length)) {
        if (offset >= start) {
            // The character at start + length still belongs to the mark. A mark at 12 with length
            // 3 covers 12 to 15, so from offset 12 in a chunk of 10 it colours 4 characters.
            if (offset + chunk - 1 <= start + length)
                return {chunk, kMark};
            return {start + length - offset + 1, kMark};
        }
        // The mark begins further on, so the hits may colour only what stands before it.
        chunk = start - offset;
    }
    hits.SkipTo(offset);
    piece = hits.At(offset, chunk);
    piece.count = std::min(piece.count, chunk);
    return piece;
}

} // namespace

std::vector<TextSegment> WalkTextLine(const ArticleLine& line, const CArticleSection& section, bool preformatted,
                                      const LineColouring& colouring, int lineHeight, ArticleTextMetrics& metrics)
{
    std::vector<TextSegment> segments;
    const char* text = section.GetText();
    if (!text || line.IsPicture())
        return segments;
    // Only characters inside the section text are walked.
    const DWORD length = static_cast<DWORD>(section.GetTextLength());
    DWORD offset = std::min(line.offset, length);
    // The offset is cut to the text length first, since length - offset would otherwise wrap to a
    // huge unsigned value.
    DWORD left = std::min(line.characters, length - offset);
    HitCursor hits(colouring.hits, line.hit, line.section);
    int x = line.x;
    for (FormatRunCursor runs(section, line.run, line.runStart, offset); left > 0; runs.MoveTo(offset)) {
        const int font = preformatted ? kFontFixed : runs.GetFont();
        DWORD chunk = std::min(left, runs.GetEnd() - offset);
        while (chunk > 0) {
            const Piece piece = ChoosePiece(colouring, hits, line.section, offset, chunk);
            // At least one character is taken so that the loop moves on, and at most the chunk so
            // that chunk and left cannot wrap.
            const DWORD count = std::clamp<DWORD>(piece.count, 1, chunk);
            TextSegment segment;
            segment.font = font;
            segment.offset = offset;
            segment.count = count;
            segment.x = x;
            segment.width = metrics.GetTextExtent(font, text + offset, static_cast<int>(count));
            segment.rise = IsLoweredFont(font) ? lineHeight / 4 : 0;
            segment.text = piece.colours.text;
            segment.background = piece.colours.background;
            segments.push_back(segment);
            x += segment.width;
            offset += count;
            chunk -= count;
            left -= count;
        }
    }
    return segments;
}

bool IsTextSpace(char ch)
{
    // Tab to carriage return are the consecutive codes 9 to 13. Bytes above 127 fall outside the
    // range whether char is signed or not.
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

DWORD HitTestLine(const std::vector<ArticleLine>& lines, int index, const CArticleSection& section,
                  bool preformatted, int x, const LineColouring& colouring, int lineHeight,
                  ArticleTextMetrics& metrics)
{
    const ArticleLine& line = lines[static_cast<std::size_t>(index)];
    const char* text = section.GetText();
    if (!text || line.IsPicture())
        return line.offset;
    DWORD result = line.offset;
    if (line.characters == 0) {
        const ArticleLine* above = index > 0 ? &lines[static_cast<std::size_t>(index - 1)] : nullptr;
        if (above && !above->IsPicture() && above->section == line.section && above->characters > 0)
            result = above->End() - 1;
    } else if (x >= line.x) {
        // Stands when x lies to the right of the last segment.
        result = line.End() - 1;
        bool found = false;
        for (const TextSegment& segment : WalkTextLine(line, section, preformatted, colouring, lineHeight, metrics)) {
            if (x >= segment.x + segment.width)
                continue;
            for (DWORD k = 0; k < segment.count; ++k) {
                // Measures the text from the segment's start through character k, and takes the
                // first whose right edge is beyond x. With a segment at 100 and characters 8 wide,
                // x 117 is past 108 and 116 but not 124, so k is 2.
                if (segment.x + metrics.GetTextExtent(segment.font, text + segment.offset, static_cast<int>(k + 1)) > x) {
                    result = segment.offset + k;
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
    }
    // Keeps the index inside the text; an empty text gives 0, and the loop below then reads
    // nothing.
    result = std::min<DWORD>(result, section.GetTextLength() ? static_cast<DWORD>(section.GetTextLength()) - 1 : 0);
    while (result > 0 && IsTextSpace(text[result]))
        --result;
    return result;
}

// wordEnd is the word's last character, not one past it: in "the red fox" offset 5 gives 4 and 6.
// The offset should not be on white space, or the bounds can take in the words on both sides. At
// or past the text's end both bounds stay at o.
void GetWordBounds(const CArticleSection& section, DWORD o, DWORD elementStart, DWORD lineEnd, DWORD& wordStart,
                   DWORD& wordEnd)
{
    const char* text = section.GetText();
    const DWORD length = text ? static_cast<DWORD>(section.GetTextLength()) : 0;
    wordStart = wordEnd = o;
    if (o >= length)
        return;
    while (wordStart > elementStart && !IsTextSpace(text[wordStart - 1]))
        --wordStart;
    const DWORD limit = std::min(lineEnd, length);
    while (wordEnd + 1 < limit && !IsTextSpace(text[wordEnd + 1]))
        ++wordEnd;
}
