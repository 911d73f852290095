/*
 * Turns a note's topic into a reference and hands it to the navigator by the topic's type. The
 * shorter OpenNoteTopic makes the reference and sees that it has a URL; the longer one asks
 * RouteForTopicType for the route, then posts, sends or refuses. Ownership moves with the
 * reference when it is posted or sent.
 */
#include "annotations/rules/StickyTopicRoute.h"

#include "annotations/rules/csnote.h"
#include "content/WindowProtocol.h"
#include "content/cref.h"
#include "content/mediakind.h"

namespace {

constexpr int kSendTypes = MEDIA_ANIMATION | MEDIA_VIDEO | MEDIA_PICTURE | MEDIA_PICTUREANDSOUND | MEDIA_SIMULATION |
                           MEDIA_QTVR | MEDIA_SOUND;

} // namespace

CStickyNavigator::~CStickyNavigator() = default;

// The type & (type - 1) test is zero only for a single bit: 4 & 3 is 0, but 6 & 5 is 4, so 6 fails
// it. Zero would pass that test and is excluded separately.
StickyTopicRoute RouteForTopicType(int type)
{
    if (type == MEDIA_ARTICLE || type == MEDIA_TABLE)
        return {StickyRouteKind::post, IDW_ARTICLE, true};
    if (type == MEDIA_MAP)
        return {StickyRouteKind::post, IDW_ATLAS, false};
    // One kind flag exactly: a value mixing kinds is no type the table knows.
    if (type != 0 && (type & kSendTypes) == type && (type & (type - 1)) == 0)
        return {StickyRouteKind::send, IDW_MEDIA, false};
    return {};
}

void OpenNoteTopic(const CStickyNote& note, std::unique_ptr<CReference> reference, CStickyNavigator& navigator)
{
    const StickyTopicRoute route = RouteForTopicType(reference->GetType());
    switch (route.kind) {
    case StickyRouteKind::post:
        if (route.withHit) {
            auto hits = std::make_unique<CHitList>();
            const CStickyPosition& position = note.GetPosition();
            hits->Add(CHit(position.GetElement() & 0xFFu, position.GetTextOffset(), 0));
            reference->SetHitList(std::move(hits));
        }
        navigator.Post(route.window, std::move(reference));
        return;
    case StickyRouteKind::send:
        navigator.Send(route.window, std::move(reference));
        return;
    case StickyRouteKind::refuse:
        // The reference was not handed on, so it is deleted here once its URL has been quoted.
        navigator.ReportBadType(CString("Bad Media Type in Topic ") + reference->GetUrl());
        return;
    }
}

void OpenNoteTopic(const CStickyNote& note, CStickyNavigator& navigator)
{
    auto reference = std::make_unique<CReference>(note.GetTopic(), CString());
    // Without a link table the reference still names the topic (it is then
    // refused for its unknown type).
    if (reference->GetRin() == 0)
        reference->SetLocation(note.GetTopic(), 0, 0);
    // The URL must be there before routing, since the refusal message quotes it.
    if (reference->GetUrl().IsEmpty())
        reference->BuildUrl();
    OpenNoteTopic(note, std::move(reference), navigator);
}

int TopicTypeOf(DWORD topic)
{
    return CReference(topic, CString()).GetType();
}
