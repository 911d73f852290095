/*
 * Builds history items that own copies of what was on show, so an entry stays usable after the
 * viewer moves on. Each constructor sets the window id and title, and each Clone goes through that
 * constructor before Assign copies from the source item.
 */
#include "article/CArticlePositionEntry.h"

#include "content/cref.h"
#include "content/creflst.h"
#include "shell/ShellIds.h"

IMPLEMENT_DYNAMIC(CArticlePositionEntry, CHistoryItem)
IMPLEMENT_DYNAMIC(MediaPositionEntry, CHistoryItem)

namespace {

constexpr int kTitleLength = 63;

} // namespace

CArticlePositionEntry::CArticlePositionEntry(std::unique_ptr<CReference> reference)
    : m_reference(std::move(reference))
{
    SetWindowId(IDW_ARTICLE);
    // Reads m_reference because the parameter has already been moved from; a null reference gives
    // the title "Article".
    SetTitle(m_reference ? m_reference->GetTitle().Left(kTitleLength) : CString("Article"));
}

CArticlePositionEntry::~CArticlePositionEntry() = default;

std::unique_ptr<CHistoryItem> CArticlePositionEntry::Clone() const
{
    // A null reference is passed on as null, which the constructor accepts.
    auto copy = std::make_unique<CArticlePositionEntry>(m_reference ? m_reference->Clone() : nullptr);
    copy->Assign(*this);
    return copy;
}

MediaPositionEntry::MediaPositionEntry(const CReference& reference, const CReferenceList& media, int selected)
    : m_reference(reference.Clone()), m_media(std::make_unique<CReferenceList>()), m_selected(selected)
{
    SetWindowId(IDW_MEDIA);
    SetTitle(reference.GetTitle().Left(kTitleLength));
    media.AppendCopiesTo(m_media.get());
}

MediaPositionEntry::~MediaPositionEntry() = default;

std::unique_ptr<CHistoryItem> MediaPositionEntry::Clone() const
{
    auto copy = std::make_unique<MediaPositionEntry>(*m_reference, *m_media, m_selected);
    copy->Assign(*this);
    return copy;
}

int MediaPositionEntry::GetDiscNumber() const
{
    // A disc number other than 2 is reported as 1.
    return m_reference->GetDisc() == 2 ? 2 : 1;
}
