#include "browser/ZozuZavadavThumbnailGrid.h"

#include "browser/ZozuZavadavLayout.h"
#include "shell/Cthmbn.h"

#include <algorithm>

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
    m_nextPlace = (m_nextPlace + 1) % PlaceCount();
    return place;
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

ZozuZavadavRandomDraw::ZozuZavadavRandomDraw(int count, int places) : m_count(count), m_places(places) {}

bool ZozuZavadavRandomDraw::Wanted() const { return Filled() < m_places && Filled() < m_count; }

int ZozuZavadavRandomDraw::Draw(std::mt19937& random)
{
    ++m_attempts;
    if (m_count <= m_places)
        return Filled();
    std::uniform_int_distribution<int> pick(0, m_count - 1);
    int index = 0;
    do
        index = pick(random);
    while (std::find(m_chosen.begin(), m_chosen.end(), index) != m_chosen.end());
    return index;
}
