#pragma once
// CTrueIp: the internet service of the program. The line is the system's
// own network: there is no dialler. The program is "connected" while the
// system has a usable network (or the service's host is on this machine)
// and the user has not disconnected it; Disconnect takes the program
// offline without touching the system's network, and Connect brings it back
// while the line is up. The program's connection ends with the program.
// Requests are real HTTP and HTTPS transfers on the GUI thread's
// event loop: each writes its file under a temporary name beside the
// destination and renames it into place only after a complete 2xx answer;
// redirects are followed only to the same host; a transfer that stalls for
// the timeout ends with a remote error. The identity of the authorisation
// record goes only to the authorised host. Every call answers a code of
// NetCodes.h. The object owns its running transfers and abandons them,
// without further notices, when it is deleted.

#include "platform/core/CString.h"
#include "platform/net/CAuthorizationInfo.h"
#include "platform/net/CRequestUrl.h"

#include <memory>

class CTrueIp {
public:
    CTrueIp();
    virtual ~CTrueIp();
    CTrueIp(const CTrueIp&) = delete;
    CTrueIp& operator=(const CTrueIp&) = delete;

    // Keeps a copy for every later request; kOk.
    static long SetAuthorizationInfo(const CAuthorizationInfo& info);
    // The name sent as the provider in the identify request; never empty.
    static CString GetDialerDll();

    long Initialize();
    // Starts the desktop's network settings program when there is one
    // (kConfigurationChanged); kNotSupported when there is none.
    long Configure();
    // kOk while the line is up (the program is online again); kNotConnected
    // otherwise (no dialler).
    long Connect();
    // Takes the program offline until the next Connect: kOk.
    long Disconnect();
    // kConnected or kNotConnected.
    long IsConnected();
    // Whether a connection is a dialled line of its own, which lives on after
    // the program and must be ended before the provider is configured anew.
    // Never, here: the program only goes online and offline over the
    // system's network.
    static bool DialsItsOwnLine();
    // kOk when the request started; kBadUrl for an address that is not
    // well-formed http or https; kBadDestination for an empty destination.
    long RequestUrl(CRequestUrl* request);
    // Stops a running request: no further notices, the partial file is
    // removed. Nothing for a request that is not running.
    void CancelRequest(CRequestUrl* request);
    // kOk when the browser took the address; kBadUrl when it is not a
    // well-formed http or https address; kProviderProblem when no browser
    // started.
    long LaunchBrowser(const CString& address);

    // How long a transfer may go without receiving anything (milliseconds).
    void SetTransferTimeout(int milliseconds);
    int RunningRequestCount() const;

    // The text to show when Configure finds no settings program.
    static CString NetworkSettingsHint();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
