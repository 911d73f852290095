#pragma once
// The lines a virtual list shows: each line's rectangle (client
// coordinates) with its item's 0-based index and 1-based key, top to
// bottom. The array owns its lines.

#include "platform/core/CObject.h"
#include "platform/core/Geometry.h"

#include <memory>
#include <vector>

struct CVisibleItemRect {
    CVisibleItemRect(int left, int top, int right, int bottom, int key, int index)
        : rect(left, top, right, bottom), index(index), key(key)
    {
    }
    CVisibleItemRect(const CRect& r, int key, int index) : rect(r), index(index), key(key) {}

    CRect rect;
    int index;
    int key;
};

class CVirtualVisibleRectArray : public CObject {
    DECLARE_DYNCREATE(CVirtualVisibleRectArray)
public:
    CVirtualVisibleRectArray() = default;
    CVirtualVisibleRectArray(const CVirtualVisibleRectArray&) = delete;
    CVirtualVisibleRectArray& operator=(const CVirtualVisibleRectArray&) = delete;

    int GetSize() const { return static_cast<int>(m_lines.size()); }
    CVisibleItemRect& GetAt(int i) const { return *m_lines.at(static_cast<std::size_t>(i)); }
    void Add(std::unique_ptr<CVisibleItemRect> line) { m_lines.push_back(std::move(line)); }
    // Deletes every line, the last first.
    void DeleteAll();
    // The first line whose rectangle contains the point; null when none.
    CVisibleItemRect* FindAt(CPoint point) const;
    // The first line with the key; null when none.
    CVisibleItemRect* FindKey(int key) const;

private:
    std::vector<std::unique_ptr<CVisibleItemRect>> m_lines;
};
