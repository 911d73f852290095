/*
 * Manages the program's online session: it owns the network library, the request queue and the
 * queue timer, and keeps one connection state that windows can listen to. The constructor
 * publishes the object through Instance, and Initialize must then succeed before the library is
 * there, which IsActive reports. ComputeState derives the state from the library's answer and the
 * queue, and SetState posts changes to the listeners. Connecting, disconnecting, configuring and
 * opening the browser refresh that state before they act, and report failures in message boxes.
 */
#include "online/ccloud.h"

#include "content/WindowProtocol.h"
#include "onlinerules/CloudIdentity.h"
#include "onlinerules/CloudProfile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Profile.h"
#include "platform/net/CTrueIp.h"
#include "platform/net/NetCodes.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Timers.h"

#include <algorithm>
#include <new>

namespace {

using namespace cloudprofile;

constexpr UINT kQueueInterval = 2000;
// The states start at 1 because 0 in m_state means that none has been worked out yet; IsConnected
// and AddListener do so when they find it.
constexpr int kOffline = 1;
constexpr int kOnline = 2;
constexpr int kBusy = 3;
constexpr int kUnavailable = 2;
constexpr int kAvailable = 1;

CCloud* g_instance = nullptr;

const char* const kProviderDisconnectText =
    "The Internet Service Provider that you are configured for cannot be disconnected by the Veltrane "
    "Encyclopedia.  To disconnect you must use software provided by your Internet Service Provider.";
const char* const kProviderProblemText =
    "A problem has occured initializing your Internet service provider.  Online services will be disabled "
    "until Windows is restarted.";
const char* const kConnectNowText = "Would you like to connect to Veltrane Online now?";

// Thrown and caught within Initialize, so that its failing steps all reach the same clean-up at
// the end.
struct InitializeFailure {};

CString Profile(const char* key, const char* fallback)
{
    return AfxGetAppProfile().GetProfileString(kSection, key, fallback);
}

bool IsProviderProblem(long code)
{
    return code == netcode::kProviderProblem || code == 16483;
}

// The format must take %d and then %s, in that order; the cast to int makes the code match %d.
CString FailureText(const char* format, long code)
{
    CString text;
    text.Format(format, static_cast<int>(code), CCloud::StatusText(code).GetString());
    return text;
}

} // namespace

CCloud::CCloud(CloudEnvironment environment)
    : m_env(std::move(environment)),
      m_queue(static_cast<int>(AfxGetAppProfile().GetProfileInt(kSection, kConcurrent, 1)))
{
    // Instance answers from here on, before Initialize has run, so a non-null manager does not yet
    // mean that the library is there.
    g_instance = this;
}

CCloud::~CCloud()
{
    // Nothing may tick or report into a manager that is going.
    if (m_timer) {
        ::KillTimer(nullptr, m_timer);
        m_timer = 0;
    }
    if (m_stepSoon) {
        ::KillTimer(nullptr, m_stepSoon);
        m_stepSoon = 0;
    }
    // Running requests are cancelled in the library before the queue is cleared, because their
    // addresses are read from the queue.
    if (m_library)
        m_queue.ForEachRunning(
            [this](const CCloudRequest& request) { m_library->CancelRequest(request.GetRequestUrl()); });
    m_queue.Clear();
    if (m_library) {
        // Called for the flags it sets, m_connected and m_cannotDisconnect, on which the question
        // below depends; the returned state is not needed.
        ComputeState();
        // Only a dialled line outlives the program; the program's own
        // connection over the system's network ends with it unasked.
        if (CTrueIp::DialsItsOwnLine() && m_connected && !m_cannotDisconnect &&
            AfxMessageBox("You are currently connected online.  Do you want to disconnect now?", MB_YESNO) == IDYES) {
            const long code = m_library->Disconnect();
            if (code == netcode::kOk)
                SetState(kOffline);
            else if (code == netcode::kNotSupported)
                AfxMessageBox(kProviderDisconnectText);
        }
        m_library.reset();
    }
    // Cleared last, so that Instance still finds this object while the question is on screen and
    // the library shuts down.
    g_instance = nullptr;
}

CCloud* CCloud::Instance()
{
    return g_instance;
}

// Windows gives the same number for the same name throughout a session, so sender and receiver
// agree on it; the static keeps the registration to one call.
UINT CCloud::StateChangeMessage()
{
    static const UINT message = ::RegisterWindowMessage(kCloudStateChangeMessage);
    return message;
}

