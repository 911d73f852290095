/*
 * Merges an article's headings, tables and media into one outline in reading order.
 * ReadOutlineSource copies titles and places out of the document, and BuildOutline works on that
 * copy alone, giving each entry a text and icon for the list and for printing. Tables and media
 * carry their own place numbers, and headings fill the places between them.
 */
#include "article/rules/OutlineEntries.h"

#include "content/cartdoc.h"
#include "platform/core/CStringArray.h"

namespace {

constexpr UINT kTableListIcon = 4034;
constexpr UINT kTablePrintIcon = 203;

struct MediaIcons {
    char letter;
    UINT listIcon;
    UINT printIcon;
};
constexpr MediaIcons kMediaIcons[] = {
    {'A', 4030, 199}, {'I', 4033, 204}, {'M', 143, 200}, {'P', 4032, 201},
    {'Q', 4035, 202}, {'S', 187, 205},  {'V', 4031, 215},
};

std::vector<CString> Strings(const std::unique_ptr<CStringArray>& array)
{
    std::vector<CString> strings;
    // A null array gives an empty list.
    for (int i = 0; array && i < array->GetSize(); ++i)
        strings.push_back(array->GetAt(i));
    return strings;
}

CString TrimmedBoth(CString text)
{
    text.Trim();
    return text;
}

// When two items share a place, the first one is found.
int FindPlaced(const std::vector<OutlineSource::Placed>& items, int place)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].place == place)
            return static_cast<int>(i);
    return -1;
}

bool StartsWith(const CString& text, const char* prefix)
{
    // A reverse search from position 0 can match only at the start of the text.
    return text.str().rfind(prefix, 0) == 0;
}

} // namespace

OutlineSource ReadOutlineSource(CArticleDocument& document)
{
    OutlineSource source;
    source.headings = Strings(document.GetSectionTitles());
    const std::vector<CString> tableTitles = Strings(document.GetTableTitles());
    const int current = document.GetCurrentTable();
    for (int t = 0; t < document.GetTableCount(); ++t) {
        OutlineSource::Placed table;
        // There may be fewer titles than tables; a table without one gets an empty title.
        table.title = t < static_cast<int>(tableTitles.size()) ? tableTitles[static_cast<std::size_t>(t)] : CString();
        if (const BYTE* entry = document.GetTableEntry(t))
            table.place = entry[7];
        source.tables.push_back(table);
    }
    // The result is dropped: the call is made for its effect on the document, asking again for the
    // table that was current before the loop.
    if (current >= 0 && current < document.GetTableCount())
        document.GetTableEntry(current);
    const std::vector<CString> mediaTitles = Strings(document.GetMediaTitles());
    // The entry count is halved to get the items, so a count of 6 gives 3.
    for (int m = 0; m < document.GetMediaEntryCount() / 2; ++m) {
        OutlineSource::Placed item;
        item.title = m < static_cast<int>(mediaTitles.size()) ? mediaTitles[static_cast<std::size_t>(m)] : CString();
        if (const BYTE* entry = document.GetMediaEntry(m)) {
            item.letter = static_cast<char>(entry[4]);
            item.place = entry[5];
        }
        source.media.push_back(item);
    }
    return source;
}

Outline BuildOutline(const OutlineSource& source)
{
    Outline outline;
    // Tables and media that get no entry below keep section 0.
    outline.tableSections.assign(source.tables.size(), 0);
    outline.mediaSections.assign(source.media.size(), 0);
    const int count = static_cast<int>(source.headings.size() + source.tables.size() + source.media.size());
    int nextHeading = 0;
    int currentSection = 0;
    // Each place goes to a table first, then to a media item, then to the next heading. With two
    // headings and a table at place 1, the order is heading 0, the table, heading 1, and the table
    // belongs to section 0.
    for (int p = 0; p < count; ++p) {
        OutlineEntry entry;
        if (const int t = FindPlaced(source.tables, p); t >= 0) {
            const CString title = TrimmedBoth(source.tables[static_cast<std::size_t>(t)].title);
            entry.kind = OutlineEntry::Table;
            entry.number = t;
            // The list shows depth by leading spaces, while printing uses printLevel and the bare
            // title.
            entry.listText = CString("    ") + title;
            entry.listIcon = kTableListIcon;
            entry.printText = title;
            entry.printIcon = kTablePrintIcon;
            entry.printLevel = 2;
            outline.tableSections[static_cast<std::size_t>(t)] = currentSection;
        } else if (const int m = FindPlaced(source.media, p); m >= 0) {
            const OutlineSource::Placed& item = source.media[static_cast<std::size_t>(m)];
            const CString title = TrimmedBoth(item.title);
            entry.kind = OutlineEntry::Media;
            entry.number = m;
            entry.listText = CString("    ") + title;
            entry.printText = title;
            entry.printLevel = 2;
            // A letter that is not in the table leaves both icons at their defaults.
            for (const MediaIcons& icons : kMediaIcons) {
                if (icons.letter == item.letter) {
                    entry.listIcon = icons.listIcon;
                    entry.printIcon = icons.printIcon;
                }
            }
            outline.mediaSections[static_cast<std::size_t>(m)] = currentSection;
        } else if (nextHeading < static_cast<int>(source.headings.size())) {
            const int s = nextHeading++;
            CString heading = source.headings[static_cast<std::size_t>(s)];
            // Only the right end is trimmed, because the leading spaces tell the heading's level.
            heading.TrimRight();
            entry.kind = OutlineEntry::Heading;
            entry.number = s;
            entry.listText = heading;
            CString unindented = heading;
            unindented.TrimLeft();
            // Four spaces must be tested before two, since such a heading also starts with two.
            // This deepest level leaves currentSection alone, so tables and media after it belong
            // to the last heading above that level.
            if (StartsWith(heading, "    ")) {
                entry.printLevel = 2;
                entry.printText = unindented;
            } else if (StartsWith(heading, "  ")) {
                entry.printLevel = 1;
                entry.printText = unindented;
                currentSection = s;
            } else {
                entry.bold = true;
                entry.printText = heading;
                currentSection = s;
            }
        } else {
            // Damaged places: more places than headings are left to fill.
            continue;
        }
        outline.entries.push_back(entry);
    }
    return outline;
}
