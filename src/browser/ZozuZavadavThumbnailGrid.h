#pragma once
// ZozuZavadavThumbnailGrid: the browser's thumbnails by place. The places
// follow the client size (6, 12 or 20 corners); a thumbnail is put at a
// place of its own (a random set fills them in order) or at the next place
// round (a single pick from the find list or a Go Back entry), replacing
// the one there. The grid owns the thumbnails; the window creates each one
// at its place's corner.

#include "browser/rules/cjlhist.h"
#include "platform/core/Geometry.h"

#include <memory>
#include <vector>

class CThumbnail;

class ZozuZavadavThumbnailGrid {
public:
    ZozuZavadavThumbnailGrid();
    ~ZozuZavadavThumbnailGrid();

    // The places of a client size; the next pick goes to the first.
    void SetClientSize(int width, int height);
    int PlaceCount() const { return static_cast<int>(m_places.size()); }
    const std::vector<CPoint>& Places() const { return m_places; }
    CPoint Corner(int place) const { return m_places[static_cast<std::size_t>(place)]; }

    // Puts `thumbnail` at `place` (0 .. PlaceCount() - 1), replacing the
    // one there; returns it.
    CThumbnail& Put(int place, std::unique_ptr<CThumbnail> thumbnail);
    // Puts `thumbnail` at the next place round and returns that place; -1
    // (the thumbnail dropped) while there are no places.
    int PutNext(std::unique_ptr<CThumbnail> thumbnail);
    // The next pick goes to the first place again.
    void RestartRound() { m_nextPlace = 0; }
    // Puts the thumbnails' windows after their siblings, in place order:
    // Tab comes to them after the panel's controls, in the order they stand
    // round the panel.
    void StackInPlaceOrder() const;
    // Deletes every thumbnail, the last place's first.
    void Clear();

    // The thumbnails by place, null where none is.
    std::vector<CThumbnail*> Thumbnails() const;
    // The items of the thumbnails on show, in place order, as a Go Back
    // entry keeps them.
    std::vector<ZozuZavadavShownItem> ShownItems() const;

private:
    std::vector<std::unique_ptr<CThumbnail>> m_thumbnails;
    std::vector<CPoint> m_places;
    int m_nextPlace = 0;
};
