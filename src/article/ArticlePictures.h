#pragma once
// The decoded inline pictures of the article on show, by their offset in
// the picture data. Each picture is decoded once (the decoder shows its
// message once for a damaged one); a picture of two colours has its white
// turned into the page colour, so that line drawings take the page colour.

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <map>
#include <memory>

class CDib;

class CArticlePictures {
public:
    CArticlePictures();
    ~CArticlePictures();
    CArticlePictures(const CArticlePictures&) = delete;
    CArticlePictures& operator=(const CArticlePictures&) = delete;

    // The picture at `offset` of the data; none when it cannot be decoded.
    const CDib* Get(const BYTE* data, DWORD length, DWORD offset);
    CSize GetSize(const BYTE* data, DWORD length, DWORD offset);
    // Forgets every picture (a new article).
    void Clear();

private:
    std::map<DWORD, std::unique_ptr<CDib>> m_pictures;
};
