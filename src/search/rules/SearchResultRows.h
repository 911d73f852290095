#pragma once
// The rows of the search tab's result list, without a window: the
// references of a search as a two-level tree in their list order. A
// reference of level 0 (an article or a subject heading) is a bold,
// expandable row at the root; the references after it are its rows, and a
// row of level 4 or more that starts a run of its level takes the rows
// after it beneath itself; level 2 rows are bold too. Each row shows the
// title with the media note when both fit in 256 characters, and the icon
// of its media kind. The first article opened after a search is the first
// row in tree order that is an available article with a content number
// (a cross-reference, "See ...", has none and is not opened so). Opening a
// cross-reference runs the topic search for the heading it names. The
// printout
// takes the headings and the media hits, the hits with the marker of their
// kind.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

class CReference;
class CReferenceList;

struct SearchResultRow {
    CString text;
    int parent = -1; // the row it stands beneath; -1 for the root
    bool bold = false;
    bool expandable = false;
    int icon = 0; // 0 for none
};

struct PrintedResultLine {
    CString text;
    int level = 0;     // 0 heading, 1 hit, 2 media hit with its marker
    UINT marker = 0;   // 0 for none
};

inline constexpr int kLongestResultText = 256;

// One row per reference, in list order (row i shows reference i).
std::vector<SearchResultRow> MakeResultRows(const CReferenceList& references);
// The row of the first article in tree order; -1 when there is none.
int FirstArticleRow(const CReferenceList& references);
// The rows above a row, nearest first.
std::vector<int> RowsAbove(const std::vector<SearchResultRow>& rows, int row);

// The topic a cross-reference opens (an entry beneath a heading that has
// no content number: "See Cats", "See also Dogs, Wolves; Foxes", or a name
// with no prefix): the first heading it names, without the "See " or "See
// also " prefix, up to a comma or a semicolon. An inverted name such as
// "Smith, John" so gives Smith, whose topic search lists Smith, John among
// the headings that begin with it. Empty for any other reference.
CString CrossReferenceHeading(const CReference& reference);

// The printed lines of the references, and the printout's document name.
std::vector<PrintedResultLine> MakePrintedResultLines(const CReferenceList& references);
const char* ResultDocumentName(bool wordSearch);

// The icon and the printed marker of a media kind; 0 for articles and
// other kinds.
int ResultIconOf(int type);
UINT ResultMarkerOf(int type);
