// The drawn scroll bars without a window: geometry, thumb offsets and the
// three formulas, hit testing, the press, repeat (driven by a fake clock),
// drag with snap-back, release and the lost capture.

#include "toolkit/DrawnBarTracker.h"

#include "platform/ui/WinStyles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Each pair is width, then height, with the thumb last. Along a vertical bar the arrows and thumb
// take 17 + 17 + 11 = 45 pixels, along a horizontal one 17 + 17 + 13 = 47; the travels expected
// below subtract these.
const BarSizes kSizes{{13, 17}, {13, 17}, {17, 13}, {17, 13}, {13, 11}};

// Plays the window: records what the bars ask for, scrolls its state when
// asked (one line, or one page), "draws" a bar by handing the thumb offset
// to the tracker, and runs timers on a clock the test advances.
class FakeBarHost : public DrawnBarHost {
public:
    FakeBarHost() : tracker(*this) {}

    BarFrame GetBarFrame() override { return frame; }
    BarSizes GetBarSizes() override { return kSizes; }
    BarFormula GetBarFormula() override { return formula; }
    // Index 1 holds the vertical bar and index 0 the horizontal one, here and wherever a test sets
    // the state directly.
    BarState GetBarState(int bar) override { return state[bar == SB_VERT]; }
    CPoint GetWindowOrigin() override { return origin; }
    void SendScrollCode(int bar, UINT code) override
    {
        Log(bar, "send " + std::to_string(code));
        BarState& s = state[bar == SB_VERT];
        // A page of 0 moves by one position. Steps are held to the range: from 95 a page of 10
        // goes down to 100, not 105. Other codes, such as the 8 that ends a press, are logged and
        // move nothing.
        const int page = s.page == 0 ? 1 : s.page;
        if (code == SB_LINEDOWN)
            s.position = std::min(s.maximum, s.position + 1);
        else if (code == SB_LINEUP)
            s.position = std::max(s.minimum, s.position - 1);
        else if (code == SB_PAGEDOWN)
            s.position = std::min(s.maximum, s.position + page);
        else if (code == SB_PAGEUP)
            s.position = std::max(s.minimum, s.position - page);
    }
    void ThumbScroll(int bar, UINT code, int position) override
    {
        // The state keeps its position, so a drag has to work without the window following it.
        Log(bar, "thumb " + std::to_string(code) + " " + std::to_string(position));
    }
    int GetPressPosition(int bar) override { return state[bar == SB_VERT].position; }
    void RedrawBar(int bar, int offset) override
    {
        // A negative offset asks for one computed from the state. When the formula yields none,
        // the tracker is not told and the thumb offset stays as it was.
        if (offset < 0) {
            const auto computed = ThumbOffsetFor(formula, state[bar == SB_VERT],
                                                 ThumbTravel(bar == SB_VERT, frame, kSizes));
            if (!computed)
                return;
            offset = *computed;
        }
        tracker.TakeThumbOffset(bar, offset, FALSE);
    }
    void TrackPositionChanged(int, int) override {}
    void CaptureMouse() override { events.push_back("capture"); }
    void ReleaseMouse() override { events.push_back("release"); }
    UINT_PTR StartTimer(UINT_PTR id, UINT elapse) override
    {
        // Logged before the failure test, so a refused timer still appears in the events. Starting
        // an id that is already running replaces its interval and due time.
        events.push_back("timer " + std::to_string(elapse));
        if (timersFail)
            return 0;
        timers[id] = {elapse, now + elapse};
        return id;
    }
    void StopTimer(UINT_PTR id) override
    {
        events.push_back("stop timer");
        timers.erase(id);
    }
    UINT GetRepeatDelay() override { return 500; }
    UINT_PTR GetRepeatTimerId() override { return 1281; }

