#pragma once
// For the targets over toolkit readers (list data, pictures and the readers
// built on them): toolkit services that drop the problems a reader logs (an
// index rebuilt from a damaged one, a picture that does not decode), so
// that a run stays quiet.

#include "toolkit/ToolkitServices.h"

namespace fuzz {

class QuietToolkitServices : public CToolkitServices {
public:
    void LogProblem(const CString&) override {}
};

// Registers the quiet services for the process (again on every call, so a
// target may call it for each input).
inline void UseQuietToolkitServices()
{
    static QuietToolkitServices services;
    RegisterToolkitServices(&services);
}

} // namespace fuzz
