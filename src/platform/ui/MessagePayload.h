#pragma once
// Objects handed over in window messages. The sender gives up a
// std::unique_ptr (PostOwnedMessage<T>, SendOwnedMessage<T>, naming the
// type the receiver takes, so that a derived object goes as its base); the
// message carries the object's address as its lParam; the receiver takes
// it back as a std::unique_ptr of the same type (TakeMessagePayload<T>).
// Messages that carry objects this way say so where their numbers are
// defined (content/WindowProtocol.h, StickyMessages.h). Until a receiver
// takes it the object stays the platform's, which frees it when the post
// fails, when the target window is gone by the time the message is
// dispatched, when the queue is discarded, and when the receiver leaves it
// (a window that does not handle the message). A receiver asked with
// another type, or with an lParam no payload carries, gets null.

#include "platform/ui/WinTypes.h"

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

class CWnd;

// One object in flight, owned, with its type.
class MessagePayload {
public:
    MessagePayload() = default;
    template <class T>
    explicit MessagePayload(std::unique_ptr<T> object)
        : m_object(object.release()), m_type(&typeid(T)), m_destroy(&Destroy<T>)
    {
    }
    ~MessagePayload() { Reset(); }
    MessagePayload(MessagePayload&& other) noexcept { *this = std::move(other); }
    MessagePayload& operator=(MessagePayload&& other) noexcept;
    MessagePayload(const MessagePayload&) = delete;
    MessagePayload& operator=(const MessagePayload&) = delete;

    bool IsEmpty() const { return m_object == nullptr; }
    // The value the message carries as its lParam (0 when empty).
    LPARAM Param() const { return reinterpret_cast<LPARAM>(m_object); }
    bool Holds(const std::type_info& type) const { return m_object && *m_type == type; }
    // Gives the object up to the caller, who must free it as its own type.
    void* Release();

private:
    template <class T>
    static void Destroy(void* object)
    {
        std::default_delete<T>()(static_cast<typename std::unique_ptr<T>::pointer>(object));
    }
    void Reset();

    void* m_object = nullptr;
    const std::type_info* m_type = nullptr;
    void (*m_destroy)(void*) = nullptr;
};

// Queues the message with the payload as its lParam; FALSE (the payload
// freed) for a handle that is no window.
BOOL PostMessagePayload(HWND window, UINT message, WPARAM wParam, MessagePayload payload);
// Sends the message with the payload as its lParam; whatever the receiver
// does not take is freed when the send returns.
LRESULT SendMessagePayload(HWND window, UINT message, WPARAM wParam, MessagePayload payload);
// The payload of a message being dispatched or sent whose lParam is
// `lParam` and whose type is `type`; null when there is none.
MessagePayload* FindMessagePayload(LPARAM lParam, const std::type_info& type);

HWND SafeHandleOf(const CWnd* window);

template <class T>
BOOL PostOwnedMessage(HWND window, UINT message, WPARAM wParam, std::type_identity_t<std::unique_ptr<T>> payload)
{
    return PostMessagePayload(window, message, wParam, MessagePayload(std::move(payload)));
}

template <class T>
BOOL PostOwnedMessage(const CWnd* window, UINT message, WPARAM wParam, std::type_identity_t<std::unique_ptr<T>> payload)
{
    const HWND handle = SafeHandleOf(window);
    return handle ? PostOwnedMessage<T>(handle, message, wParam, std::move(payload)) : FALSE;
}

template <class T>
LRESULT SendOwnedMessage(HWND window, UINT message, WPARAM wParam, std::type_identity_t<std::unique_ptr<T>> payload)
{
    return SendMessagePayload(window, message, wParam, MessagePayload(std::move(payload)));
}

template <class T>
LRESULT SendOwnedMessage(const CWnd* window, UINT message, WPARAM wParam,
                         std::type_identity_t<std::unique_ptr<T>> payload)
{
    const HWND handle = SafeHandleOf(window);
    return handle ? SendOwnedMessage<T>(handle, message, wParam, std::move(payload)) : 0;
}

// Takes the payload of the message being handled: the object posted or
// sent with `lParam`, if it is a T; null otherwise.
template <class T>
std::unique_ptr<T> TakeMessagePayload(LPARAM lParam)
{
    using Pointer = typename std::unique_ptr<T>::pointer;
    MessagePayload* payload = FindMessagePayload(lParam, typeid(T));
    return std::unique_ptr<T>(payload ? static_cast<Pointer>(payload->Release()) : nullptr);
}

// Platform code only: keeps a payload findable while its message is
// dispatched or sent (scopes nest with the messages); the payload is freed
// with the scope unless it was taken.
class MessagePayloadScope {
public:
    explicit MessagePayloadScope(MessagePayload payload);
    ~MessagePayloadScope();
    MessagePayloadScope(const MessagePayloadScope&) = delete;
    MessagePayloadScope& operator=(const MessagePayloadScope&) = delete;

private:
    MessagePayload m_payload;
};