    // Runs the clock forward one millisecond at a time, ticking due timers.
    void Advance(unsigned ms)
    {
        for (unsigned i = 0; i < ms; ++i) {
            ++now;
            for (auto it = timers.begin(); it != timers.end();) {
                const UINT_PTR id = it->first;
                Timer& t = it->second;
                // The iterator moves on before Tick, because Tick may stop this timer and erase
                // its entry; the other entries of a std::map stay valid.
                ++it;
                if (t.due <= now) {
                    // Set before Tick so that a restart from inside it wins: the first tick at 500
                    // ms starts the timer anew at 40, which must not be overwritten with 500.
                    t.due = now + t.interval;
                    tracker.Tick(id);
                }
            }
        }
    }

    // Screen point of a point in bar-area coordinates.
    CPoint Screen(int x, int y) const
    {
        const CRect area = BarArea(frame);
        return CPoint(origin.x + area.left + x, origin.y + area.top + y);
    }
    void PressAt(int x, int y)
    {
        const CPoint p = Screen(x, y);
        // The hit test comes first, as with a real window, and its code is what Press gets to tell
        // the bars apart. HTCLIENT comes back when the point is on no bar.
        tracker.Press(static_cast<UINT>(tracker.HitTest(p, HTCLIENT)), p);
    }
    // A mouse move as the window routes it while a part is pressed.
    void MoveTo(int x, int y)
    {
        const CPoint p = Screen(x, y);
        tracker.HitTest(p, HTCLIENT);
        tracker.Move(p);
    }
    // Empties the log as it returns it, so an expectation covers only what happened since the last
    // call.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    struct Timer {
        UINT interval;
        unsigned due;
    };
    BarFrame frame{200, 150, true, false, false, false, 0};
    BarFormula formula = BarFormula::RangeSpan;
    // Minimum, maximum, page and position, in this order.
    BarState state[2] = {{0, 100, 0, 0}, {0, 100, 0, 0}};
    // Nonzero and different in x and y, so mixing up screen and window coordinates or the two axes
    // shows.
    CPoint origin{100, 200};
    bool timersFail = false;
    std::map<UINT_PTR, Timer> timers;
    unsigned now = 0;
    std::vector<std::string> events;
    // Declared last, so the state it can ask the host for is constructed before it.
    DrawnBarTracker tracker;

private:
    void Log(int bar, const std::string& what) { events.push_back((bar == SB_VERT ? "V " : "H ") + what); }
};

using Events = std::vector<std::string>;

TEST(DrawnBarGeometry, AreasClientRectanglesAndBars)
{
    struct Case {
        const char* name;
        BarFrame frame;
        CRect area, client, vertical, horizontal;
        int corner, verticalTravel, horizontalTravel;
    };
    const CRect none(0, 0, 0, 0);
    // Bars are 26 pixels thick. With both, the vertical one is 150 - 26 = 124 long, leaving 124 -
    // 45 = 79 of travel, and the horizontal one 174 - 47 = 127. A border band of 3 moves the left,
    // top and bottom in by 4 but the right by 1. A plain frame leaves the area whole and shrinks
    // the client alone, to 200 - 26 - 1 = 173 on the right.
    const Case cases[] = {
        {"no bars", {200, 150, false, false, false, false, 0}, {0, 0, 200, 150}, {0, 0, 200, 150}, none, none, 0,
         150 - 45, 200 - 47},
        {"vertical", {200, 150, true, false, false, false, 0}, {0, 0, 200, 150}, {0, 0, 174, 150},
         {174, 0, 200, 150}, none, 0, 105, 153},
        {"both", {200, 150, true, true, false, false, 0}, {0, 0, 200, 150}, {0, 0, 174, 124}, {174, 0, 200, 124},
         {0, 124, 174, 150}, 26, 79, 127},
        {"border band of 3, vertical", {200, 150, true, false, true, false, 3}, {4, 4, 199, 146},
         {4, 4, 173, 146}, {173, 4, 199, 146}, none, 0, 142 - 45, 195 - 47},
        {"plain frame", {200, 150, true, false, true, true, 0}, {0, 0, 200, 150}, {1, 1, 173, 149},
         {174, 0, 200, 150}, none, 0, 105, 153},
        {"plain frame with both bars", {200, 150, true, true, true, true, 0}, {0, 0, 200, 150},
         {1, 1, 173, 123}, {174, 0, 200, 124}, {0, 124, 174, 150}, 26, 79, 127},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BarArea(c.frame), c.area) << c.name;
        EXPECT_EQ(ClientRectInside(CRect(0, 0, 200, 150), c.frame), c.client) << c.name;
        EXPECT_EQ(VerticalBarRect(c.frame), c.vertical) << c.name;
        EXPECT_EQ(HorizontalBarRect(c.frame), c.horizontal) << c.name;
        EXPECT_EQ(BarCorner(c.frame), c.corner) << c.name;
        // Travel is computed for both directions, whether or not the bar is there.
        EXPECT_EQ(ThumbTravel(true, c.frame, kSizes), c.verticalTravel) << c.name;
        EXPECT_EQ(ThumbTravel(false, c.frame, kSizes), c.horizontalTravel) << c.name;
    }
}

