#pragma once
// The choices of the media filter popup, without a window: which kind
// buttons are ticked, the NONE button, and the mask of kinds they give.
// NONE (the mask kNoFilterMask) means no filtering at all: the tab then
// keeps every reference, tables and every media kind included, although the
// mask's bits do not name them all.

#include "content/mediakind.h"
#include "platform/core/Types.h"

#include <array>
#include <memory>

class CReferenceList;

struct MediaFilterKind {
    UINT id;
    const char* text;
    int y;
    DWORD mask;
};

inline constexpr UINT kFilterNoneId = 101;
inline constexpr UINT kFilterLastCheckId = 109;
// The mask of NONE, 0x1EF00: every kind but picture and sound, which only
// the SOUNDS button (0x11000) names. So every kind ticked (0x1FF00) is a
// filter of its own, not NONE.
inline constexpr DWORD kNoFilterMask = MEDIA_ARTICLE | MEDIA_ANIMATION | MEDIA_VIDEO | MEDIA_PICTURE | MEDIA_SIMULATION |
                                       MEDIA_MAP | MEDIA_QTVR | MEDIA_SOUND;
static_assert(kNoFilterMask == 0x1EF00);

// Top to bottom, NONE first.
inline constexpr std::array<MediaFilterKind, 9> kMediaFilterKinds{{
    {101, "NONE", 21, kNoFilterMask},
    {104, "ANIMATIONS", 37, MEDIA_ANIMATION},
    {107, "ARTICLES", 53, MEDIA_ARTICLE},
    {108, "MAPS", 69, MEDIA_MAP},
    {106, "PICTURES", 85, MEDIA_PICTURE},
    {105, "SIMULATIONS", 101, MEDIA_SIMULATION},
    {103, "SOUNDS", 117, MEDIA_PICTUREANDSOUND | MEDIA_SOUND},
    {102, "VIDEOS", 133, MEDIA_VIDEO},
    {109, "VIRTUAL REALITIES", 149, MEDIA_QTVR},
}};

class MediaFilterState {
public:
    MediaFilterState() { m_checked[0] = true; }

    // A press of check button id (101-109): toggles it; NONE clears the
    // kinds, a kind clears NONE, no kind left ticks NONE again. True when
    // that last happened: NONE then takes the focus.
    bool Press(UINT id);
    bool IsChecked(UINT id) const;
    // The OR of the ticked kinds; kNoFilterMask when none is ticked.
    DWORD Mask() const;
    // What OK hands on: the mask, with NONE ticked alone when it is empty.
    DWORD Accept();

private:
    static int IndexOf(UINT id);
    bool AnyKindTicked() const;
    std::array<bool, kMediaFilterKinds.size()> m_checked{};
};

// The keys the popup's keyboard hook looks at while it is shown.
enum class FilterPopupKey { tab, enter, escape, other };
enum class FilterKeyAction {
    passOn,    // to the next hook
    swallow,   // the release of a key the popup acts on: it goes on to the window
    nextCheck, // the focus moves to the next check button, round to NONE
    ok,
    cancel,
};
FilterKeyAction FilterActionOf(FilterPopupKey key, bool released);
// The check button after the one at `focused` (-1 for none), in table order.
std::size_t NextCheckIndex(int focused);

// Copies of the references the mask keeps: every one for kNoFilterMask;
// otherwise those of the kinds named, each run after the heading it
// belongs to.
std::unique_ptr<CReferenceList> FilterByKinds(const CReferenceList& references, DWORD mask);
