/*
 * Judges from the machine's own network interfaces, without contacting the host, whether the line
 * counts as up, and looks for a desktop program that changes network settings.
 */
#include "platform/net/LineState.h"

#include "platform/core/QtText.h"
#include "platform/system/ProgramSearch.h"

#include <QHostAddress>
#include <QNetworkInterface>

bool IsLoopbackHost(const CString& host)
{
    QString name = ToQString(host).trimmed();
    // An IPv6 host may come in the brackets a URL needs, which are not part of the address:
    // "[::1]" has 5 characters, and the 3 kept are "::1".
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    if (name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(name);
    return !address.isNull() && address.isLoopback();
}

bool LineIsUp(const CString& host)
{
    const bool loopbackHost = IsLoopbackHost(host);
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& face : interfaces) {
        const auto flags = face.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning))
            continue;
        // Loopback counts only for a loopback host; for another host the search goes on, so a
        // machine with loopback alone is offline.
        if (flags & QNetworkInterface::IsLoopBack) {
            if (loopbackHost)
                return true;
            continue;
        }
        if (!face.addressEntries().isEmpty())
            return true;
    }
    return false;
}

std::vector<CString> NetworkSettingsCommand()
{
    struct Candidate {
        const char* program;
        std::vector<const char*> arguments;
    };
    // Window programs only: a terminal program started without a terminal
    // would show nothing.
    const Candidate candidates[] = {
        {"gnome-control-center", {"network"}},
        {"nm-connection-editor", {}},
        {"systemsettings", {"kcm_networkmanagement"}},
    };
    const std::string searchPath = programsearch::CurrentSearchPath();
    // Table order is the preference: the first program found wins. The result holds its path
    // first, then its arguments, so nm-connection-editor yields a single element.
    for (const Candidate& candidate : candidates) {
        const std::string path = programsearch::Find(candidate.program, searchPath);
        if (path.empty())
            continue;
        std::vector<CString> command{CString(path)};
        for (const char* argument : candidate.arguments)
            command.emplace_back(argument);
        return command;
    }
    return {};
}