TEST(DrawnBarGeometry, ThumbIsShownOnlyWhenTheBarIsLongEnough)
{
    // thumb 11 + arrows 34 + corner 0 + 2 = 47
    EXPECT_FALSE(IsThumbShown(true, {40, 47, true, false, false, false, 0}, kSizes));
    EXPECT_TRUE(IsThumbShown(true, {40, 48, true, false, false, false, 0}, kSizes));
    // A second bar adds the 26-pixel corner, so 47 + 26 = 73 is still too short. The horizontal
    // limit is 13 + 34 + 2 = 49, which 50 passes.
    EXPECT_FALSE(IsThumbShown(true, {40, 73, true, true, false, false, 0}, kSizes));
    EXPECT_TRUE(IsThumbShown(false, {50, 40, false, true, false, false, 0}, kSizes));
}

TEST(DrawnBarGeometry, TheThreeFormulas)
{
    struct Case {
        BarFormula formula;
        BarState state;
        std::optional<int> offset;
        int positionAtEnd; // of a thumb dragged to the end of a travel of 79
    };
    // RangeSpan ignores the page: 50 * 79 / 100 gives 39, rounded down. The other two end at
    // maximum - page + 1, so 100 with a page of 10 ends at 91. When that end is not above the
    // minimum, as with 9 - 10 + 1 = 0, Positions has no offset while PositionsThumbAtStart gives
    // 0.
    const Case cases[] = {
        {BarFormula::RangeSpan, {0, 100, 0, 50}, 39, 100},
        {BarFormula::RangeSpan, {10, 20, 5, 20}, 79, 20},
        {BarFormula::RangeSpan, {5, 5, 0, 5}, std::nullopt, 5},
        {BarFormula::Positions, {0, 100, 10, 50}, 50 * 79 / 91, 91},
        {BarFormula::Positions, {0, 100, 0, 100}, 79, 100}, // a page of 0 counts as 1
        {BarFormula::Positions, {0, 9, 10, 0}, std::nullopt, 0},
        {BarFormula::Positions, {0, 5, 10, 0}, std::nullopt, -4},
        {BarFormula::PositionsThumbAtStart, {0, 9, 10, 0}, 0, 0},
        {BarFormula::PositionsThumbAtStart, {0, 100, 10, 91}, 79, 91},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThumbOffsetFor(c.formula, c.state, 79), c.offset) << c.state.maximum << " " << c.state.page;
        // The way back from offset to position: full travel gives the last position and offset 0
        // the minimum, even for a range without span such as 5 to 5.
        EXPECT_EQ(PositionForOffset(c.formula, c.state, 79, 79), c.positionAtEnd);
        EXPECT_EQ(PositionForOffset(c.formula, c.state, 0, 79), c.state.minimum);
    }
    EXPECT_EQ(PositionForOffset(BarFormula::RangeSpan, {0, 100, 0, 0}, 10, 0), 0); // no travel, no division
}

