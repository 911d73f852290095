/*
 * Keeps an object that travels in a window message owned at each step. Posting moves the payload
 * into the pump's queue, sending puts it in a MessagePayloadScope for the length of the call. The
 * scope lists it in PayloadsInFlight, where FindMessagePayload looks it up by address and type;
 * what nobody released is destroyed with the scope.
 */
#include "platform/ui/MessagePayload.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/MessagePump.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowManager.h"

#include <algorithm>
#include <vector>

namespace {

// The payloads of the messages being handled, innermost last.
std::vector<MessagePayload*>& PayloadsInFlight()
{
    static std::vector<MessagePayload*> payloads;
    return payloads;
}

} // namespace

MessagePayload& MessagePayload::operator=(MessagePayload&& other) noexcept
{
    if (this != &other) {
        Reset();
        m_object = std::exchange(other.m_object, nullptr);
        m_type = std::exchange(other.m_type, nullptr);
        m_destroy = std::exchange(other.m_destroy, nullptr);
    }
    return *this;
}

void* MessagePayload::Release()
{
    m_type = nullptr;
    m_destroy = nullptr;
    return std::exchange(m_object, nullptr);
}

void MessagePayload::Reset()
{
    // The pointer is cleared before the object is destroyed, so a nested Reset finds nothing to
    // free twice.
    if (void* object = std::exchange(m_object, nullptr))
        m_destroy(object);
    m_type = nullptr;
    m_destroy = nullptr;
}

MessagePayloadScope::MessagePayloadScope(MessagePayload payload) : m_payload(std::move(payload))
{
    if (!m_payload.IsEmpty())
        PayloadsInFlight().push_back(&m_payload);
}

MessagePayloadScope::~MessagePayloadScope()
{
    auto& payloads = PayloadsInFlight();
    payloads.erase(std::remove(payloads.begin(), payloads.end(), &m_payload), payloads.end());
}

MessagePayload* FindMessagePayload(LPARAM lParam, const std::type_info& type)
{
    if (lParam == 0)
        return nullptr;
    auto& payloads = PayloadsInFlight();
    // The innermost message wins. A payload already taken has Param 0, so a second take finds
    // nothing.
    for (auto it = payloads.rbegin(); it != payloads.rend(); ++it)
        if ((*it)->Param() == lParam && (*it)->Holds(type))
            return *it;
    return nullptr;
}

BOOL PostMessagePayload(HWND window, UINT message, WPARAM wParam, MessagePayload payload)
{
    // A null window is let through. On FALSE the by-value payload frees its object on return.
    if (window && !WindowManager::Lookup(window))
        return FALSE;
    // Read first, since the move below empties the payload.
    const LPARAM lParam = payload.Param();
    MessagePump::Instance().Post(MSG{window, message, wParam, lParam, 0, {}}, std::move(payload));
    return TRUE;
}

LRESULT SendMessagePayload(HWND window, UINT message, WPARAM wParam, MessagePayload payload)
{
    const LPARAM lParam = payload.Param();
    MessagePayloadScope scope(std::move(payload));
    return SendMessage(window, message, wParam, lParam);
}

HWND SafeHandleOf(const CWnd* window)
{
    return window ? window->GetSafeHwnd() : nullptr;
}