UINT CCloud::DownloadDoneMessage()
{
    static const UINT message = ::RegisterWindowMessage(kCloudDownloadDoneMessage);
    return message;
}

UINT CCloud::DownloadProgressMessage()
{
    static const UINT message = ::RegisterWindowMessage(kCloudDownloadProgressMessage);
    return message;
}

UINT CCloud::DownloadsDeletedMessage()
{
    static const UINT message = ::RegisterWindowMessage(kCloudDownloadsDeletedMessage);
    return message;
}

// Starts the timer, makes the library, hands it the authorization and initializes it, then returns
// kAvailable. A failing step throws, and the end of the method takes back the library and the
// timer together and returns kUnavailable.
int CCloud::Initialize()
{
    try {
        if (IsDisabled())
            throw InitializeFailure{};
        // The timer belongs to no window, so Windows chooses its number, which must be kept for
        // KillTimer. It ticks every 2000 milliseconds.
        m_timer = ::SetTimer(nullptr, 0, kQueueInterval, &CCloud::TimerProc);
        if (!m_timer) {
            AfxMessageBox("Unable to initialize online system: no system timers available.\n");
            throw InitializeFailure{};
        }
        const CString realm = Profile(kRealm, kDefaultRealm);
        const CString host = Profile(kHost, kDefaultHost);
        if (realm.IsEmpty() || host.IsEmpty()) {
            AfxMessageBox("Online configuration has been corrupted.  Online services will not be available.");
            throw InitializeFailure{};
        }
        try {
            m_library = std::make_unique<CTrueIp>();
        } catch (const std::bad_alloc&) {
            AfxMessageBox("Online initialization failure: insufficient memory.");
            throw InitializeFailure{};
        }
        const CString identity = InstallationIdentity();
        long code = CTrueIp::SetAuthorizationInfo(CAuthorizationInfo(identity, identity, realm, host));
        if (code != netcode::kOk) {
            AfxMessageBox(FailureText("Online initialization failure (%d): %s", code));
            throw InitializeFailure{};
        }
        code = m_library->Initialize();
        if (IsProviderProblem(code)) {
            AfxMessageBox(kProviderProblemText);
            throw InitializeFailure{};
        }
        // kNotConfigured does not count as a failure here: the library stays, and ConnectLine
        // offers the configuration once a connection is wanted.
        if (code != netcode::kOk && code != netcode::kNotConfigured) {
            AfxMessageBox(FailureText("Online initialization failure (%d): %s", code));
            throw InitializeFailure{};
        }
        return kAvailable;
    } catch (const InitializeFailure&) {
    } catch (CException* e) {
        e->Delete();
    }
    // Reached after a failure. With m_library empty, IsActive gives FALSE and Connect, Disconnect
    // and Configure return without doing anything.
    m_library.reset();
    if (m_timer) {
        ::KillTimer(nullptr, m_timer);
        m_timer = 0;
    }
    return kUnavailable;
}

BOOL CCloud::OnIdle(LONG)
{
    return FALSE;
}

BOOL CCloud::IsActive()
{
    return m_library != nullptr;
}

BOOL CCloud::IsConnected()
{
    if (m_state == 0)
        SetState(ComputeState());
    return m_state == kOnline || m_state == kBusy;
}

BOOL CCloud::IsBusy()
{
    return m_state == kBusy;
}

BOOL CCloud::CannotConnect()
{
    return m_cannotConnect;
}

BOOL CCloud::CannotDisconnect()
{
    return m_cannotDisconnect;
}

BOOL CCloud::IsDisabled()
{
    return AfxGetAppProfile().GetProfileInt(kSection, kDisable, 0) != 0;
}

// Sets four flags from one answer of the library, so they fit together. Code 16422 sets
// m_connected, m_cannotDisconnect and m_providerSoftware; 16423 sets m_cannotConnect and
// m_providerSoftware and gives kOffline. Without a library the flags keep their last values. The
// state is just returned: storing and announcing it is left to SetState.
int CCloud::ComputeState()
{
    if (!m_library)
        return kOffline;
    const long code = m_library->IsConnected();
    m_cannotDisconnect = code == netcode::kAlwaysConnected || code == 16422;
    m_cannotConnect = code == 16423;
    m_providerSoftware = code == 16422 || code == 16423;
    m_connected = code == 16422 || code == netcode::kConnected || code == netcode::kAlwaysConnected;
    if (!m_connected)
        return kOffline;
    // A connected line is busy while a request runs: two running requests give kBusy, none gives
    // kOnline.
    return m_queue.Running() <= 0 ? kOnline : kBusy;
}

