/*
 * Supplies the default answers of the content services and the one pointer by which an application
 * replaces them. ContentServices() looks at that pointer on each call, so a reference kept across
 * a registration may go on naming the earlier object. The folder setters pass paths through
 * WithSeparator, so the getters can return them ready for a file name.
 */
#include "content/ContentServices.h"

#include "content/creffact.h"
#include "content/csrchfe.h"
#include "platform/core/Exceptions.h"

#include <cstdio>

namespace {

CContentServices*& Registered()
{
    static CContentServices* services = nullptr;
    return services;
}

bool EndsInSeparator(const CString& path)
{
    // The path must not be empty, or the index would be -1; WithSeparator tests for that first.
    const char last = path.GetAt(path.GetLength() - 1);
    return last == '\\' || last == '/';
}

CString WithSeparator(const CString& folder)
{
    // An empty folder stays empty, since it means the current folder; a lone separator would mean
    // the root.
    return folder.IsEmpty() || EndsInSeparator(folder) ? folder : folder + '\\';
}

} // namespace

CContentServices::~CContentServices() = default;

CString CContentServices::GetCDPath(int disc)
{
    if (disc != 1 && disc != 2)
        AfxThrowNotSupportedException();
    return m_cdPath[disc - 1];
}

CString CContentServices::GetDownloadDir()
{
    return m_downloadDir.IsEmpty() ? GetAppDir() + "download\\" : m_downloadDir;
}

CString CContentServices::GetAppDir()
{
    return m_appDir;
}

CLinkManager* CContentServices::GetLinkManager()
{
    return m_linkManager;
}

CReferenceFactory* CContentServices::GetReferenceFactory()
{
    static CReferenceFactory ownFactory;
    return m_referenceFactory ? m_referenceFactory : &ownFactory;
}

BOOL CContentServices::DownloadExtra(CReference&)
{
    return FALSE;
}

CString CContentServices::GetRcvPrefix()
{
    return {};
}

CString CContentServices::GetGrfPrefix()
{
    return {};
}

std::unique_ptr<CSubjectIndexSearchBase> CContentServices::CreateSubjectIndexSearch()
{
    return nullptr;
}

std::unique_ptr<CKeywordSearchBase> CContentServices::CreateKeywordSearch()
{
    return nullptr;
}

CDibPtr CContentServices::CreateDibFromMemory(const BYTE*, DWORD)
{
    // A unique_ptr with a function pointer as deleter has no default constructor, so both parts
    // are given. The null deleter is not called, because the pointer is null too.
    return CDibPtr(nullptr, nullptr);
}

void CContentServices::ShowMessage(const CString& text, MessageStyle style)
{
    std::fprintf(stderr, "%s%s\n", style == MessageStyle::ErrorStop ? "ERROR: " : "", text.GetString());
}

void CContentServices::SetCDPath(int disc, const CString& path)
{
    if (disc != 1 && disc != 2)
        AfxThrowNotSupportedException();
    m_cdPath[disc - 1] = WithSeparator(path);
}

void CContentServices::SetDownloadDir(const CString& path)
{
    m_downloadDir = WithSeparator(path);
}

void CContentServices::SetAppDir(const CString& path)
{
    m_appDir = WithSeparator(path);
}

CContentServices& ContentServices()
{
    // Settings made on this object survive while another is registered and apply again after null
    // is registered.
    static CContentServices defaults;
    return Registered() ? *Registered() : defaults;
}

void RegisterContentServices(CContentServices* services)
{
    Registered() = services;
}

void ReportMessage(const CString& text, MessageStyle style)
{
    ContentServices().ShowMessage(text, style);
}

CString AppendFileName(const CString& folder, const char* fileName)
{
    return WithSeparator(folder) + fileName;
}
