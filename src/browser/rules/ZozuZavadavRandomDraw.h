#pragma once
// ZozuZavadavRandomDraw: the item indexes of one random set: when there are
// more items than places, distinct indexes drawn at random, otherwise the
// items in order; the draw gives up after 100 tries.
//
// RandomThumbnailTitle: the title a random thumbnail's reference takes.

#include "platform/core/CString.h"

#include <random>
#include <vector>

class ZozuZavadavRandomDraw {
public:
    static constexpr int kMostAttempts = 100;

    // Draws up to `places` of `count` items.
    ZozuZavadavRandomDraw(int count, int places);
    // True while places are left to fill.
    bool Wanted() const;
    // True once more than kMostAttempts draws were made.
    bool GaveUp() const { return m_attempts > kMostAttempts; }
    // The next item index to try: one not accepted yet.
    int Draw(std::mt19937& random);
    // The item at `index` filled the next place.
    void Accept(int index) { m_chosen.push_back(index); }
    // The number of places filled, which is the next place to fill.
    int Filled() const { return static_cast<int>(m_chosen.size()); }

private:
    int m_count;
    int m_places;
    int m_attempts = 0;
    std::vector<int> m_chosen;
};

namespace zozu {

// The item source's title without its last character when that is a blank
// or a line end (one character only).
CString RandomThumbnailTitle(const CString& title);

} // namespace zozu
