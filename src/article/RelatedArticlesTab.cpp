/*
 * Fills the related-articles tree from a document and opens the article behind a double-clicked
 * item. Each item's data holds its kind in the high word and an index in the low word, so the
 * click handler needs no list of its own: it asks the document for the URL again. The document on
 * show must therefore still be the one the tree was filled from.
 */
#include "article/RelatedArticlesTab.h"

#include "article/ArticleTextOwner.h"
#include "article/rules/ArticleLinks.h"
#include "article/rules/RelatedArticleItems.h"
#include "content/cartdoc.h"
#include "content/cref.h"
#include "navigation/NavigationService.h"
#include "shell/FrameMessages.h"
#include "shell/rules/ShellIds.h"

int CRelatedArticlesWin::FillList(CArticleDocument& document)
{
    if (!GetList().GetSafeHwnd())
        return document.GetRelatedArticleCount();
    GetList().DeleteAllItems();
    HTREEITEM lastTopLevel = TVI_ROOT;
    for (const RelatedItem& item : BuildRelatedItems(ReadRelatedEntries(document))) {
        const int image = item.kind == RelatedItem::Article ? kArticleIcon : 0;
        const UINT state = item.kind == RelatedItem::GroupHeading ? TVIS_BOLD : 0;
        const HTREEITEM inserted =
            InsertListItem(item.child ? lastTopLevel : TVI_ROOT, item.title, item.GetItemData(), image, state);
        // A failed insertion leaves the parent as it was, so later children go under the previous
        // top-level item.
        if (!item.child && inserted)
            lastTopLevel = inserted;
    }
    return document.GetRelatedArticleCount();
}

void CRelatedArticlesWin::OnListDblClk(HTREEITEM item, DWORD data)
{
    if (data >> 16 != RelatedItem::Article)
        return;
    ArticleTextOwner* owner = GetArticleWindow();
    CArticleDocument* document = owner ? owner->GetArticleDocument() : nullptr;
    if (!document || !FrameOf(*this))
        return;
    // The item's index counts the related articles only, as the URLs do.
    const CString url = document->GetRelatedArticleUrl(static_cast<int>(data & 0xFFFF));
    std::unique_ptr<CReference> reference = CreateLinkReference(url);
    if (!reference)
        return;
    // The title must be set before the reference is moved away.
    reference->SetTitle(GetList().GetItemText(item));
    NavigationOf(*this)->OpenArticle(std::move(reference), Delivery::Send);
}
