/*
 * Gives the annotation stores one way to reach the application, and finds the folder of the user's
 * files through it. A registered object answers if there is one, else a default; this is decided
 * at each call, so a registration counts from the next one. The folder lookup asks that object
 * first, then lets a preference override it.
 */
#include "annotationrules/AnnotationServices.h"

#include "platform/core/Profile.h"

#include <cstdio>

namespace {

constexpr const char* kPreferencesSection = "Veltrane Multimedia Encyclopedia 1997";
constexpr const char* kFolderKey = "SNL";

CAnnotationServices*& Registered()
{
    static CAnnotationServices* services = nullptr;
    return services;
}

} // namespace

CAnnotationServices::~CAnnotationServices() = default;

CString CAnnotationServices::GetAppDir()
{
    return {};
}

void CAnnotationServices::ShowMessage(const CString& text, AnnotationIcon)
{
    std::fprintf(stderr, "%s\n", text.GetString());
}

CStickyRecordSet* CAnnotationServices::GetStickyRecordSet()
{
    return nullptr;
}

CAnnotationServices& AnnotationServices()
{
    static CAnnotationServices defaults;
    return Registered() ? *Registered() : defaults;
}

void RegisterAnnotationServices(CAnnotationServices* services)
{
    Registered() = services;
}

CString GetAnnotationFolder()
{
    const CString appDir = AnnotationServices().GetAppDir();
    const CString folder = AfxGetAppProfile().GetProfileString(kPreferencesSection, kFolderKey, appDir);
    // A key that is present but empty does not bring in the default passed above, so emptiness is
    // tested here.
    return folder.IsEmpty() ? appDir : folder;
}

CString JoinAnnotationPath(const CString& folder, const char* fileName)
{
    const char last = folder.GetAt(folder.GetLength() - 1);
    if (folder.IsEmpty() || last == '\\' || last == '/')
        return folder + fileName;
    return folder + '\\' + fileName;
}
