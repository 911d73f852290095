/*
 * Prints a list in two passes over one printer DC. PrintList opens the job, has ListPagePrinter
 * measure the entries, lets PaginateList group those heights into pages, then prints page by page.
 * Measuring and drawing share DrawEntry, so the heights used for the page breaks are those the
 * entries take up when drawn. SplitFirstLine and PaginateList touch no device: the first gets its
 * width test as a callback, the second works on plain numbers.
 */
#include "article/PrintedList.h"

#include "article/PrintPageScheme.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "platform/ui/PrintJob.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/GdiConstants.h"
#include "platform/ui/WinStyles.h"
#include "toolkit/cdib.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

CString Trimmed(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    return trimmed;
}

// Page positions in page units.
constexpr int kHeaderY = 100;
constexpr int kTitleY = 200;
constexpr int kFirstEntryY = 500;
constexpr int kRightMargin = 500;
constexpr int kBottomMargin = 500;
constexpr int kFooterGap = 100;
constexpr int kLevels = 3;

// Holds the fonts, pictures and page size for one job. It keeps references to the DC and the list,
// so both must outlive it.
class ListPagePrinter {
public:
    ListPagePrinter(CDC& dc, const PrintedList& list)
        : m_dc(dc), m_list(list), m_units(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)),
          m_width(dc.GetDeviceCaps(HORZRES)), m_height(dc.GetDeviceCaps(VERTRES))
    {
        for (int level = 0; level < kLevels; ++level) {
            const PrintedListStyle& style = list.styles[level];
            LOGFONT font{};
            m_body[level].CreatePointFont(style.tenthsOfPoint, style.face, &dc);
            // CreatePointFont takes no weight, so a bold face is made by reading back the LOGFONT,
            // raising its weight and creating the font again. The first font must be deleted
            // before the object can hold another.
            if (style.bold) {
                m_body[level].GetLogFont(&font);
                font.lfWeight = FW_BOLD;
                m_body[level].DeleteObject();
                m_body[level].CreateFontIndirect(&font);
            }
        }
        m_small.CreatePointFont(70, "Arial", &dc);
    }

    // The height of each entry as it prints.
    std::vector<int> Measure()
    {
        // DrawEntry selects the font of each entry's level and leaves it selected, so the caller's
        // font is saved here and put back at the end.
        CFont* previous = m_dc.SelectObject(&m_small);
        std::vector<int> heights;
        for (std::size_t i = 0; i < m_list.entries.size(); ++i)
            heights.push_back(DrawEntry(static_cast<int>(i), 0, false));
        m_dc.SelectObject(previous);
        return heights;
    }
    int Top() const { return m_units.Y(kFirstEntryY); }
    int Bottom() const { return m_height - m_units.Y(kBottomMargin); }

    void PrintPage(PrintedListPage page, const std::vector<int>& heights, bool full)
    {
        m_dc.StartPage();
        // MM_TEXT makes one logical unit one device pixel, which is what PageUnits yields.
        const int mode = m_dc.SetMapMode(MM_TEXT);
        CFont* previous = m_dc.SelectObject(&m_small);
        DrawCentred(kPrintedFromHeader, m_units.Y(kHeaderY));
        CString title = m_list.title;
        // Works on a copy, as the list is const and its title is needed again for the next page.
        title.MakeUpper();
        DrawCentred(title, m_units.Y(kTitleY));
        int y = Top();
        for (int i = page.first; i < page.end; ++i) {
            DrawEntry(i, y, true);
            // Advances by the measured height, so the entries land where PaginateList placed them.
            y += heights[static_cast<std::size_t>(i)];
        }
        // The entries left a body font selected; the footer's centring needs the small font for
        // both measuring and drawing.
        m_dc.SelectObject(&m_small);
        // With more entries to come the footer sits 100 units above the page's lower edge; after
        // the last entry it follows 100 units below the text.
        DrawCentred(kPublicationNotice, full ? m_height - m_units.Y(kFooterGap) : y + m_units.Y(kFooterGap));
        m_dc.SelectObject(previous);
        m_dc.SetMapMode(mode);
        m_dc.EndPage();
    }

