#pragma once
// For the note and mark file targets: the program folder in the scratch
// folder (the profile names no other note folder), message boxes dropped,
// and a fresh start for every input: the file the input gives, nothing set
// aside from the input before.

#include "FuzzSupport.h"

#include "annotationrules/AnnotationServices.h"
#include "platform/core/Profile.h"

namespace fuzz {

class QuietAnnotationServices : public CAnnotationServices {
public:
    CString GetAppDir() override { return CString((ScratchFolder::Get().Root() + "/").c_str()); }
    void ShowMessage(const CString&, AnnotationIcon) override {}
};

// Writes the file (`name` in the program folder) for one input.
inline void PrepareAnnotationFile(const char* name, std::string_view bytes)
{
    static QuietAnnotationServices services;
    static bool ready = false;
    const ScratchFolder& folder = ScratchFolder::Get();
    if (!ready) {
        ready = true;
        RegisterAnnotationServices(&services);
        AfxGetAppProfile().SetPath(folder.Path("vt.ini").c_str());
    }
    folder.Clear();
    folder.Write(name, bytes);
}

} // namespace fuzz
