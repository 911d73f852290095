/*
 * Keeps thumbnails in a vector whose index is the place. The vector grows on demand, so it can be
 * shorter than the corner list and hold null gaps. Put fills a given place, while PutNext fills
 * the one at m_nextPlace and moves that cursor on. SetClientSize has to come first, because
 * PutNext drops what it gets while there are no corners.
 */
#include "browser/ZozuZavadavThumbnailGrid.h"

#include "browser/rules/ZozuZavadavLayout.h"
#include "content/cref.h"
#include "platform/ui/WinStyles.h"
#include "shell/Cthmbn.h"

ZozuZavadavThumbnailGrid::ZozuZavadavThumbnailGrid() = default;

ZozuZavadavThumbnailGrid::~ZozuZavadavThumbnailGrid() { Clear(); }

void ZozuZavadavThumbnailGrid::SetClientSize(int width, int height)
{
    m_places = zozu::ThumbnailPlaces(width, height);
    m_nextPlace = 0;
}

CThumbnail& ZozuZavadavThumbnailGrid::Put(int place, std::unique_ptr<CThumbnail> thumbnail)
{
    const auto at = static_cast<std::size_t>(place);
    if (m_thumbnails.size() <= at)
        m_thumbnails.resize(at + 1);
    // Empties the slot before the old thumbnail's destructor runs; a move assignment alone would
    // store the new pointer first and delete the old thumbnail after.
    m_thumbnails[at].reset();
    m_thumbnails[at] = std::move(thumbnail);
    return *m_thumbnails[at];
}

int ZozuZavadavThumbnailGrid::PutNext(std::unique_ptr<CThumbnail> thumbnail)
{
    if (m_places.empty())
        return -1;
    const int place = m_nextPlace;
    Put(place, std::move(thumbnail));
    // With 6 places, 5 is followed by 0. The empty check above keeps the divisor from being zero.
    m_nextPlace = (m_nextPlace + 1) % PlaceCount();
    return place;
}

void ZozuZavadavThumbnailGrid::StackInPlaceOrder() const
{
    // Each window goes below the one moved before it, so places 0, 1 and 2 end up in that order
    // from top to bottom.
    for (const auto& thumbnail : m_thumbnails)
        if (thumbnail && thumbnail->GetSafeHwnd())
            thumbnail->SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ZozuZavadavThumbnailGrid::Clear()
{
    while (!m_thumbnails.empty())
        m_thumbnails.pop_back();
    m_nextPlace = 0;
}

std::vector<CThumbnail*> ZozuZavadavThumbnailGrid::Thumbnails() const
{
    std::vector<CThumbnail*> thumbnails;
    for (const auto& thumbnail : m_thumbnails)
        thumbnails.push_back(thumbnail.get());
    return thumbnails;
}

std::vector<ZozuZavadavShownItem> ZozuZavadavThumbnailGrid::ShownItems() const
{
    std::vector<ZozuZavadavShownItem> items;
    // Gaps close up: with only places 0 and 2 filled, two items result and their place numbers are
    // not kept.
    for (const auto& thumbnail : m_thumbnails)
        if (const CReference* reference = thumbnail ? thumbnail->GetReference() : nullptr)
            items.push_back({static_cast<LONG>(reference->GetRin()), reference->GetTitle()});
    return items;
}
