/*
 * Decodes pictures on first request and owns them by offset, so a pointer from Get stays valid
 * until Clear or destruction.
 */
#include "article/ArticlePictures.h"

#include "article/rules/ArticleColours.h"
#include "platform/core/Exceptions.h"
#include "toolkit/cdib.h"

CArticlePictures::CArticlePictures() = default;
CArticlePictures::~CArticlePictures() = default;

const CDib* CArticlePictures::Get(const BYTE* data, DWORD length, DWORD offset)
{
    // The offset alone is the key, so Clear has to run between two articles, or the old picture
    // would be returned.
    const auto found = m_pictures.find(offset);
    if (found != m_pictures.end())
        return found->second.get();
    std::unique_ptr<CDib> picture;
    try {
        picture = std::make_unique<CDib>(data, static_cast<UINT>(length));
    } catch (CException* error) {
        error->Delete();
    }
    if (picture && picture->IsEmpty())
        picture.reset();
    if (picture && picture->GetColorCount() == 2)
        picture->ReplaceColor(PALETTERGB(255, 255, 255), kPageColourRgb);
    // A failure is stored as null and is not tried again until Clear.
    return m_pictures.emplace(offset, std::move(picture)).first->second.get();
}

CSize CArticlePictures::GetSize(const BYTE* data, DWORD length, DWORD offset)
{
    const CDib* picture = Get(data, length, offset);
    return picture ? CSize(picture->GetWidth(), picture->GetHeight()) : CSize(0, 0);
}

void CArticlePictures::Clear()
{
    m_pictures.clear();
}
