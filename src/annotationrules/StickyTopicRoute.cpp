/*
 * Turns a note into a reference to its topic plus options that carry the note's place, and passes
 * both to the navigation service. The overload without a reference builds one first and then calls
 * the other.
 */
#include "annotationrules/StickyTopicRoute.h"

#include "annotationrules/csnote.h"
#include "content/cref.h"
#include "navigation/NavigationService.h"

void OpenNoteTopic(const CStickyNote& note, std::unique_ptr<CReference> reference, CFrameRequests& frame)
{
    const CStickyPosition& position = note.GetPosition();
    OpenOptions options;
    // Only the low 8 bits of the element are passed on: 0x105 becomes 0x05.
    options.articlePlace = CHit(position.GetElement() & 0xFFu, position.GetTextOffset(), 0);
    options.furtherAsMedia = false;
    options.mediaRequest = MediaRequest::SentReference;
    CNavigationService(frame).OpenReference(std::move(reference), options);
}

void OpenNoteTopic(const CStickyNote& note, CFrameRequests& frame)
{
    auto reference = std::make_unique<CReference>(note.GetTopic(), CString());
    // Without a link table the reference still names the topic (it is then
    // refused for its unknown type).
    if (reference->GetRin() == 0)
        reference->SetLocation(note.GetTopic(), 0, 0);
    // A URL that the reference already has is kept; one is built only after the location is
    // settled.
    if (reference->GetUrl().IsEmpty())
        reference->BuildUrl();
    OpenNoteTopic(note, std::move(reference), frame);
}

int TopicTypeOf(DWORD topic)
{
    return CReference(topic, CString()).GetType();
}