TEST(DrawnBarTracker, HitTestFindsTheBarsAndTheBorderWhilePressed)
{
    FakeBarHost host;
    host.frame = {200, 150, true, true, false, false, 0};
    const CPoint o = host.origin;
    EXPECT_EQ(host.tracker.HitTest({o.x + 180, o.y + 10}, HTCLIENT), HTVSCROLL);
    EXPECT_EQ(host.tracker.HitTest({o.x + 10, o.y + 130}, HTCLIENT), HTHSCROLL);
    EXPECT_EQ(host.tracker.HitTest({o.x + 180, o.y + 130}, HTCLIENT), HTCLIENT); // the corner
    EXPECT_EQ(host.tracker.HitTest({o.x + 10, o.y + 10}, HTCLIENT), HTCLIENT);
    // With the up arrow pressed, the point that gave HTCLIENT just above gives HTBORDER.
    host.PressAt(180, 5);
    EXPECT_EQ(host.tracker.HitTest({o.x + 10, o.y + 10}, HTCLIENT), HTBORDER);
    EXPECT_EQ(host.tracker.GetLastHitCode(), HTBORDER);
}

TEST(DrawnBarTracker, EachPartOfTheVerticalBarSendsItsAction)
{
    // Codes 0 to 3 are line up, line down, page up and page down. Capture and timer come before
    // the first action. On the thumb nothing is sent and the timer just started is stopped, so a
    // held thumb does not repeat.
    struct Case {
        int y;
        int part;
        Events events;
    };
    // Thumb at offset 30: arrows end at 17 and 150 - 17; the thumb spans 47 to 58.
    const Case cases[] = {
        {5, kUpArrow, {"capture", "timer 500", "V send 0"}},
        {140, kDownArrow, {"capture", "timer 500", "V send 1"}},
        {20, kTrackAbove, {"capture", "timer 500", "V send 2"}},
        {100, kTrackBelow, {"capture", "timer 500", "V send 3"}},
        {50, kVerticalThumb, {"capture", "timer 500", "stop timer"}},
    };
    for (const Case& c : cases) {
        FakeBarHost host;
        // The thumb is placed straight through the tracker; the host's state still says position
        // 0.
        host.tracker.TakeThumbOffset(SB_VERT, 30, TRUE);
        host.PressAt(187, c.y);
        EXPECT_EQ(host.tracker.GetPressedPart(), c.part) << c.y;
        EXPECT_EQ(host.TakeEvents(), c.events) << c.y;
    }
}

TEST(DrawnBarTracker, EachPartOfTheHorizontalBarSendsItsAction)
{
    struct Case {
        int x;
        int part;
        const char* sent;
    };
    // The right arrow begins at 200 - 17 = 183, so 190 falls on it.
    const Case cases[] = {{5, kLeftArrow, "H send 0"},   {190, kRightArrow, "H send 1"},
                          {30, kTrackLeft, "H send 2"},  {120, kTrackRight, "H send 3"},
                          {60, kHorizontalThumb, nullptr}};
    for (const Case& c : cases) {
        FakeBarHost host;
        host.frame = {200, 150, false, true, false, false, 0};
        host.tracker.TakeThumbOffset(SB_HORZ, 40, TRUE); // thumb spans 57 to 70
        host.PressAt(c.x, 140);
        EXPECT_EQ(host.tracker.GetPressedPart(), c.part) << c.x;
        const Events events = host.TakeEvents();
        EXPECT_EQ(events.size(), 3u);
        EXPECT_EQ(events.back(), c.sent ? c.sent : "stop timer") << c.x;
    }
}

