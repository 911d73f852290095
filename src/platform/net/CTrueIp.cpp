/*
 * Runs file requests over the system's network and answers calls with status codes. Impl holds one
 * network manager and two lists: a transfer sits in running from a successful Start until it ends
 * or is cancelled, then waits in ended until the next RequestUrl or the destructor frees it. The
 * authorisation record is a single static shared by all service objects; it supplies the host for
 * the line check and the identity for new transfers.
 */
#include "platform/net/CTrueIp.h"

#include "platform/net/LineState.h"
#include "platform/net/NetCodes.h"
#include "platform/net/UrlTransfer.h"
#include "platform/system/SystemHooks.h"
#include "platform/system/WebAddress.h"

#include <QNetworkAccessManager>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kDefaultTimeoutMs = 30000;

// Empty until SetAuthorizationInfo has run; the line check then uses an empty host, for which the
// loopback interface does not count.
std::optional<CAuthorizationInfo>& Authorization()
{
    static std::optional<CAuthorizationInfo> info;
    return info;
}

bool LineIsUpForService()
{
    const auto& info = Authorization();
    return LineIsUp(info ? info->GetHost() : CString());
}

} // namespace

struct CTrueIp::Impl {
    // Transfers go before the manager that owns their replies.
    QNetworkAccessManager manager;
    std::vector<std::unique_ptr<UrlTransfer>> running;
    std::vector<std::unique_ptr<UrlTransfer>> ended;
    int timeoutMs = kDefaultTimeoutMs;
    // Disconnect was chosen and no Connect since.
    bool offline = false;

    ~Impl()
    {
        running.clear();
        ended.clear();
    }

    // Moves the transfer instead of deleting it, because the call can come from inside the
    // transfer's own End, which still has to run the status callback.
    void Retire(UrlTransfer& transfer)
    {
        auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) { return t.get() == &transfer; });
        if (it == running.end())
            return;
        ended.push_back(std::move(*it));
        running.erase(it);
    }
};

CTrueIp::CTrueIp() : m_impl(std::make_unique<Impl>()) {}

CTrueIp::~CTrueIp() = default;

long CTrueIp::SetAuthorizationInfo(const CAuthorizationInfo& info)
{
    Authorization() = info;
    return netcode::kOk;
}

CString CTrueIp::GetDialerDll()
{
    return "system-network";
}

long CTrueIp::Initialize()
{
    return netcode::kOk;
}

long CTrueIp::Configure()
{
    const std::vector<CString> command = NetworkSettingsCommand();
    if (command.empty())
        return netcode::kNotSupported;
    const auto& start = CurrentSystemHooks().startEditor;
    const std::vector<CString> arguments(command.begin() + 1, command.end());
    // The first element is the program and the rest are its arguments; a start result of 0 counts
    // as not started.
    if (!start || start(command.front(), arguments) == 0)
        return netcode::kNotSupported;
    return netcode::kConfigurationChanged;
}

long CTrueIp::Connect()
{
    if (!LineIsUpForService())
        return netcode::kNotConnected;
    m_impl->offline = false;
    return netcode::kOk;
}

long CTrueIp::Disconnect()
{
    m_impl->offline = true;
    return netcode::kOk;
}

long CTrueIp::IsConnected()
{
    return !m_impl->offline && LineIsUpForService() ? netcode::kConnected : netcode::kNotConnected;
}

bool CTrueIp::DialsItsOwnLine()
{
    return false;
}

long CTrueIp::RequestUrl(CRequestUrl* request)
{
    if (!request)
        return netcode::kBadUrl;
    m_impl->ended.clear();
    auto transfer = std::make_unique<UrlTransfer>(*request, [impl = m_impl.get()](UrlTransfer& t) { impl->Retire(t); });
    const auto& info = Authorization();
    const long code = transfer->Start(m_impl->manager, info ? &*info : nullptr, m_impl->timeoutMs);
    // A transfer that did not start is never listed: it is destroyed on return, and the code is
    // the caller's only notice.
    if (code == netcode::kOk)
        m_impl->running.push_back(std::move(transfer));
    return code;
}

void CTrueIp::CancelRequest(CRequestUrl* request)
{
    auto& running = m_impl->running;
    auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) { return &t->Request() == request; });
    if (it == running.end())
        return;
    UrlTransfer& transfer = **it;
    // Retiring moves only the owning pointer, so the reference stays valid for Cancel, even when a
    // status callback of this very transfer asks for it.
    m_impl->Retire(transfer);
    transfer.Cancel();
}

long CTrueIp::LaunchBrowser(const CString& address)
{
    switch (OpenWebAddress(address)) {
    case WebOpenResult::Opened: return netcode::kOk;
    case WebOpenResult::Refused: return netcode::kBadUrl;
    case WebOpenResult::Failed: break;
    }
    return netcode::kProviderProblem;
}

void CTrueIp::SetTransferTimeout(int milliseconds)
{
    // At least 1, since Qt takes 0 as no timeout; transfers already started keep the value they
    // were given.
    m_impl->timeoutMs = std::max(1, milliseconds);
}

int CTrueIp::RunningRequestCount() const
{
    return static_cast<int>(m_impl->running.size());
}

CString CTrueIp::NetworkSettingsHint()
{
    return "No network settings program was found.  Set up the network connection in your desktop's "
           "settings, then try again.";
}
