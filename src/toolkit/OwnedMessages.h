#pragma once
// Posting, sending and taking the object a private message hands over, by
// the message's name: PostOwnedMessage<VTM_SHOWITEM>(frame, IDW_ARTICLE,
// std::move(reference)), or by its name and the window it is for when that
// window takes an object of its own: PostOwnedMessage<VTM_SHOWITEM,
// IDW_TABLE>. The payload's type is the one the message declares
// (OwnedPayloadOf, content/WindowProtocol.h), so that an object of another
// type, or a message that hands nothing over, does not compile; a derived
// object goes as that type, which is what the receiver takes.

#include "content/WindowProtocol.h"
#include "platform/ui/MessagePayload.h"

#include <memory>
#include <utility>

template <UINT Message, int Window = kAnyWindow>
using OwnedPayload = std::unique_ptr<typename OwnedPayloadOf<Message, Window>::Type>;

template <UINT Message, int Window = kAnyWindow>
BOOL PostOwnedMessage(const CWnd* window, WPARAM wParam, OwnedPayload<Message, Window> payload)
{
    using Type = typename OwnedPayloadOf<Message, Window>::Type;
    return PostOwnedMessage<Type>(window, Message, wParam, std::move(payload));
}

template <UINT Message, int Window = kAnyWindow>
LRESULT SendOwnedMessage(const CWnd* window, WPARAM wParam, OwnedPayload<Message, Window> payload)
{
    using Type = typename OwnedPayloadOf<Message, Window>::Type;
    return SendOwnedMessage<Type>(window, Message, wParam, std::move(payload));
}

// The object of the message `Message` being handled (by the window
// `Window`, when that window takes an object of its own); null when it
// carries none.
template <UINT Message, int Window = kAnyWindow>
OwnedPayload<Message, Window> TakeMessagePayload(LPARAM lParam)
{
    return TakeMessagePayload<typename OwnedPayloadOf<Message, Window>::Type>(lParam);
}