TEST(DrawnBarTracker, HeldArrowRepeatsAfterTheDoubleClickTimeThenEvery40ms)
{
    FakeBarHost host;
    host.PressAt(187, 140);
    EXPECT_EQ(host.TakeEvents(), (Events{"capture", "timer 500", "V send 1"}));
    // One millisecond short of the delay, so the next single step proves the exact moment.
    host.Advance(499);
    EXPECT_TRUE(host.TakeEvents().empty());
    host.Advance(1);
    EXPECT_EQ(host.TakeEvents(), (Events{"timer 40", "V send 1"}));
    host.Advance(40 * 5);
    EXPECT_EQ(host.TakeEvents(), Events(5, "V send 1"));
    // Counts the repeats alone: one at 500 ms and five at 40 ms spacing, without the action of the
    // press itself.
    EXPECT_EQ(host.tracker.GetRepeatCount(), 6);

    // Off the arrow (over the track, then outside the bar) nothing repeats;
    // back on it the repeat goes on.
    host.MoveTo(187, 100);
    host.Advance(80);
    host.MoveTo(20, 20);
    host.Advance(80);
    EXPECT_TRUE(host.TakeEvents().empty());
    // The timer kept running while the pointer was away, so one 40 ms interval brings exactly one
    // action and no new timer event.
    host.MoveTo(187, 141);
    host.Advance(40);
    EXPECT_EQ(host.TakeEvents(), (Events{"V send 1"}));

    host.tracker.Release();
    // Code 8 is SB_ENDSCROLL; it goes out before the capture is given up.
    EXPECT_EQ(host.TakeEvents(), (Events{"V send 8", "release", "stop timer"}));
    host.Advance(200);
    EXPECT_TRUE(host.TakeEvents().empty());
    EXPECT_FALSE(host.tracker.IsPressed());
}

TEST(DrawnBarTracker, PageRepeatStopsWhenTheThumbReachesThePointer)
{
    FakeBarHost host;
    host.state[1] = {0, 100, 10, 0};
    host.PressAt(187, 100);
    // Time for 21 repeats, which would drive the position to 100 if nothing stopped them. At
    // position 60 the offset is 63, and 63 + 28 = 91 is short of the pointer; at 70 it is 73, and
    // 101 has passed it.
    host.Advance(500 + 40 * 20);
    // Travel 105: the thumb's top passes 100 - 17 - 11 = 72 at position 69.
    EXPECT_EQ(host.state[1].position, 70);
    EXPECT_GE(host.tracker.GetThumbOffset(SB_VERT) + 17 + 11, 100);
}

TEST(DrawnBarTracker, ThumbDragFollowsSnapsBackAndPins)
{
    FakeBarHost host; // travel 105 over positions 0 to 100
    host.state[1].position = 20;
    host.RedrawBar(SB_VERT, -1); // thumb offset 21
    ASSERT_EQ(host.tracker.GetThumbOffset(SB_VERT), 21);
    // The grip of 5 pixels holds for the whole drag: the offset is the pointer's y less 17 for the
    // arrow and 5 for the grip.
    host.PressAt(187, 17 + 21 + 5); // 5 pixels into the thumb
    host.TakeEvents();

    host.MoveTo(187, 17 + 41 + 5); // offset 41
    // Offset 41 gives 41 * 100 / 105 = 39, rounded down. Code 5 is SB_THUMBTRACK.
    EXPECT_EQ(host.TakeEvents(), (Events{"V thumb 5 39"}));
    host.MoveTo(187 - 59, 17 + 61 + 5); // 59 beside the centre line: still follows
    EXPECT_EQ(host.TakeEvents(), (Events{"V thumb 5 58"}));
    host.MoveTo(187 - 60, 17 + 61 + 5); // 60 beside: back to where the drag began
    EXPECT_EQ(host.TakeEvents(), (Events{"V thumb 5 20"}));
    EXPECT_EQ(host.tracker.GetTrackPos(SB_VERT), 21);
    host.MoveTo(187 + 59, -400); // pinned at 0
    EXPECT_EQ(host.TakeEvents(), (Events{"V thumb 5 0"}));
    host.MoveTo(187, -10); // still 0: nothing reported
    EXPECT_TRUE(host.TakeEvents().empty());
    host.MoveTo(187, 900); // pinned at the travel
    EXPECT_EQ(host.TakeEvents(), (Events{"V thumb 5 100"}));
    EXPECT_EQ(host.tracker.GetTrackPos(SB_VERT), 105);

    host.tracker.Release();
    // Code 4 is SB_THUMBPOSITION, the final position, sent before the end code. No timer is
    // stopped here, since the press on the thumb already did that.
    EXPECT_EQ(host.TakeEvents(), (Events{"V thumb 4 100", "V send 8", "release"}));
}

