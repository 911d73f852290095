#pragma once
// Where the inline pictures of an article lie in its picture data: the
// offset of every "GIF" signature (any case), at most kMaxInlinePictures,
// each picture ending where the next begins or at the end of the data.

#include "platform/core/Types.h"

#include <vector>

class PictureIndex {
public:
    void Scan(const BYTE* data, DWORD length);
    void Clear() { m_offsets.clear(); m_length = 0; }

    int GetCount() const { return static_cast<int>(m_offsets.size()); }
    bool IsEmpty() const { return m_offsets.empty(); }
    // Offset and byte length of picture n; FALSE when there is no picture n.
    bool GetPicture(int n, DWORD& offset, DWORD& length) const;

private:
    std::vector<DWORD> m_offsets;
    DWORD m_length = 0;
};
