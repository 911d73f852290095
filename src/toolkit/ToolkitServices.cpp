/*
 * Keeps one process-wide pointer to the registered services and hands out a built-in default
 * object while that pointer is null.
 */
#include "toolkit/ToolkitServices.h"

#include <cstdio>

namespace {

// A static inside a function is set before its first use, even by other files' static
// initialisers.
CToolkitServices*& Registered()
{
    static CToolkitServices* services = nullptr;
    return services;
}

} // namespace

CToolkitServices::~CToolkitServices() = default;

CPalette* CToolkitServices::GetAppPalette()
{
    return nullptr;
}

CPalette* CToolkitServices::GetSecondPalette()
{
    return nullptr;
}

CWnd* CToolkitServices::GetCurrentMainWindow()
{
    return nullptr;
}

void CToolkitServices::LogProblem(const CString& text)
{
    std::fprintf(stderr, "%s\n", text.GetString());
}

CToolkitServices& ToolkitServices()
{
    static CToolkitServices defaults;
    return Registered() ? *Registered() : defaults;
}

void RegisterToolkitServices(CToolkitServices* services)
{
    Registered() = services;
}