TEST(DrawnBarTracker, ReleasingAnUnmovedThumbReportsThePositionOfThePress)
{
    FakeBarHost host;
    host.frame = {200, 150, false, true, false, false, 0};
    host.state[0].position = 37;
    host.RedrawBar(SB_HORZ, -1);
    host.PressAt(17 + host.tracker.GetThumbOffset(SB_HORZ) + 3, 140);
    EXPECT_TRUE(host.tracker.IsThumbTracking());
    host.TakeEvents();
    host.tracker.Release();
    // Position 37 lies at offset 37 * 153 / 100 = 56, which would convert back to 36. Reporting
    // the position of the press keeps a mere click from shifting the view by that rounding.
    EXPECT_EQ(host.TakeEvents(), (Events{"H thumb 4 37", "H send 8", "release"}));
}

TEST(DrawnBarTracker, AThumbWithoutTravelCannotBeDragged)
{
    FakeBarHost host;
    host.frame = {40, 45, true, false, false, false, 0}; // travel 0
    host.PressAt(20, 20);
    EXPECT_FALSE(host.tracker.IsPressed());
    // The arrows and the thumb use up all 45 pixels. The press begins as usual and is taken back
    // at once, so capture and timer both end again.
    EXPECT_EQ(host.TakeEvents(), (Events{"capture", "timer 500", "release", "stop timer"}));
    host.Advance(1000);
    EXPECT_TRUE(host.TakeEvents().empty());
}

TEST(DrawnBarTracker, LosingTheCaptureEndsThePressAndItsTimer)
{
    FakeBarHost host;
    host.PressAt(187, 5);
    // Past the first delay, so the timer that has to end is the 40 ms one.
    host.Advance(600);
    host.TakeEvents();
    host.tracker.CaptureLost();
    EXPECT_EQ(host.TakeEvents(), (Events{"V send 8", "release", "stop timer"}));
    EXPECT_FALSE(host.tracker.IsPressed());
    EXPECT_TRUE(host.timers.empty());
    host.Advance(200);
    EXPECT_TRUE(host.TakeEvents().empty());
}

TEST(DrawnBarTracker, WithoutATimerTheFirstActionStillHappensAndCaptureIsHeld)
{
    FakeBarHost host;
    host.timersFail = true;
    host.PressAt(187, 5);
    EXPECT_EQ(host.TakeEvents(), (Events{"capture", "timer 500", "V send 0"}));
    // With no timer id there is nothing to stop, so the release below logs no stop.
    EXPECT_EQ(host.tracker.GetTimerId(), 0u);
    EXPECT_TRUE(host.tracker.IsPressed());
    host.tracker.Release();
    EXPECT_EQ(host.TakeEvents(), (Events{"V send 8", "release"}));
}

TEST(DrawnBarTracker, ThumbOffsetIsRedrawnOnlyWhenItChangesOrTheFrameIsPainted)
{
    FakeBarHost host;
    EXPECT_TRUE(host.tracker.TakeThumbOffset(SB_VERT, 12, FALSE));
    EXPECT_FALSE(host.tracker.TakeThumbOffset(SB_VERT, 12, FALSE));
    // TRUE stands for a painted frame, where even an unchanged offset has to be drawn again.
    EXPECT_TRUE(host.tracker.TakeThumbOffset(SB_VERT, 12, TRUE));
    EXPECT_TRUE(host.tracker.TakeThumbOffset(SB_HORZ, 12, FALSE)); // each bar has its own
}

} // namespace
