#pragma once
// CReferenceFactory: the one place that turns a content number or a "vt://"
// link into a reference. Items on disc give a CReference located through the
// link table; online items give a COnlineReference whose resource name points
// at the file on the online service.
//
// Link grammar: "vt://" (any case), the article number (exactly six digits),
// then nothing; or any text whose last three characters are "(T)" (any case),
// a link to the article's tables; or "(" followed by digits and one final
// character that is not examined, naming the part to show first (cut to
// 8 bits).

#include "content/cref.h"

#include <memory>

class CReferenceFactory {
public:
    // An online reference for an online number, else CReference (rin, "").
    // An online number of a kind that is neither a text nor a picture
    // container shows its message and throws the not-supported exception.
    std::unique_ptr<CReference> CreateReference(DWORD rin);
    std::unique_ptr<CReference> CreateReference(DWORD rin, const CString& title);
    // Throws the not-supported exception for a wrong scheme or suffix and
    // CRinException for an article number of other than six digits. The
    // reference keeps the whole link as its URL and a part as a one-hit list.
    std::unique_ptr<CReference> CreateFromUrl(const CString& link);
};
