// The Quick Facts tab's printout: each of the article's tables by title,
// with what the table holds below its title, row by row, and its
// footnotes.
#include "article/QuickFactsTab.h"

#include "article/PrintedList.h"
#include "article/rules/TableTextRows.h"
#include "content/cartdoc.h"
#include "content/carttbl.h"
#include "platform/core/CStringArray.h"

namespace {

constexpr int kTitleLevel = 0;
constexpr int kRowLevel = 1;

} // namespace

// Flattens the tables into one entry list in which the level alone tells titles from rows. Titles
// keep the default style, 11 point Arial.
void CQuickFactsWin::Print(CArticleDocument& document)
{
    PrintedList list;
    list.documentName = "Veltrane Multimedia Encyclopedia Quick Facts";
    list.styles[kRowLevel] = {90, false, 600, 600, "Courier New", true};
    const std::unique_ptr<CStringArray> sections = document.GetSectionTitles();
    // Without a section title the printed title stays empty.
    if (sections && sections->GetSize() > 0)
        list.title = sections->GetAt(0);
    const std::unique_ptr<CStringArray> tables = document.GetTableTitles();
    // Adds text and level together, so the two vectors stay the same length.
    const auto add = [&list](const CString& text, int level) {
        list.entries.push_back(text);
        list.levels.push_back(level);
    };
    for (int i = 0; tables && i < tables->GetSize(); ++i) {
        // An empty row separates tables but does not precede the first. Two tables of two rows and
        // one row, without footnotes, make six entries: title, row, row, blank, title, row.
        if (i > 0)
            add("", kRowLevel);
        add(tables->GetAt(i), kTitleLevel);
        const TableTextRows text = GetTableTextRows(CArticleTable(document, i));
        for (const std::string& row : text.rows)
            add(row.c_str(), kRowLevel);
        if (!text.footnotes.empty())
            add("", kRowLevel);
        for (const std::string& row : text.footnotes)
            add(row.c_str(), kRowLevel);
    }
    PrintList(this, list);
}
