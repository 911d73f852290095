/*
 * Keeps the ticks of the filter buttons consistent, turns them into a media mask, maps the popup's
 * keys to actions and copies the references a mask keeps. Button ids are translated to positions
 * in kMediaFilterKinds, and m_checked runs parallel to that table with NONE at position 0. Press
 * and Accept change the ticks; Mask only reads them.
 */
#include "search/rules/MediaFilterState.h"

#include "content/creflst.h"

#include <algorithm>

int MediaFilterState::IndexOf(UINT id)
{
    // The ids do not follow the table order (104 stands second), so the position is searched for
    // and not computed from the id.
    for (std::size_t i = 0; i < kMediaFilterKinds.size(); ++i)
        if (kMediaFilterKinds[i].id == id)
            return static_cast<int>(i);
    return -1;
}

bool MediaFilterState::Press(UINT id)
{
    const int index = IndexOf(id);
    if (index < 0)
        return false;
    if (index == 0) {
        m_checked.fill(false);
        m_checked[0] = true;
        return false;
    }
    m_checked[static_cast<std::size_t>(index)] = !m_checked[static_cast<std::size_t>(index)];
    m_checked[0] = false;
    if (AnyKindTicked())
        return false;
    m_checked[0] = true;
    return true;
}

bool MediaFilterState::IsChecked(UINT id) const
{
    const int index = IndexOf(id);
    return index >= 0 && m_checked[static_cast<std::size_t>(index)];
}

bool MediaFilterState::AnyKindTicked() const
{
    return std::find(m_checked.begin() + 1, m_checked.end(), true) != m_checked.end();
}

DWORD MediaFilterState::Mask() const
{
    DWORD mask = 0;
    // Starts past NONE, whose own mask would otherwise add kinds that are not ticked.
    for (std::size_t i = 1; i < kMediaFilterKinds.size(); ++i)
        if (m_checked[i])
            mask |= kMediaFilterKinds[i].mask;
    return mask ? mask : kNoFilterMask;
}

DWORD MediaFilterState::Accept()
{
    if (!AnyKindTicked())
        Press(kFilterNoneId);
    return Mask();
}

FilterKeyAction FilterActionOf(FilterPopupKey key, bool released)
{
    if (key == FilterPopupKey::other)
        return FilterKeyAction::passOn;
    // Tested before the switch, so that a key does not act a second time on its release.
    if (released)
        return FilterKeyAction::swallow;
    switch (key) {
    case FilterPopupKey::tab: return FilterKeyAction::nextCheck;
    case FilterPopupKey::enter: return FilterKeyAction::ok;
    default: return FilterKeyAction::cancel;
    }
}

std::size_t NextCheckIndex(int focused)
{
    if (focused < 0)
        return 0;
    // The last position wraps: (8 + 1) % 9 is 0, which is NONE.
    return (static_cast<std::size_t>(focused) + 1) % kMediaFilterKinds.size();
}

std::unique_ptr<CReferenceList> FilterByKinds(const CReferenceList& references, DWORD mask)
{
    auto kept = std::make_unique<CReferenceList>();
    if (mask == kNoFilterMask)
        references.AppendCopiesTo(kept.get());
    else
        references.AppendMatchingWithHeadings(kept.get(), static_cast<int>(mask));
    return kept;
}
