/*
 * Keeps a map number as a history entry, copies it through Clone and Assign, and turns it back
 * into a reference when the map is to be shown again.
 */
#include "atlas/rules/catposen.h"

#include "content/cref.h"
#include "shell/rules/ShellIds.h"

IMPLEMENT_DYNAMIC(CAtlasPositionEntry, CHistoryItem)

CAtlasPositionEntry::CAtlasPositionEntry(int mapNumber, const CString& title) : m_mapNumber(mapNumber)
{
    SetWindowId(IDW_ATLAS);
    SetTitle(title);
}

CAtlasPositionEntry::~CAtlasPositionEntry() = default;

std::unique_ptr<CHistoryItem> CAtlasPositionEntry::Clone() const
{
    return std::make_unique<CAtlasPositionEntry>(*this);
}

void CAtlasPositionEntry::Assign(const CHistoryItem& other)
{
    CHistoryItem::Assign(other);
    // Any other kind of entry leaves the map number as it was.
    if (const auto* atlas = dynamic_cast<const CAtlasPositionEntry*>(&other))
        m_mapNumber = atlas->m_mapNumber;
}

std::unique_ptr<CReference> CAtlasPositionEntry::MapReference() const
{
    return std::make_unique<CReference>(static_cast<DWORD>(m_mapNumber), CString());
}
