/*
 * Answers the lower subsystems' requests by passing them to the application object, or to the
 * makers held in the shell registry. The adapters hold the application by reference and do not own
 * it, so it must outlive them. Where a cloud, frame or registry function is absent, the answer is
 * an empty string, null or FALSE.
 */
#include "shell/AppServiceAdapters.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/MessageBox.h"
#include "shell/CBaseWindow.h"
#include "shell/CPalMnWn.h"
#include "shell/rules/CloudBase.h"
#include "shell/ShellRegistry.h"
#include "shell/vtapp.h"
#include "toolkit/cdib.h"

CString CAppContentServices::GetCDPath(int disc)
{
    return m_app.GetCDPath(disc);
}

CString CAppContentServices::GetDownloadDir()
{
    return m_app.GetDownloadDir();
}

CString CAppContentServices::GetAppDir()
{
    return m_app.GetAppDir();
}

CLinkManager* CAppContentServices::GetLinkManager()
{
    return m_app.GetLinkManager();
}

CReferenceFactory* CAppContentServices::GetReferenceFactory()
{
    // Without a factory of the application's own, the base class's one is used.
    CReferenceFactory* factory = m_app.GetReferenceFactory();
    return factory ? factory : CContentServices::GetReferenceFactory();
}

BOOL CAppContentServices::DownloadExtra(CReference& reference)
{
    CCloudBase* cloud = m_app.GetCloud();
    return cloud ? cloud->DownloadExtra(reference) : FALSE;
}

CString CAppContentServices::GetRcvPrefix()
{
    // An unset registry function tests false; calling it unchecked would throw
    // std::bad_function_call.
    const auto& prefix = TheShellRegistry().rcvPrefix;
    return prefix ? prefix() : CString();
}

CString CAppContentServices::GetGrfPrefix()
{
    const auto& prefix = TheShellRegistry().grfPrefix;
    return prefix ? prefix() : CString();
}

std::unique_ptr<CSubjectIndexSearchBase> CAppContentServices::CreateSubjectIndexSearch()
{
    const auto& maker = TheShellRegistry().subjectIndexSearch;
    return maker ? maker() : nullptr;
}

std::unique_ptr<CKeywordSearchBase> CAppContentServices::CreateKeywordSearch()
{
    const auto& maker = TheShellRegistry().keywordSearch;
    return maker ? maker() : nullptr;
}

CDibPtr CAppContentServices::CreateDibFromMemory(const BYTE* data, DWORD length)
{
    // The pointer carries this deleter, so the picture is released by code compiled here.
    const auto release = [](CDib* dib) { delete dib; };
    try {
        // If the constructor throws, the language frees the memory itself, so the handler disposes
        // of the exception alone. A picture that decodes to nothing is deleted and also gives
        // null.
        auto* dib = new CDib(data, static_cast<UINT>(length));
        if (!dib->IsEmpty())
            return CDibPtr(dib, release);
        delete dib;
    } catch (CException* e) {
        e->Delete();
    }
    return CDibPtr(nullptr, release);
}

void CAppContentServices::ShowMessage(const CString& text, MessageStyle style)
{
    if (style == MessageStyle::ErrorStop)
        ::MessageBox(nullptr, text, "ERROR", MB_OK | MB_ICONSTOP | MB_SYSTEMMODAL);
    else
        AfxMessageBox(text, MB_OK);
}

CPalette* CAppToolkitServices::GetAppPalette()
{
    return m_app.GetAppPalette();
}

CPalette* CAppToolkitServices::GetSecondPalette()
{
    return m_app.GetSecondPalette();
}

CWnd* CAppToolkitServices::GetCurrentMainWindow()
{
    CBaseWindow* frame = m_app.GetBaseWindow();
    return frame ? frame->GetCurrentMainWindow() : nullptr;
}

CString CAppAnnotationServices::GetAppDir()
{
    // Unlike the content adapter's method of the same name, this answers with the user's file
    // folder.
    return m_app.GetUserFileDir();
}

void CAppAnnotationServices::ShowMessage(const CString& text, AnnotationIcon icon)
{
    // An icon other than stop or exclamation adds no flag, leaving a plain OK box.
    const UINT flags = icon == AnnotationIcon::stop          ? MB_ICONSTOP
                       : icon == AnnotationIcon::exclamation ? MB_ICONEXCLAMATION
                                                             : 0;
    AfxMessageBox(text, MB_OK | flags);
}

CStickyRecordSet* CAppAnnotationServices::GetStickyRecordSet()
{
    return m_app.GetStickyRecordSet();
}
