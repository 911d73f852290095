// The desktop's own actions behind SystemHooks: Qt's desktop services for the
// browser, detached processes started by absolute path (never a shell) for the
// editor and the eject request.

#include "platform/system/SystemHooks.h"

#include "platform/core/QtPath.h"
#include "platform/core/QtText.h"
#include "platform/system/ProgramSearch.h"
#include "platform/system/WindowRaise.h"

#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace {

bool OpenInBrowser(const CString& address)
{
    // The desktop services need the GUI application to reach the desktop.
    if (!qGuiApp)
        return false;
    const QUrl url(ToQString(address), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

ProcessId StartDetached(const CString& program, const std::vector<CString>& arguments)
{
    if (program.IsEmpty() || program[0] != '/')
        return 0;
    QStringList list;
    for (const CString& argument : arguments)
        list.append(ToQPath(argument));
    qint64 pid = 0;
    if (!QProcess::startDetached(ToQPath(program), list, QDir::homePath(), &pid))
        return 0;
    return pid;
}

bool EjectMedium(const CString& device, const CString& root)
{
    const std::string searchPath = programsearch::CurrentSearchPath();
    const std::string eject = programsearch::Find("eject", searchPath);
    if (!eject.empty())
        return StartDetached(CString(eject), {device}) != 0;
    const std::string gio = programsearch::Find("gio", searchPath);
    if (!gio.empty() && !root.IsEmpty())
        return StartDetached(CString(gio), {"mount", "--eject", root}) != 0;
    return false;
}

} // namespace

SystemHooks DesktopSystemHooks()
{
    SystemHooks hooks;
    hooks.openBrowser = OpenInBrowser;
    hooks.startEditor = StartDetached;
    hooks.raiseEditor = RaiseTopWindowOfProcess;
    hooks.ejectMedium = EjectMedium;
    return hooks;
}
