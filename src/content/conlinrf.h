#pragma once
// COnlineReference: a downloadable online item. Its resource name is the
// item's address on the online service; the text after its last '/' is the
// item's file name in the download directory.

#include "content/cref.h"
#include "content/crin.h"

class COnlineReference : public CReference {
    DECLARE_DYNAMIC(COnlineReference)
public:
    COnlineReference() = default;
    // A default reference with the number and the resource name; type, title
    // and the rest are set by the maker.
    COnlineReference(const CRin& rin, const CString& resourceName);
    COnlineReference(const COnlineReference&) = default;

    const CString& GetResourceName() const { return m_resourceName; }

    // The download directory followed by the resource's file name. The name
    // comes from downloaded data and the download later writes under it, so
    // it goes through the cache's one name check (CachePath.h); a name that
    // fails it gives an empty path.
    CString GetDataFilePath() const override;
    // TRUE when the path is not empty and the file exists.
    BOOL IsAvailable() const override;
    std::unique_ptr<CReference> Clone() const override;

private:
    CString m_resourceName;
};
