/*
 * Implements the Go Back entries' shared data and the list that owns them through plain pointers,
 * with unique_ptr carrying ownership in at Push and out at Pop.
 */
#include "shell/rules/cwayback.h"

IMPLEMENT_DYNAMIC(CHistoryItem, CObject)
IMPLEMENT_DYNAMIC(CHistoryList, CObList)

CHistoryItem::CHistoryItem(const CHistoryItem& other)
    : CObject(), m_windowId(other.m_windowId), m_flag(other.m_flag), m_title(other.m_title)
{
}

// The destructor is pure virtual but still needs this body, because every subclass destructor
// calls it.
CHistoryItem::~CHistoryItem() = default;

void CHistoryItem::Assign(const CHistoryItem& other)
{
    if (&other == this)
        return;
    m_windowId = other.m_windowId;
    m_flag = other.m_flag;
    m_title = other.m_title;
}

int CHistoryItem::GetDiscNumber() const
{
    return 1;
}

CHistoryList::~CHistoryList()
{
    // Each turn's temporary unique_ptr deletes the entry it took out; the null from an empty list
    // ends the loop.
    while (Pop()) {
    }
}

void CHistoryList::Push(std::unique_ptr<CHistoryItem> entry)
{
    if (!entry)
        return;
    AddHead(entry.release());
    while (GetCount() > kMaxEntries)
        delete static_cast<CHistoryItem*>(RemoveTail());
}

std::unique_ptr<CHistoryItem> CHistoryList::Pop()
{
    return std::unique_ptr<CHistoryItem>(static_cast<CHistoryItem*>(RemoveHead()));
}

CHistoryItem* CHistoryList::Peek() const
{
    return static_cast<CHistoryItem*>(GetHead());
}

CHistoryItem* CHistoryList::GetEntry(POSITION& position) const
{
    // GetNext also moves the caller's position on to the next older entry.
    return static_cast<CHistoryItem*>(GetNext(position));
}
