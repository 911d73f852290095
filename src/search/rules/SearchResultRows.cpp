/*
 * Turns the flat, levelled reference list of a search into rows with parent indexes, and into
 * lines for the printout. MakeResultRows makes one pass and keeps the row that currently holds the
 * following ones; RowsAbove later walks the parent indexes it stored. Screen and print share the
 * text rule of RowText and the kind table, from which icons and markers are read.
 */
#include "search/rules/SearchResultRows.h"

#include "content/cref.h"
#include "content/creflst.h"
#include "content/mediakind.h"

namespace {

// From this level on a row that starts a run of its level holds the rows
// after it.
constexpr int kFirstHoldingLevel = 4;
// The level of a heading's entries that name an article or another heading.
constexpr int kSubEntryLevel = 3;

// Ties a media type to its row icon and its printed marker; a type without an entry gets 0 for
// both.
struct KindArt {
    int type;
    int icon;
    UINT marker;
};
constexpr KindArt kKindArt[] = {
    {MEDIA_ANIMATION, 4030, 199},
    {MEDIA_VIDEO, 4031, 215},
    {MEDIA_PICTURE, 4032, 201},
    {MEDIA_SIMULATION, 4033, 204},
    {MEDIA_PICTUREANDSOUND, 187, 205},
    {MEDIA_MAP, 143, 200},
    {MEDIA_QTVR, 4035, 202}, // virtual reality
};

const KindArt* ArtOf(int type)
{
    for (const KindArt& art : kKindArt)
        if (art.type == type)
            return &art;
    return nullptr;
}

CString RowText(const CReference& reference)
{
    CString text = reference.GetTitle().Left(kLongestResultText);
    // The note goes in whole or not at all: a title of 250 characters with a note of 10 would make
    // 260, so the note is left off.
    if (reference.HasMediaNote()) {
        const CString note = reference.GetMediaNote();
        if (text.GetLength() + note.GetLength() <= kLongestResultText)
            text += note;
    }
    return text;
}

bool OpensAsFirstArticle(const CReference& reference)
{
    return reference.GetType() == MEDIA_ARTICLE && reference.GetRin() != 0 && reference.IsAvailable();
}

} // namespace

int ResultIconOf(int type)
{
    const KindArt* art = ArtOf(type);
    return art ? art->icon : 0;
}

UINT ResultMarkerOf(int type)
{
    const KindArt* art = ArtOf(type);
    return art ? art->marker : 0;
}

std::vector<SearchResultRow> MakeResultRows(const CReferenceList& references)
{
    std::vector<SearchResultRow> rows;
    int holder = -1;
    int previousLevel = -1;
    for (int i = 0; i < references.GetCount(); ++i) {
        const CReference& reference = *references.GetAt(i);
        const int level = reference.GetLevel();
        SearchResultRow row;
        row.text = RowText(reference);
        // Entries that come before the first level 0 reference find holder at -1 and so stand at
        // the root.
        row.parent = level == 0 ? -1 : holder;
        row.bold = level == 0 || level == 2;
        row.expandable = level == 0;
        row.icon = ResultIconOf(reference.GetType());
        rows.push_back(std::move(row));
        // The holder changes only after the row is stored, so no row becomes its own parent. For
        // levels 0, 4, 4, 3 the parents are -1, 0, 1, 1: the first 4 starts a run and takes over,
        // the second does not, and the level 3 row stays beneath it.
        if (level == 0)
            holder = i;
        else if (holder >= 0 && level != previousLevel && level >= kFirstHoldingLevel)
            holder = i;
        previousLevel = level;
    }
    return rows;
}

int FirstArticleRow(const CReferenceList& references)
{
    // A row's parent always comes before it, and each row is the last
    // child of its parent when it is added, so list order is tree order.
    for (int i = 0; i < references.GetCount(); ++i)
        if (OpensAsFirstArticle(*references.GetAt(i)))
            return i;
    return -1;
}

std::vector<int> RowsAbove(const std::vector<SearchResultRow>& rows, int row)
{
    std::vector<int> above;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size())
        return above;
    // Each parent index is smaller than its row's own, as MakeResultRows builds them, so the walk
    // ends at a root. Rows from elsewhere must keep that rule or the loop may not stop.
    for (int parent = rows[static_cast<std::size_t>(row)].parent; parent >= 0;
         parent = rows[static_cast<std::size_t>(parent)].parent)
        above.push_back(parent);
    return above;
}

CString CrossReferenceHeading(const CReference& reference)
{
    if (reference.GetLevel() != kSubEntryLevel || reference.GetRin() != 0)
        return CString();
    CString named = reference.GetTitle();
    // The longer prefix is tried first; with "See " first, "See also Dogs" would be left as "also
    // Dogs".
    for (const char* prefix : {"See also ", "See "}) {
        const CString start(prefix);
        if (named.Left(start.GetLength()) == start) {
            named = named.Mid(start.GetLength());
            break;
        }
    }
    // "Dogs, Wolves; Foxes" is cut at the comma, the first of either separator, and gives "Dogs".
    if (const int end = named.FindOneOf(",;"); end >= 0)
        named = named.Left(end);
    named.Trim();
    return named;
}

std::vector<PrintedResultLine> MakePrintedResultLines(const CReferenceList& references)
{
    std::vector<PrintedResultLine> lines;
    for (int i = 0; i < references.GetCount(); ++i) {
        const CReference& reference = *references.GetAt(i);
        const int level = reference.GetLevel();
        if (level != 0 && level != 3)
            continue;
        const UINT marker = level == 3 ? ResultMarkerOf(reference.GetType()) : 0;
        // A level 3 entry whose type has no marker, such as an article, prints as a plain hit of
        // level 1; a picture gets level 2 with marker 201.
        lines.push_back({RowText(reference), level == 0 ? 0 : (marker ? 2 : 1), marker});
    }
    return lines;
}

const char* ResultDocumentName(bool wordSearch)
{
    return wordSearch ? "Veltrane Multimedia Encyclopedia Word Search"
                      : "Veltrane Multimedia Encyclopedia Topic Search";
}
