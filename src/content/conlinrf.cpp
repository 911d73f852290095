/*
 * Maps an online item's address to a file in the download directory and reports the item available
 * once that file exists.
 */
#include "content/conlinrf.h"

#include "content/CachePath.h"
#include "content/ContentServices.h"
#include "platform/core/CFile.h"

IMPLEMENT_DYNAMIC(COnlineReference, CReference)

COnlineReference::COnlineReference(const CRin& rin, const CString& resourceName) : m_resourceName(resourceName)
{
    SetLocation(rin.GetValue(), 0, 0);
}

CString COnlineReference::GetDataFilePath() const
{
    // A resource name is an address: without a '/' it names no file.
    if (m_resourceName.Find('/') < 0)
        return {};
    return CacheFilePath(ContentServices().GetDownloadDir(), m_resourceName, CacheFileKind::AnyDownload);
}

BOOL COnlineReference::IsAvailable() const
{
    const CString path = GetDataFilePath();
    CFileStatus status;
    // The order matters: status is filled only when GetStatus succeeds. A directory of that name
    // does not count.
    return !path.IsEmpty() && CFile::GetStatus(path, status) && (status.m_attribute & CFile::directory) == 0;
}

std::unique_ptr<CReference> COnlineReference::Clone() const
{
    // The base copy constructor gives the copy its own hit list.
    return std::make_unique<COnlineReference>(*this);
}
