// The following half of ArticleLinks.h: a link's target and the reference
// it names, with the message for a link that cannot be followed (kept
// apart from the reading half, which links without the window layer).

#include "article/rules/ArticleLinks.h"

#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/creffact.h"
#include "platform/core/CStringArray.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/MessageBox.h"

namespace {

constexpr const char* kMalformedLink = "This link cannot be followed: ";

} // namespace

std::optional<CString> FindLinkTarget(const CArticleDocument* document, int link)
{
    const std::unique_ptr<CStringArray> targets = document ? document->GetLinkTargets() : nullptr;
    if (!targets || link < 0 || link >= targets->GetSize()) {
        AfxMessageBox(CString(kMalformedLink) + "no target", MB_ICONSTOP);
        return std::nullopt;
    }
    return targets->GetAt(link);
}

std::unique_ptr<CReference> CreateLinkReference(const CString& target)
{
    std::unique_ptr<CReference> reference;
    try {
        if (CReferenceFactory* factory = ContentServices().GetReferenceFactory())
            reference = factory->CreateFromUrl(target);
    } catch (CException* error) {
        error->Delete();
    }
    if (!reference)
        AfxMessageBox(CString(kMalformedLink) + target, MB_ICONSTOP);
    return reference;
}
