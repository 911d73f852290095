#pragma once
// Posting, sending and taking the object a private message hands over, by
// the message's name: PostOwnedMessage<VTM_SHOWITEM>(frame, IDW_ARTICLE,
// std::move(reference)). The payload's type is the one the message declares
// (OwnedPayloadOf, content/WindowProtocol.h), so that an object of another
// type, or a message that hands nothing over, does not compile; a derived
// object goes as that type, which is what the receiver takes.

#include "content/WindowProtocol.h"
#include "platform/ui/MessagePayload.h"

#include <memory>
#include <utility>

template <UINT Message>
using OwnedPayload = std::unique_ptr<typename OwnedPayloadOf<Message>::Type>;

template <UINT Message>
BOOL PostOwnedMessage(const CWnd* window, WPARAM wParam, OwnedPayload<Message> payload)
{
    return PostOwnedMessage<typename OwnedPayloadOf<Message>::Type>(window, Message, wParam, std::move(payload));
}

template <UINT Message>
LRESULT SendOwnedMessage(const CWnd* window, WPARAM wParam, OwnedPayload<Message> payload)
{
    return SendOwnedMessage<typename OwnedPayloadOf<Message>::Type>(window, Message, wParam, std::move(payload));
}

// The object of the message `Message` being handled; null when it carries
// none.
template <UINT Message>
OwnedPayload<Message> TakeMessagePayload(LPARAM lParam)
{
    return TakeMessagePayload<typename OwnedPayloadOf<Message>::Type>(lParam);
}
