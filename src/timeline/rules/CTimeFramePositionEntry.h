#pragma once
// CTimeFramePositionEntry: the time line's Go Back entry (main window 8006).
// It keeps a copy of one time frame; its title, which the History dialog
// lists, is always the frame's title. The time line records one at every
// Find, and when it is shown from the toolbar, before it opens an item and
// when Go Back brings a frame back, unless the newest entry already holds
// that frame; it shows the frame again when the entry comes back.

#include "shell/rules/cwayback.h"
#include "timeline/rules/TimeFrameState.h"

class CTimeFramePositionEntry : public CHistoryItem {
    DECLARE_DYNAMIC(CTimeFramePositionEntry)
public:
    // All numbers 0 but A.D., no code and no title.
    CTimeFramePositionEntry();
    explicit CTimeFramePositionEntry(const TimeFrameState& state);
    CTimeFramePositionEntry(const CTimeFramePositionEntry& other);
    ~CTimeFramePositionEntry() override;

    std::unique_ptr<CHistoryItem> Clone() const override;
    using CHistoryItem::Assign;
    // Takes the other entry's frame and its title.
    void Assign(const CTimeFramePositionEntry& other);

    const TimeFrameState& GetState() const { return m_state; }

private:
    TimeFrameState m_state;
};

// Whether the Go Back entry `newest` already holds the frame `shown` (then
// the time line records no entry of it again); false for none or another
// window's entry.
bool HoldsTimeFrame(const CHistoryItem* newest, const TimeFrameState& shown);
