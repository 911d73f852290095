#include "mkdisc/NeighbourNames.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <tuple>

namespace mkdisc {
namespace {

constexpr int kLabelHeight = 7;

// Counts of one owner's pixels over any rectangle, each in constant time.
class OwnedArea {
public:
    OwnedArea(const IndexedImage& owners, std::uint8_t owner)
        : m_width(owners.Width()), m_height(owners.Height()),
          m_sums(static_cast<std::size_t>(m_width + 1) * (m_height + 1), 0)
    {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                m_sums[Index(x + 1, y + 1)] = (owners.At(x, y) == owner ? 1 : 0) + m_sums[Index(x, y + 1)]
                    + m_sums[Index(x + 1, y)] - m_sums[Index(x, y)];
    }

    // Whether every pixel of [left, right) x [top, bottom) is the owner's.
    bool Whole(int left, int top, int right, int bottom) const
    {
        if (left < 0 || top < 0 || right > m_width || bottom > m_height || right <= left || bottom <= top)
            return false;
        const int count = m_sums[Index(right, bottom)] - m_sums[Index(left, bottom)] - m_sums[Index(right, top)]
            + m_sums[Index(left, top)];
        return count == (right - left) * (bottom - top);
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * (m_width + 1) + x; }

    int m_width;
    int m_height;
    std::vector<int> m_sums;
};

struct Visible {
    const Country* country = nullptr;
    std::uint8_t owner = 0;
    int count = 0;
    double x = 0;  // the middle of what the map shows of it
    double y = 0;
};

std::vector<Visible> VisibleParts(const IndexedImage& owners, const std::vector<const Country*>& neighbours)
{
    std::vector<Visible> parts(neighbours.size());
    for (std::size_t i = 0; i < neighbours.size(); ++i)
        parts[i] = {neighbours[i], static_cast<std::uint8_t>(i + 1), 0, 0, 0};
    for (int y = 0; y < owners.Height(); ++y)
        for (int x = 0; x < owners.Width(); ++x)
            if (const std::uint8_t owner = owners.At(x, y); owner > 0 && owner <= parts.size()) {
                Visible& part = parts[owner - 1];
                ++part.count;
                part.x += x;
                part.y += y;
            }
    for (Visible& part : parts)
        if (part.count > 0) {
            part.x /= part.count;
            part.y /= part.count;
        }
    return parts;
}

// Where the label's box lies wholly over the neighbour's own land or,
// failing that, where its middle row does for two thirds of its width,
// from the middle of its centre outwards: the places nearest the middle of
// what the map shows of it first.
bool PlaceOverOwnLand(const IndexedImage& owners, const Visible& part, MapLabeller& labels, std::uint8_t ink)
{
    const std::string& name = part.country->name;
    const int width = IndexedImage::TextWidth(name.c_str());
    const OwnedArea area(owners, part.owner);
    const auto whollyOver = [&](int x, int y) {
        const int left = x - width / 2 - 1;
        const int top = y - kLabelHeight / 2 - 1;
        return area.Whole(left, top, left + width + 2, top + kLabelHeight + 2);
    };
    const auto mostlyOver = [&](int x, int y) {
        if (owners.At(x, y) != part.owner)
            return false;
        const int columns = 2 * (width / 2);
        int owned = 0;
        for (int dx = -columns / 2; dx < columns / 2; ++dx)
            owned += area.Whole(x + dx, y - 1, x + dx + 1, y + 2) ? 1 : 0;
        return 3 * owned >= 2 * columns;
    };
    for (const auto& over : {std::function<bool(int, int)>(whollyOver), std::function<bool(int, int)>(mostlyOver)}) {
        std::vector<std::tuple<double, int, int>> spots;
        for (int y = kLabelHeight / 2 + 1; y < owners.Height() - kLabelHeight / 2 - 1; y += 2)
            for (int x = width / 2 + 1; x < owners.Width() - width / 2 - 1; x += 2)
                if (over(x, y))
                    spots.emplace_back((x - part.x) * (x - part.x) + (y - part.y) * (y - part.y), x, y);
        std::sort(spots.begin(), spots.end());
        for (const auto& [distance, x, y] : spots)
            if (labels.PlaceCentred(name, x, y, ink))
                return true;
    }
    return false;
}

// The neighbour's pixel nearest the middle of what the map shows of it,
// one that no label covers where it has such pixels.
std::pair<int, int> Anchor(const IndexedImage& owners, const Visible& part, const MapLabeller& labels)
{
    std::pair<int, int> best{0, 0};
    double nearest = 1e18;
    for (int y = 0; y < owners.Height(); ++y)
        for (int x = 0; x < owners.Width(); ++x)
            if (owners.At(x, y) == part.owner) {
                // Covered pixels count as far off, so that they serve only where no other is left.
                const double d = (x - part.x) * (x - part.x) + (y - part.y) * (y - part.y) + (labels.Free(x, y) ? 0 : 1e12);
                if (d < nearest) {
                    nearest = d;
                    best = {x, y};
                }
            }
    return best;
}

}  // namespace

std::vector<std::string> NameNeighbours(const IndexedImage& owners, const MapProjection& projection,
                                        const std::vector<const Country*>& neighbours, MapLabeller& labels,
                                        std::uint8_t ink)
{
    std::vector<Visible> parts = VisibleParts(owners, neighbours);
    std::stable_sort(parts.begin(), parts.end(), [](const Visible& a, const Visible& b) { return a.count < b.count; });
    std::vector<Visible> beside;
    std::vector<std::string> unplaced;
    for (Visible& part : parts) {
        if (part.count == 0) {
            const GeoBox land = BoundsOf(part.country->outline, true);
            const Point middle = projection.ToPixel({(land.west + land.east) / 2, (land.south + land.north) / 2});
            part.x = middle.x;
            part.y = middle.y;
            if (!land.Empty() && middle.x >= 0 && middle.y >= 0 && middle.x < owners.Width() && middle.y < owners.Height())
                beside.push_back(part);
            else
                unplaced.push_back(part.country->name);
        } else if (!PlaceOverOwnLand(owners, part, labels, ink)) {
            beside.push_back(part);
        }
    }
    // The leaders come after every name that fits over its own land, so
    // that none of them takes such a name's place.
    for (const Visible& part : beside) {
        const auto [x, y] = part.count > 0 ? Anchor(owners, part, labels)
                                           : std::pair{static_cast<int>(part.x), static_cast<int>(part.y)};
        if (!labels.PlaceWithLeader(part.country->name, x, y, ink))
            unplaced.push_back(part.country->name);
    }
    return unplaced;
}

}  // namespace mkdisc
