/*
 * Records what the browser shows as a history item: the two choices, and the number and title of
 * up to kMaxItems thumbnails' references rather than the thumbnails themselves. The constructor
 * gathers them, Clone duplicates the entry by copy construction, and Assign overwrites an existing
 * entry from another.
 */
#include "browser/cjlhist.h"

#include "content/cref.h"
#include "shell/Cthmbn.h"
#include "shell/ShellIds.h"

IMPLEMENT_DYNAMIC(ZozuZavadavPositionEntry, CHistoryItem)

ZozuZavadavPositionEntry::ZozuZavadavPositionEntry(const std::vector<CThumbnail*>& thumbnails, char contentLetter,
                                                   char categoryDigit, long contentSlot, long categoryIndex)
    : m_categoryDigit(categoryDigit), m_categoryIndex(categoryIndex), m_contentLetter(contentLetter),
      m_contentSlot(contentSlot)
{
    SetTitle("Zozu Zavadav");
    SetWindowId(IDW_ZOZUZAVADAV);
    for (const CThumbnail* thumbnail : thumbnails) {
        // Counts the items stored, not the places seen, so empty places use up none of kMaxItems.
        if (static_cast<int>(m_items.size()) >= kMaxItems)
            break;
        if (const CReference* reference = thumbnail ? thumbnail->GetReference() : nullptr) {
            // Number and title are pushed together, so one index means the same item in both
            // vectors.
            m_items.push_back(static_cast<LONG>(reference->GetRin()));
            m_titles.push_back(reference->GetTitle());
        }
    }
}

ZozuZavadavPositionEntry::~ZozuZavadavPositionEntry() = default;

std::unique_ptr<CHistoryItem> ZozuZavadavPositionEntry::Clone() const
{
    return std::make_unique<ZozuZavadavPositionEntry>(*this);
}

void ZozuZavadavPositionEntry::Assign(const CHistoryItem& other)
{
    CHistoryItem::Assign(other);
    const auto* entry = dynamic_cast<const ZozuZavadavPositionEntry*>(&other);
    // The base part has been assigned by now; an item of another class changes nothing more.
    if (!entry || entry == this)
        return;
    m_categoryDigit = entry->m_categoryDigit;
    m_categoryIndex = entry->m_categoryIndex;
    m_contentLetter = entry->m_contentLetter;
    m_contentSlot = entry->m_contentSlot;
    m_items = entry->m_items;
    m_titles = entry->m_titles;
}