void CCloud::SetState(int state)
{
    if (state == m_state)
        return;
    for (HWND window : m_listeners) {
        // The change is posted, not sent, so a listener on this thread handles it after m_state
        // has its new value. A window that is gone is passed over but stays in the list until
        // RemoveListener.
        if (::IsWindow(window))
            ::PostMessage(window, StateChangeMessage(), static_cast<WPARAM>(state), 0);
    }
    m_state = state;
}

void CCloud::RefreshState()
{
    SetState(ComputeState());
}

// Returns the present state, so a new listener can show it without waiting for a change. The state
// is worked out before the window joins the list, so that first result is not posted to it as
// well.
int CCloud::AddListener(CWnd* window)
{
    if (m_state == 0)
        SetState(ComputeState());
    if (window && window->GetSafeHwnd())
        m_listeners.push_back(window->GetSafeHwnd());
    return m_state;
}

void CCloud::RemoveListener(CWnd* window)
{
    if (!window)
        return;
    // Entries are found by handle, so this must be called while the window still exists;
    // afterwards GetSafeHwnd gives null and its entry would stay. A window added twice is removed
    // completely.
    const HWND handle = window->GetSafeHwnd();
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), handle), m_listeners.end());
}

CString CCloud::ProviderConnectText() const
{
    return "Your Internet Service Provider is not connected. To connect, exit Veltrane Encyclopedia and start your "
           "Internet Service Provider. Open the Veltrane Encyclopedia, and retry this operation.";
}

void CCloud::Connect()
{
    ConnectLine();
}

// Brings the line up, leading the user through configuration and initialization where the library
// asks for them. It makes no attempt when provider software runs the line or when the line is
// already up. Apart from a missing library, failures return IsConnected's answer, so the result
// tells the state of the line and not just the outcome of this attempt.
BOOL CCloud::ConnectLine()
{
    if (!m_library)
        return FALSE;
    RefreshState();
    if (m_providerSoftware) {
        AfxMessageBox(ProviderConnectText());
        return IsConnected();
    }
    if (m_connected)
        return IsConnected();
    long code = m_library->Connect();
    for (;;) {
        if (code == netcode::kOk) {
            SetState(kOnline);
            m_connected = TRUE;
            return TRUE;
        }
        if (code == netcode::kNotConfigured || code == netcode::kNotInitialized) {
            bool initialised = false;
            while (!initialised) {
                // Just kNotConfigured asks for the configuration; kNotInitialized goes straight to
                // Initialize. The code that Initialize leaves behind decides the same question on
                // the next round.
                if (code == netcode::kNotConfigured) {
                    if (AfxMessageBox("Your Internet Service Provider is not configured.  Do you want to configure it now?",
                                      MB_OKCANCEL) != IDOK)
                        return IsConnected();
                    if (m_library->Configure() == netcode::kConfigurationUnchanged) {
                        AfxMessageBox("Online system configuration cancelled.  Online services will not be available.");
                        return IsConnected();
                    }
                    m_identified = FALSE;
                }
                code = m_library->Initialize();
                if (IsProviderProblem(code)) {
                    AfxMessageBox(kProviderProblemText);
                    return IsConnected();
                }
                if (code == netcode::kOk) {
                    initialised = true;
                } else if (code != netcode::kNotConfigured &&
                           AfxMessageBox(FailureText("Online initialization failure (%d): %s", code), MB_RETRYCANCEL) !=
                               IDRETRY) {
                    return IsConnected();
                }
            }
            // The library is initialized now, so the connection is tried again and the new code
            // runs through the same tests from the top of the loop.
            code = m_library->Connect();
            continue;
        }
        if (code == netcode::kNotSupported) {
            AfxMessageBox(ProviderConnectText());
        } else if (code == 16389 || code == netcode::kNotConnected || code == 16429 || code == 16430 || code == 16431) {
            AfxMessageBox(FailureText("Online connection failure (%d): %s", code));
        } else {
            CString text;
            text.Format("A problem occurred connecting to you Internet service provider (ISP).  Please verify that your "
                        "ISP is connected and try your selection again. (Error code %d)",
                        static_cast<int>(code));
            AfxMessageBox(text);
        }
        return IsConnected();
    }
}

