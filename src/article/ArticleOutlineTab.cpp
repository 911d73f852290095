#include "article/ArticleOutlineTab.h"

#include "article/ArticleTextOwner.h"
#include "article/cartmnwn.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/creffact.h"
#include "content/creflst.h"
#include "navigation/NavigationService.h"
#include "platform/core/CStringArray.h"
#include "shell/FrameMessages.h"

namespace {

// A reference to a media entry's item; none (its message shown, where the
// factory has one) when the number names no item the system knows.
std::unique_ptr<CReference> MakeMediaReference(DWORD rin, const CString& title)
{
    try {
        if (CReferenceFactory* factory = ContentServices().GetReferenceFactory())
            return factory->CreateReference(rin, title);
    } catch (CException* error) {
        error->Delete();
    }
    return nullptr;
}

} // namespace

int CArticleOutlineWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CArticleListTab::OnCreate(cs) == -1)
        return -1;
    // A double click opens an entry; it does not fold the list.
    GetList().SetDblClkToggles(FALSE);
    return 0;
}

int CArticleOutlineWin::FillOutline(CArticleDocument& document)
{
    m_outline = BuildOutline(ReadOutlineSource(document));
    m_handles.clear();
    m_followed = nullptr;
    if (!GetList().GetSafeHwnd())
        return document.GetSectionCount();
    GetList().DeleteAllItems();
    for (const OutlineEntry& entry : m_outline.entries) {
        m_handles.push_back(InsertListItem(TVI_ROOT, entry.listText, entry.GetItemData(),
                                           static_cast<int>(entry.listIcon), entry.bold ? TVIS_BOLD : 0));
    }
    for (HTREEITEM handle : m_handles)
        GetList().Expand(handle, TVE_EXPAND);
    return document.GetSectionCount();
}

void CArticleOutlineWin::SelectSection(int section)
{
    for (std::size_t i = 0; i < m_outline.entries.size() && i < m_handles.size(); ++i) {
        const OutlineEntry& entry = m_outline.entries[i];
        if (entry.kind != OutlineEntry::Heading || entry.number != section)
            continue;
        // The list tells of a newly selected line when it draws it, which
        // may be later (a hidden tab draws when shown); that notice must
        // not scroll the text back to the heading's start.
        m_followed = GetList().GetSelectedItem() == m_handles[i] ? nullptr : m_handles[i];
        GetList().SelectItem(m_handles[i]);
        return;
    }
}

void CArticleOutlineWin::OnListSelChanged(HTREEITEM item, DWORD data)
{
    const bool followed = m_followed && item == m_followed;
    m_followed = nullptr;
    CWnd* parent = GetParent();
    if (followed || !parent)
        return;
    const int number = static_cast<int>(data & 0xFFFF);
    switch (data >> 16) {
    case OutlineEntry::Heading:
        parent->PostMessage(CArticleTextWin::kScrollToElement, 0, number);
        break;
    case OutlineEntry::Table:
        if (number < static_cast<int>(m_outline.tableSections.size()))
            parent->PostMessage(CArticleTextWin::kScrollToElement, 0,
                                m_outline.tableSections[static_cast<std::size_t>(number)]);
        break;
    case OutlineEntry::Media:
        parent->PostMessage(CArticleTextWin::kScrollToElement, 1, number);
        break;
    default:
        break;
    }
}

void CArticleOutlineWin::OnListDblClk(HTREEITEM item, DWORD data)
{
    const int number = static_cast<int>(data & 0xFFFF);
    if (data >> 16 == OutlineEntry::Table) {
        if (CWnd* parent = GetParent())
            parent->PostMessage(CArticleMainWin::kShowTable, 0, number);
    } else if (data >> 16 == OutlineEntry::Media) {
        CString title = GetList().GetItemText(item);
        title.Trim();
        OpenMediaItem(number, title);
    }
}

void CArticleOutlineWin::OpenMediaItem(int item, const CString& title)
{
    ArticleTextOwner* owner = GetArticleWindow();
    const CArticleDocument* document = owner ? owner->GetArticleDocument() : nullptr;
    if (!document || !FrameOf(*this))
        return;
    std::unique_ptr<CReference> reference = MakeMediaReference(document->GetMediaRin(item), title);
    // An entry the reference factory cannot make is an item of no kind.
    if (!reference)
        reference = std::make_unique<CReference>();
    OpenOptions options;
    // A media item offers every media entry of the article.
    options.makeMedia = [document] {
        auto media = std::make_unique<CReferenceList>();
        const std::unique_ptr<CStringArray> titles = document->GetMediaTitles();
        for (int m = 0; m < document->GetMediaEntryCount() / 2; ++m) {
            const CString mediaTitle = titles && m < titles->GetSize() ? titles->GetAt(m) : CString();
            if (std::unique_ptr<CReference> listed = MakeMediaReference(document->GetMediaRin(m), mediaTitle))
                media->Add(std::move(listed));
        }
        return media;
    };
    NavigationOf(*this)->OpenReference(std::move(reference), options);
}
