/*
 * Decides which window a reference belongs to and passes it to the frame. OpenReference asks
 * OpenTargetOf for the target and then makes the matching request; media go on to OpenMedia, which
 * sends either the bare reference or a reference with a list. The service holds only the frame it
 * was given, so what differs between callers comes in through OpenOptions.
 */
#include "navigation/NavigationService.h"

#include "content/CHITLST.h"
#include "content/WindowProtocol.h"
#include "content/cref.h"
#include "content/creflst.h"
#include "content/mediakind.h"

CFrameRequests::~CFrameRequests() = default;

OpenTarget OpenTargetOf(int type, const OpenOptions& options)
{
    // Tested before searchResult, so a map found by a search still opens in the atlas. A table
    // found by a search goes to the media window, though otherwise it opens as an article.
    if (type == MEDIA_MAP)
        return OpenTarget::Atlas;
    if (options.searchResult)
        return type == MEDIA_ARTICLE ? OpenTarget::SearchHit : OpenTarget::Media;
    if (type == MEDIA_ARTICLE || type == MEDIA_TABLE)
        return OpenTarget::Article;
    if (IsSingleMediaKind(type) || (type == MEDIA_FURTHER && options.furtherAsMedia))
        return OpenTarget::Media;
    return OpenTarget::Refused;
}

bool CNavigationService::OpenReference(std::unique_ptr<CReference> reference, const OpenOptions& options)
{
    if (!reference)
        return false;
    switch (OpenTargetOf(reference->GetType(), options)) {
    case OpenTarget::Article:
        if (options.articlePlace) {
            auto hits = std::make_unique<CHitList>();
            hits->Add(*options.articlePlace);
            reference->SetHitList(std::move(hits));
        }
        // The frame's answer is not passed on here: true means the kind can be opened. OpenArticle
        // does return that answer.
        m_frame.ShowItem(IDW_ARTICLE, std::move(reference), options.delivery);
        return true;
    case OpenTarget::SearchHit:
        m_frame.ShowSearchHit(std::move(reference), options.delivery);
        return true;
    case OpenTarget::Atlas:
        m_frame.ShowItem(IDW_ATLAS, std::move(reference), options.delivery);
        return true;
    case OpenTarget::Media:
        OpenMedia(std::move(reference), options);
        return true;
    case OpenTarget::Refused:
        break;
    }
    // The reference is still held here, because only the other cases move it away, so its address
    // can be read for the message.
    if (options.reportRefused)
        m_frame.ReportBadType("Bad Media Type in Topic " + reference->GetUrl());
    return false;
}

void CNavigationService::OpenMedia(std::unique_ptr<CReference> reference, const OpenOptions& options)
{
    switch (options.mediaRequest) {
    case MediaRequest::PostedReference:
        m_frame.ShowItem(IDW_MEDIA, std::move(reference), Delivery::Post);
        return;
    case MediaRequest::SentReference:
        m_frame.ShowItem(IDW_MEDIA, std::move(reference), Delivery::Send);
        return;
    case MediaRequest::GoBackEntry:
        break;
    }
    // The caller's own list wins, and makeMedia runs only when there is none, so a list is not
    // built for a reference that opens elsewhere.
    if (options.media || !options.makeMedia) {
        m_frame.ShowMedia(*reference, options.media, options.selected);
        return;
    }
    std::unique_ptr<CReferenceList> made = options.makeMedia();
    if (made && !options.untitledMedia.IsEmpty())
        for (int i = 0; i < made->GetCount(); ++i)
            if (CReference* listed = made->GetAt(i); listed && listed->GetTitle().IsEmpty())
                listed->SetTitle(options.untitledMedia);
    // The reference and the made list are only lent and are destroyed when this function returns,
    // so ShowMedia must take what it needs during the call.
    m_frame.ShowMedia(*reference, made.get(), options.selected);
}

bool CNavigationService::OpenArticle(std::unique_ptr<CReference> reference, Delivery delivery)
{
    return reference && m_frame.ShowItem(IDW_ARTICLE, std::move(reference), delivery);
}

void CNavigationService::OpenMapAt(DWORD map, const CHit& place)
{
    m_frame.ShowItem(IDW_ATLAS, std::make_unique<CReference>(map, place), Delivery::Post);
}

void CNavigationService::ShowTable(std::shared_ptr<CArticleDocument> document)
{
    m_frame.ShowTable(std::make_unique<SharedArticleDocument>(SharedArticleDocument{std::move(document)}));
}

void CNavigationService::LookUpWord(const CString& word)
{
    if (!word.IsEmpty())
        m_frame.LookUpWord(word);
}
