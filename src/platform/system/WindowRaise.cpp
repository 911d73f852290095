/*
 * Brings a process's window forward by talking to the X server over Qt's own connection.
 * RaiseTopWindowOfProcess looks up three atoms, reads the window list from the root window,
 * compares the process id each window states and sends an activation message for the first match.
 * Builds without XCB support get a version that just answers false.
 */
#include "platform/system/WindowRaise.h"

#include <QGuiApplication>

#if defined(VT_HAVE_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

// XCB hands out replies allocated with malloc, so they must be released with free and not with
// delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name)
{
    // The 1 asks for existing atoms only: a name that nothing on this X server has registered
    // gives XCB_ATOM_NONE instead of being created.
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The 32-bit values of a window property, at most `limit` of them.
std::vector<uint32_t> ReadCardinals(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                    xcb_atom_t type, uint32_t limit)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, limit), nullptr));
    // A window without the property answers with format 0, so it yields an empty list just as a
    // failed request does.
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The length comes in bytes: 12 bytes make 3 values.
    const int length = xcb_get_property_value_length(reply.get()) / 4;
    return std::vector<uint32_t>(values, values + std::max(length, 0));
}

} // namespace

bool RaiseTopWindowOfProcess(ProcessId process)
{
    // Null when Qt runs on another platform than X11, such as Wayland.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || process <= 0)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    const xcb_atom_t stacking = InternAtom(connection, "_NET_CLIENT_LIST_STACKING");
    const xcb_atom_t pidAtom = InternAtom(connection, "_NET_WM_PID");
    const xcb_atom_t activeAtom = InternAtom(connection, "_NET_ACTIVE_WINDOW");
    if (stacking == XCB_ATOM_NONE || pidAtom == XCB_ATOM_NONE || activeAtom == XCB_ATOM_NONE)
        return false;

    // The stacking list runs from the bottom up; the first match from its end is the top-most window.
    const std::vector<uint32_t> windows = ReadCardinals(connection, screen->root, stacking, XCB_ATOM_WINDOW, 4096);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const std::vector<uint32_t> pid = ReadCardinals(connection, *it, pidAtom, XCB_ATOM_CARDINAL, 1);
        if (pid.empty() || static_cast<ProcessId>(pid.front()) != process)
            continue;
        // Activation by a pager (source 2) is honoured by window managers that
        // refuse focus requests from ordinary programs, and restores minimised windows.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = *it;
        event.type = activeAtom;
        event.data.data32[0] = 2;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        // XCB buffers requests, so without the flush the message could wait here unsent. True
        // means it was sent, not that the window manager acted on it.
        xcb_flush(connection);
        return true;
    }
    return false;
}

#else

bool RaiseTopWindowOfProcess(ProcessId)
{
    return false;
}

#endif
