/*
 * Keeps two tables filled at run time, dialog templates by id and control makers by class name,
 * which the register calls write and the find and make calls read.
 */
#include "platform/ui/DialogTemplate.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowClass.h"

#include <map>

namespace {

struct NoCase {
    bool operator()(const CString& a, const CString& b) const { return a.CompareNoCase(b) < 0; }
};

std::map<UINT, DialogTemplate>& Templates()
{
    // Built on first use, so a registration made while another file's statics are being set up
    // finds the map ready.
    static std::map<UINT, DialogTemplate> templates;
    return templates;
}

std::map<CString, DialogControlFactory, NoCase>& Factories()
{
    static std::map<CString, DialogControlFactory, NoCase> factories;
    return factories;
}

} // namespace

void RegisterDialogTemplate(UINT id, DialogTemplate dialogTemplate)
{
    Templates()[id] = std::move(dialogTemplate);
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    // The pointer handed out stays valid when other ids are added, but registering this id again
    // changes what it points to.
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : &it->second;
}

void RegisterDialogControl(LPCTSTR className, DialogControlFactory factory)
{
    if (className && factory)
        Factories()[className] = std::move(factory);
}

std::unique_ptr<CWnd> MakeDialogControl(LPCTSTR className)
{
    if (!className)
        return nullptr;
    if (auto it = Factories().find(className); it != Factories().end())
        return it->second();
    WindowClassInfo info;
    if (FindWindowClass(className, info))
        return std::make_unique<CWnd>();
    return nullptr;
}
