/*
 * Holds a copy of the time-frame panel's state as a history item titled after the frame, and tells
 * whether a given item already holds the frame on show.
 */
#include "timeline/rules/CTimeFramePositionEntry.h"

#include "shell/rules/ShellIds.h"

IMPLEMENT_DYNAMIC(CTimeFramePositionEntry, CHistoryItem)

namespace {

TimeFrameState EmptyFrame()
{
    TimeFrameState state;
    state.millennium = state.century = state.decade = state.year = 0;
    state.scale = state.eraMode = state.category = state.eraIndex = 0;
    // An anno of 0 would be shown as B.C. by the panel.
    state.anno = 1;
    state.code.Empty();
    state.title.Empty();
    return state;
}

} // namespace

CTimeFramePositionEntry::CTimeFramePositionEntry() : CTimeFramePositionEntry(EmptyFrame()) {}

CTimeFramePositionEntry::CTimeFramePositionEntry(const TimeFrameState& state) : m_state(state)
{
    SetWindowId(IDW_TIMEFRAME);
    SetTitle(m_state.title);
}

CTimeFramePositionEntry::CTimeFramePositionEntry(const CTimeFramePositionEntry& other)
    : CHistoryItem(other), m_state(other.m_state)
{
    SetTitle(m_state.title);
}

CTimeFramePositionEntry::~CTimeFramePositionEntry() = default;

// Built from the state alone, so window id and title are set anew by the constructor.
std::unique_ptr<CHistoryItem> CTimeFramePositionEntry::Clone() const
{
    return std::make_unique<CTimeFramePositionEntry>(m_state);
}

void CTimeFramePositionEntry::Assign(const CTimeFramePositionEntry& other)
{
    m_state = other.m_state;
    // The base class keeps the title separately, so it must follow the state.
    SetTitle(m_state.title);
}

bool HoldsTimeFrame(const CHistoryItem* newest, const TimeFrameState& shown)
{
    // The cast gives null for a null pointer and for other kinds of item, so both answer false.
    const auto* frame = dynamic_cast<const CTimeFramePositionEntry*>(newest);
    return frame && frame->GetState() == shown;
}