private:
    void DrawCentred(const CString& text, int y)
    {
        const int width = m_dc.GetTextExtent(text).cx;
        m_dc.TextOut((m_width - width) / 2, y, text);
    }

    int LevelOf(int entry) const
    {
        const std::size_t i = static_cast<std::size_t>(entry);
        // Entries without a level use level 0, and others are clamped to 0 to 2 so that they
        // always index an existing style and font.
        return i < m_list.levels.size() ? std::clamp(m_list.levels[i], 0, kLevels - 1) : 0;
    }

    UINT IconOf(int entry) const
    {
        const std::size_t i = static_cast<std::size_t>(entry);
        return i < m_list.icons.bitmaps.size() ? m_list.icons.bitmaps[i] : 0;
    }

    // The entry's picture, loaded once a job; a missing resource prints none.
    const CDib* Icon(UINT id)
    {
        auto found = m_icons.find(id);
        if (found == m_icons.end()) {
            std::unique_ptr<CDib> dib;
            try {
                dib = std::make_unique<CDib>(id);
            } catch (CException* error) {
                error->Delete();
            }
            // A failed load is stored as null too, so a missing resource is tried once and not
            // again for each entry.
            found = m_icons.emplace(id, std::move(dib)).first;
        }
        return found->second.get();
    }

    void DrawIcon(UINT id, int y)
    {
        const PrintedListIcons& icons = m_list.icons;
        const int top = y + m_units.Y(icons.below);
        // The height is scaled with X like the width, so the default 160 by 160 box has equal
        // sides in pixels, give or take rounding.
        const CRect box(m_units.X(icons.left), top, m_units.X(icons.right), top + m_units.X(icons.height));
        if (const CDib* dib = Icon(id))
            dib->DrawInRect(&m_dc, &box);
    }

    // Draws (or only measures) one entry at y; its height.
    int DrawEntry(int index, int y, bool draw)
    {
        const int level = LevelOf(index);
        const PrintedListStyle& style = m_list.styles[level];
        const UINT icon = IconOf(index);
        const int firstLeft = m_units.X(icon ? m_list.icons.textLeft : style.firstLeft);
        const int continuationLeft = m_units.X(icon ? m_list.icons.textLeft : style.continuationLeft);
        // Must come before the split and the extents below, which measure with the selected font.
        m_dc.SelectObject(&m_body[level]);
        const int right = m_width - m_units.X(kRightMargin);
        const int available = right - firstLeft;
        const CString& entry = m_list.entries[static_cast<std::size_t>(index)];
        // Only the first line is split here, because it has its own left edge; DrawText wraps the
        // rest.
        const SplitLine split =
            SplitFirstLine(style.preformatted ? entry : Trimmed(entry),
                           [&](const CString& text) { return m_dc.GetTextExtent(text).cx <= available; });
        CRect first(firstLeft, y, right, y);
        // An empty first line is measured as one blank, so an empty entry still takes up a row
        // when lineStep is 0.
        const int firstHeight = m_list.lineStep > 0
                                    ? m_units.X(m_list.lineStep)
                                    : m_dc.GetTextExtent(split.first.IsEmpty() ? CString(" ") : split.first).cy;
        first.bottom = y + firstHeight;
        if (draw) {
            m_dc.DrawText(split.first, &first, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
            if (icon)
                DrawIcon(icon, y);
        }
        int height = firstHeight;
        if (!split.rest.IsEmpty()) {
            CRect rest(continuationLeft, y + height, right, y + height);
            // DT_CALCRECT draws nothing and sets the rectangle to the wrapped text's size. It runs
            // in both passes, since the returned height depends on it.
            m_dc.DrawText(split.rest, &rest, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
            if (draw)
                m_dc.DrawText(split.rest, &rest, DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX);
            height += rest.Height();
        }
        return height;
    }

    CDC& m_dc;
    const PrintedList& m_list;
    PageUnits m_units;
    int m_width;
    int m_height;
    CFont m_body[kLevels];
    CFont m_small;
    std::map<UINT, std::unique_ptr<CDib>> m_icons;
};

} // namespace

// Drops words from the end until the line fits. With room for 8 characters, "aaa bbb ccc" is cut
// at its last space to "aaa bbb", which fits, and the rest is "ccc".
SplitLine SplitFirstLine(const CString& text, const std::function<bool(const CString&)>& fits)
{
    SplitLine split;
    std::string first = text.str();
    while (!first.empty() && !fits(CString(first.c_str()))) {
        const std::size_t space = first.rfind(' ');
        if (space == std::string::npos) {
            // One word wider than the line: break it at its widest prefix
            // that fits (at least one character, so every line moves on).
            std::size_t length = std::max<std::size_t>(first.size() - 1, 1);
            while (length > 1 && !fits(CString(first.substr(0, length).c_str())))
                --length;
            first.resize(length);
            break;
        }
        first = first.substr(0, space);
    }
    std::string rest = text.str().substr(first.size());
    // Removes the space the cut was made at and any blanks after it; a rest of blanks alone
    // becomes empty.
    rest.erase(0, rest.find_first_not_of(' ') == std::string::npos ? rest.size() : rest.find_first_not_of(' '));
    split.first = first.c_str();
    split.rest = rest.c_str();
    return split;
}

// Fills each page greedily. Heights 30, 40, 50 with top 10 and bottom 100: the first two end at
// 80, the third would end at 130, so the pages are {0, 2} and {2, 3}.
std::vector<PrintedListPage> PaginateList(const std::vector<int>& heights, int top, int bottom, int maxPages)
{
    std::vector<PrintedListPage> pages;
    const int count = static_cast<int>(heights.size());
    int first = 0;
    while (first < count && (maxPages < 0 || static_cast<int>(pages.size()) < maxPages)) {
        // The first entry is taken without a check against bottom, so first moves on every round
        // and the loop ends.
        int y = top + heights[static_cast<std::size_t>(first)];
        int end = first + 1;
        while (end < count && y + heights[static_cast<std::size_t>(end)] <= bottom) {
            y += heights[static_cast<std::size_t>(end)];
            ++end;
        }
        pages.push_back({first, end});
        first = end;
    }
    return pages;
}

int PrintList(CWnd* parent, const PrintedList& list)
{
    CWinApp* app = AfxGetApp();
    // Tested before the job is created, so an empty list never starts one.
    if (!app || list.entries.empty())
        return 0;
    const PrintPreferences preferences = ReadPrintPreferences(*app);
    CPrintJob job(parent);
    if (!job.IsOpen())
        return 0;
    CDC& dc = job.DC();
    int printed = 0;
    dc.StartDoc(list.documentName);
    {
        // The block destroys the printer, with its fonts and pictures, before the document ends
        // and while the DC still exists.
        ListPagePrinter printer(dc, list);
        const std::vector<int> heights = printer.Measure();
        const int maxPages = preferences.limitPages && preferences.pageLimit > 0 ? preferences.pageLimit : -1;
        const std::vector<PrintedListPage> pages = PaginateList(heights, printer.Top(), printer.Bottom(), maxPages);
        for (const PrintedListPage& page : pages) {
            // Compares with all entries, not with the pages made, so the last page under a page
            // limit also counts as full when entries were left out.
            const bool full = page.end < static_cast<int>(heights.size());
            printer.PrintPage(page, heights, full);
            ++printed;
        }
    }
    dc.EndDoc();
    return printed;
}
