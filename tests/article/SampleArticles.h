#pragma once
// The running program's articles by title, for the tests that start the
// program over the small sample.

#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/clinkmgr.h"
#include "content/creffact.h"
#include "content/mediakind.h"

// The number of the article of the sample with this title; 0 for none.
inline DWORD SampleArticleTitled(const CString& title)
{
    DWORD found = 0;
    for (const LinkRecord& record : *ContentServices().GetLinkManager()->GetTableHandle()) {
        CArticleDocument document;
        if (record.GetMediaType() == MEDIA_ARTICLE &&
            document.LoadArticle(ContentServices().GetReferenceFactory()->CreateReference(record.rin)) &&
            document.GetTitle() == title)
            found = record.rin;
    }
    return found;
}