void CCloud::Disconnect()
{
    if (!m_library)
        return;
    RefreshState();
    if (m_providerSoftware) {
        AfxMessageBox(kProviderDisconnectText);
        return;
    }
    // A line that is down, or that cannot be dropped from here, needs no action and gets no
    // message.
    if (!m_connected || m_cannotDisconnect)
        return;
    const long code = m_library->Disconnect();
    if (code == netcode::kOk) {
        RefreshState();
    } else if (code == netcode::kNotSupported) {
        AfxMessageBox(kProviderDisconnectText);
    } else if (IsProviderProblem(code)) {
        CString text;
        text.Format("A problem occurred disconnecting from you Internet service provider (ISP).  Please verify that "
                    "your ISP is disconnected. (Error code %d)",
                    static_cast<int>(code));
        AfxMessageBox(text);
    } else {
        AfxMessageBox(FailureText("Unable to disconnect (%d): %s", code));
    }
}

void CCloud::Configure()
{
    if (!m_library)
        return;
    RefreshState();
    if (CTrueIp::DialsItsOwnLine() && m_connected && !m_cannotDisconnect) {
        AfxMessageBox("You must disconnect before changing the online configuration.");
        return;
    }
    // A round configures and then initializes, and Retry repeats both. A library that is still not
    // configured also ends the loop without a message.
    for (;;) {
        const long configured = m_library->Configure();
        if (configured == netcode::kConfigurationChanged)
            m_identified = FALSE;
        else if (configured == netcode::kNotSupported)
            AfxMessageBox(CTrueIp::NetworkSettingsHint());
        const long code = m_library->Initialize();
        if (IsProviderProblem(code)) {
            AfxMessageBox(kProviderProblemText);
            break;
        }
        if (code == netcode::kOk || code == netcode::kNotConfigured)
            break;
        if (AfxMessageBox(FailureText("Online initialization failure (%d): %s", code), MB_RETRYCANCEL) != IDRETRY)
            break;
    }
    // New settings can change what the library reports, so the state and flags are worked out
    // again and the listeners hear of a change.
    RefreshState();
}

// Makes sure of a connection before an online action and returns TRUE when there is one. Declining
// the offer and failing to connect both end in FALSE unless the line is up afterwards.
BOOL CCloud::OfferConnection()
{
    RefreshState();
    if (m_providerSoftware && m_cannotConnect) {
        AfxMessageBox(ProviderConnectText());
        return FALSE;
    }
    if (!m_connected) {
        if (AfxMessageBox(kConnectNowText, MB_OKCANCEL) == IDOK)
            ConnectLine();
        if (!IsConnected())
            return FALSE;
    }
    return TRUE;
}

BOOL CCloud::LaunchBrowser(const CString& address)
{
    // Tested first, so that nobody is offered a connection that could not be made without the
    // library.
    if (!m_library) {
        AfxMessageBox("The online system is not active.  Web browser cannot be launched.");
        return FALSE;
    }
    if (!OfferConnection())
        return FALSE;
    const long code = m_library->LaunchBrowser(address);
    if (code == netcode::kOk)
        return TRUE;
    if (IsProviderProblem(code)) {
        AfxMessageBox("Unable to launch your web browser.  If your web browser is running, close it and try your "
                      "selection again.  If no web browser is running, there may be low resources available.  Close "
                      "other applications and try your selection again.");
    } else if (code == netcode::kNotSupported) {
        AfxMessageBox("Veltrane does not support launching of your web browser for this version of your selected "
                      "Internet service provider.");
    } else {
        AfxMessageBox(FailureText("Unable to launch web browser (%d): %s", code));
    }
    return FALSE;
}

BOOL CCloud::OpenPartnerLibrary()
{
    const CString address = Profile(kPartnerLibrary, kDefaultPartnerLibrary);
    if (address.IsEmpty()) {
        AfxMessageBox("Vovireza Razavud URL not specified.");
        return FALSE;
    }
    return LaunchBrowser(address);
}

CString CCloud::DownloadDir() const
{
    // A callback of the environment may be unset. The answer is then an empty string here and null
    // from Frame and StatusLine, so callers must test for it, as CCloudDlg does before it follows
    // the status line.
    return m_env.downloadDir ? m_env.downloadDir() : CString();
}

CWnd* CCloud::Frame() const
{
    return m_env.frame ? m_env.frame() : nullptr;
}

CWnd* CCloud::StatusLine() const
{
    return m_env.statusLine ? m_env.statusLine() : nullptr;
}
