/*
 * Searches the raw picture data for signatures and keeps only their offsets; a picture's length is
 * worked out from the next offset when it is asked for.
 */
#include "article/rules/PictureIndex.h"

#include "article/rules/ArticleLine.h"

#include <cctype>

void PictureIndex::Scan(const BYTE* data, DWORD length)
{
    Clear();
    if (!data)
        return;
    m_length = length;
    for (DWORD i = 0; i + 3 <= length && GetCount() < kMaxInlinePictures; ++i) {
        if (std::toupper(data[i]) == 'G' && std::toupper(data[i + 1]) == 'I' && std::toupper(data[i + 2]) == 'F')
            m_offsets.push_back(i);
    }
}

bool PictureIndex::GetPicture(int n, DWORD& offset, DWORD& length) const
{
    if (n < 0 || n >= GetCount())
        return false;
    const std::size_t index = static_cast<std::size_t>(n);
    offset = m_offsets[index];
    // Offsets 0 and 500 in 1200 bytes give the lengths 500 and 700.
    const DWORD end = index + 1 < m_offsets.size() ? m_offsets[index + 1] : m_length;
    length = end - offset;
    return true;
}
