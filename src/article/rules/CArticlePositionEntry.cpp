/*
 * Makes a history entry that owns its article reference, which may be null, and duplicates that
 * reference when the entry is cloned.
 */
#include "article/rules/CArticlePositionEntry.h"

#include "content/cref.h"
#include "shell/rules/ShellIds.h"

IMPLEMENT_DYNAMIC(CArticlePositionEntry, CHistoryItem)

namespace {

constexpr int kTitleLength = 63;

} // namespace

CArticlePositionEntry::CArticlePositionEntry(std::unique_ptr<CReference> reference)
    : m_reference(std::move(reference))
{
    SetWindowId(IDW_ARTICLE);
    SetTitle(m_reference ? m_reference->GetTitle().Left(kTitleLength) : CString("Article"));
}

// Defined here because unique_ptr needs the complete CReference to delete it, and the header only
// declares that class.
CArticlePositionEntry::~CArticlePositionEntry() = default;

std::unique_ptr<CHistoryItem> CArticlePositionEntry::Clone() const
{
    auto copy = std::make_unique<CArticlePositionEntry>(m_reference ? m_reference->Clone() : nullptr);
    copy->Assign(*this);
    return copy;
}
