/*
 * Builds and copies a history entry made of one media reference, a filtered list of media and a
 * selected value. The constructor settles which item each list member stands for, so the copying
 * code does no link lookup of its own. The copy constructor and the clone both end in the same
 * deep-copy routine, which leaves an absent reference or list absent in the copy.
 */
#include "media/CMedRef.h"

#include "content/cgrfdoc.h"
#include "content/cref.h"
#include "content/creflst.h"
#include "content/mediakind.h"
#include "shell/rules/ShellIds.h"

IMPLEMENT_DYNAMIC(MediaPositionEntry, CHistoryItem)

namespace {

// The kinds a media entry's list keeps.
constexpr int kListedKinds = MEDIA_ANIMATION | MEDIA_VIDEO | MEDIA_PICTURE | MEDIA_PICTUREANDSOUND |
                             MEDIA_SIMULATION | MEDIA_QTVR | MEDIA_SOUND;

// The item a listed reference stands for: the item it links to when the
// link is known or its container names one, else a copy of itself.
std::unique_ptr<CReference> ListedItem(const CReference& reference)
{
    if (const DWORD linked = reference.GetLinkedRin())
        return std::make_unique<CReference>(linked, reference.GetTitle());
    // Here the reference does not know its target, so the container is loaded from a clone to read
    // it. A failed load or a zero target falls through to the plain copy.
    if (reference.HasLinkedItem()) {
        std::unique_ptr<CReference> copy = reference.Clone();
        CGrfDocument container;
        if (container.Load(*copy, FALSE) && container.GetLinkedRin() != 0)
            return std::make_unique<CReference>(container.GetLinkedRin(), reference.GetTitle());
    }
    return reference.Clone();
}

std::unique_ptr<CReferenceList> CopyMedia(const CReferenceList& list)
{
    auto copy = std::make_unique<CReferenceList>();
    list.AppendMatching(copy.get(), MEDIA_ALL_MEDIA);
    return copy;
}

} // namespace

MediaPositionEntry::MediaPositionEntry(const CReference* reference, const CReferenceList* media, int selected)
    : m_reference(reference ? reference->Clone() : nullptr), m_selected(selected)
{
    SetWindowId(IDW_MEDIA);
    SetTitle("Media");
    if (!media)
        return;
    m_media = std::make_unique<CReferenceList>();
    // Null members and kinds outside the mask are dropped, so positions here can differ from those
    // in the source list.
    for (int i = 0; i < media->GetCount(); ++i) {
        const CReference* item = media->GetAt(i);
        if (item && (item->GetType() & kListedKinds) != 0)
            m_media->Add(ListedItem(*item));
    }
}

MediaPositionEntry::MediaPositionEntry(const MediaPositionEntry& other) : CHistoryItem(other)
{
    AssignEntry(other);
}

MediaPositionEntry::~MediaPositionEntry() = default;

void MediaPositionEntry::AssignEntry(const MediaPositionEntry& other)
{
    if (&other == this)
        return;
    Assign(other);
    m_reference = other.m_reference ? other.m_reference->Clone() : nullptr;
    m_media = other.m_media ? CopyMedia(*other.m_media) : nullptr;
    m_selected = other.m_selected;
}

std::unique_ptr<CHistoryItem> MediaPositionEntry::Clone() const
{
    return std::make_unique<MediaPositionEntry>(*this);
}

// Any disc value but 2, as well as a missing reference, counts as disc 1.
int MediaPositionEntry::GetDiscNumber() const
{
    return m_reference && m_reference->GetDisc() == 2 ? 2 : 1;
}

void MediaPositionEntry::SetReference(const CReference& reference)
{
    m_reference = reference.Clone();
}
