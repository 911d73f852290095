#pragma once
// Content services for the fuzz targets: disc 1 and 2 and the download
// folder inside the scratch folder, no online system, no picture decoder,
// and messages dropped. Made once and registered for the whole process; a
// link manager over a small fixed link table is there for the readers
// that locate items.

#include "FuzzSupport.h"

#include "content/ContentServices.h"
#include "content/clinkmgr.h"
#include "platform/core/Exceptions.h"

#include <functional>

namespace fuzz {

class QuietContentServices : public CContentServices {
public:
    void ShowMessage(const CString&, MessageStyle) override {}
};

// The services, registered on first use, with the link manager open over
// `linkTable` (given on the first call only).
inline QuietContentServices& ContentFixture(const char* linkTable = "20|1|0|0|1|0|1\r\n123|4|0|0|1|0|1\r\n")
{
    static QuietContentServices services;
    static CLinkManager links;
    static bool ready = false;
    if (!ready) {
        ready = true;
        const ScratchFolder& folder = ScratchFolder::Get();
        folder.Write("disc1/ROM_LINK.DAT", linkTable);
        folder.Write("disc2/.keep", "");
        folder.Write("download/.keep", "");
        services.SetCDPath(1, CString(folder.Path("disc1").c_str()));
        services.SetCDPath(2, CString(folder.Path("disc2").c_str()));
        services.SetDownloadDir(CString(folder.Path("download").c_str()));
        services.SetAppDir(CString(folder.Path("program").c_str()));
        RegisterContentServices(&services);
        services.SetLinkManager(&links);
        links.Open();
    }
    return services;
}

// Runs the action; a framework exception it throws is a refusal, deleted
// here. TRUE when none was thrown.
inline bool WithoutThrow(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (CException* error) {
        error->Delete();
        return false;
    }
}

} // namespace fuzz
