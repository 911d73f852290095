#include "content/conlinrf.h"

#include "content/ContentServices.h"
#include "platform/core/CFile.h"

IMPLEMENT_DYNAMIC(COnlineReference, CReference)

namespace {

bool IsPlainNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

} // namespace

COnlineReference::COnlineReference(const CRin& rin, const CString& resourceName) : m_resourceName(resourceName)
{
    SetLocation(rin.GetValue(), 0, 0);
}

CString COnlineReference::LocalFileName(const CString& resourceName)
{
    const int slash = resourceName.ReverseFind('/');
    if (slash < 0)
        return {};
    const CString name = resourceName.Mid(slash + 1);
    if (name.IsEmpty() || name == "." || name == "..")
        return {};
    for (int i = 0; i < name.GetLength(); ++i) {
        if (!IsPlainNameCharacter(name[i]))
            return {};
    }
    return name;
}

CString COnlineReference::GetDataFilePath() const
{
    const CString name = LocalFileName(m_resourceName);
    return name.IsEmpty() ? CString() : AppendFileName(ContentServices().GetDownloadDir(), name);
}

BOOL COnlineReference::IsAvailable() const
{
    const CString path = GetDataFilePath();
    CFileStatus status;
    return !path.IsEmpty() && CFile::GetStatus(path, status) && (status.m_attribute & CFile::directory) == 0;
}

std::unique_ptr<CReference> COnlineReference::Clone() const
{
    return std::make_unique<COnlineReference>(*this);
}
