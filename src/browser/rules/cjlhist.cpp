/*
 * Keeps a snapshot of the browser's choices and shown items and words it as a history title. The
 * constructor fills the fields, then composes the title from them once; ItemsFor later hands back
 * as many items as a window has places for. Clone and Assign copy the stored values and don't
 * compose the title again.
 */
#include "browser/rules/cjlhist.h"

#include "browser/rules/BrowserCodes.h"
#include "shell/rules/ShellIds.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNAMIC(ZozuZavadavPositionEntry, CHistoryItem)

namespace {

// How many thumbnail titles a title names before it counts the rest.
constexpr std::size_t kTitlesNamed = 2;

const char* ContentCaption(char letter)
{
    const zozu::ContentChoice* choice = zozu::ContentChoiceOfLetter(letter);
    return choice ? choice->caption : zozu::kContentChoices[0].caption;
}

const char* CategoryName(char digit)
{
    // '3' gives 3, while a character below '0' gives a negative index, so both ends are tested
    // before the table is read.
    const int index = digit - '0';
    return index >= 0 && index < static_cast<int>(std::size(zozu::kCategoryNames)) ? zozu::kCategoryNames[index]
                                                                                   : zozu::kCategoryNames[0];
}

} // namespace

ZozuZavadavPositionEntry::ZozuZavadavPositionEntry(const std::vector<ZozuZavadavShownItem>& shown, char contentLetter,
                                                   char categoryDigit, long contentSlot, long categoryIndex)
    : m_categoryDigit(categoryDigit), m_categoryIndex(categoryIndex), m_contentLetter(contentLetter),
      m_contentSlot(contentSlot),
      m_items(shown.begin(), shown.begin() + std::min<std::ptrdiff_t>(std::ssize(shown), kMaxItems))
{
    SetWindowId(IDW_ZOZUZAVADAV);
    // Describe reads the fields, so it must run after the initializer list has filled them; it
    // counts kept items, so 40 shown count as 30.
    SetTitle(Describe());
}

std::vector<ZozuZavadavShownItem> ZozuZavadavPositionEntry::ItemsFor(int places) const
{
    // With 30 items stored, 12 places give the first 12, 50 give all 30, and a negative number
    // gives none.
    const std::ptrdiff_t shown = std::clamp<std::ptrdiff_t>(places, 0, std::ssize(m_items));
    return {m_items.begin(), m_items.begin() + shown};
}

CString ZozuZavadavPositionEntry::Describe() const
{
    // The History list shows about two dozen characters of a title: what
    // tells entries apart comes right after the window's name, and a
    // choice of everything goes unsaid.
    CString title = "Zozu Zavadav";
    // Becomes a comma once a content choice is written, so a category standing alone still follows
    // the colon.
    const char* separator = ": ";
    if (m_contentLetter != zozu::kContentChoices[0].letter) {
        title += separator;
        title += ContentCaption(m_contentLetter);
        separator = ", ";
    }
    if (m_categoryDigit != '0') {
        title += separator;
        title += CategoryName(m_categoryDigit);
    }
    for (std::size_t i = 0; i < m_items.size() && i < kTitlesNamed; ++i) {
        CString name = m_items[i].title;
        // Trims a copy; the stored title keeps its trailing blanks.
        name.TrimRight();
        title += i == 0 ? ": " : ", ";
        title += name;
    }
    // Twelve items name two and add " and 10 more".
    if (m_items.size() > kTitlesNamed) {
        CString more;
        more.Format(" and %d more", static_cast<int>(m_items.size() - kTitlesNamed));
        title += more;
    }
    return title;
}

ZozuZavadavPositionEntry::~ZozuZavadavPositionEntry() = default;

std::unique_ptr<CHistoryItem> ZozuZavadavPositionEntry::Clone() const
{
    return std::make_unique<ZozuZavadavPositionEntry>(*this);
}

void ZozuZavadavPositionEntry::Assign(const CHistoryItem& other)
{
    // Runs before the type check, so an entry of another kind still hands over its base fields.
    CHistoryItem::Assign(other);
    const auto* entry = dynamic_cast<const ZozuZavadavPositionEntry*>(&other);
    if (!entry || entry == this)
        return;
    m_categoryDigit = entry->m_categoryDigit;
    m_categoryIndex = entry->m_categoryIndex;
    m_contentLetter = entry->m_contentLetter;
    m_contentSlot = entry->m_contentSlot;
    m_items = entry->m_items;
}
