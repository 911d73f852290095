// The time-frame panel's controls without windows: what each mode shows,
// enables and checks, what a press of each control means, and the places of
// the steppers over their digits.

#include "timeline/rules/TimeMachineControls.h"
#include "timeline/rules/TimeFrameState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Ids = TimeMachineIds;

// The pointer leads into states.buttons, so the states must outlive it. Null means that the mode
// says nothing about the control and leaves it as it is.
const TimeMachineButtonState* Find(const TimeMachineControlStates& states, UINT id)
{
    for (const TimeMachineButtonState& state : states.buttons)
        if (state.id == id)
            return &state;
    return nullptr;
}

// "1" enabled, "0" disabled, "-" left as it is, for the four steppers.
std::string Steppers(const TimeMachineControlStates& states)
{
    std::string text;
    // Relies on the four stepper ids being consecutive, from the millennium's to the year's, so
    // that the text reads in the order of the digits.
    for (UINT id = Ids::kMillenniumStepId; id <= Ids::kYearStepId; ++id) {
        const TimeMachineButtonState* state = Find(states, id);
        // enabled is an optional: the first test asks whether the mode sets it, the second reads
        // the value that was set.
        text += !state || !state->enabled ? '-' : *state->enabled ? '1' : '0';
    }
    return text;
}

TEST(TimeMachineControlsTest, EachScaleLetsTheDigitsItShowsBeStepped)
{
    struct Case {
        int mode;
        const char* steppers;
        UINT checked;
    };
    // A scale frees the digits down to its own: a decade leaves the year stepper disabled, 1110.
    // The era mode steps no digit.
    const Case cases[] = {
        {kYearScale, "1111", Ids::kYearId},
        {kDecadeScale, "1110", Ids::kDecadeId},
        {kCenturyScale, "1100", Ids::kCenturyId},
        {kMillenniumScale, "1000", Ids::kMillenniumId},
        {Ids::kEraModeScale, "0000", Ids::kEraModeId},
    };
    for (const Case& c : cases) {
        const TimeMachineControlStates states = ControlsForMode(c.mode);
        EXPECT_EQ(Steppers(states), c.steppers) << c.mode;
        for (UINT mode : {Ids::kYearId, Ids::kDecadeId, Ids::kCenturyId, Ids::kMillenniumId, Ids::kEraModeId}) {
            const TimeMachineButtonState* state = Find(states, mode);
            // Each of the five mode buttons must carry a check value, even a false one; a button
            // left out would keep the mark of the mode before.
            ASSERT_TRUE(state && state->checked) << c.mode << " " << mode;
            EXPECT_EQ(*state->checked, mode == c.checked) << c.mode << " " << mode;
        }
    }
}

TEST(TimeMachineControlsTest, TheEraModeSwapsTheDigitsAndCategoryForTheEra)
{
    struct Expect {
        UINT id;
        bool scale; // enabled (and, where the mode sets it, shown) at a scale
    };
    const Expect expected[] = {
        {Ids::kPictureLeftId, true},  {Ids::kPictureRightId, true}, {Ids::kPictureEraId, false},
        {Ids::kEraDropId, false},     {Ids::kCategoryDropId, true}, {Ids::kAnnoDominiId, true},
        {Ids::kBeforeChristId, true},
    };
    const int modes[] = {kDecadeScale, Ids::kEraModeScale};
    for (int mode : modes) {
        const bool era = mode == Ids::kEraModeScale;
        const TimeMachineControlStates states = ControlsForMode(mode);
        for (const Expect& e : expected) {
            const TimeMachineButtonState* state = Find(states, e.id);
            ASSERT_TRUE(state && state->enabled) << mode << " " << e.id;
            // The comparison flips the expectation in the era mode: the category drop button is
            // true != false at a scale, so enabled, and true != true in the era mode, so disabled.
            EXPECT_EQ(*state->enabled, e.scale != era) << mode << " " << e.id;
            // shown may be unset, for a control that the mode enables or disables but neither
            // shows nor hides.
            if (state->shown) {
                EXPECT_EQ(*state->shown, e.scale != era) << mode << " " << e.id;
            }
        }
        EXPECT_EQ(states.digits, !era);
        EXPECT_EQ(states.categoryLabel, !era);
        EXPECT_EQ(states.eraLabel, era);
        // The era-mode picture shows once the mode is chosen and then stays.
        const TimeMachineButtonState* picture = Find(states, Ids::kPictureEraModeId);
        // At a scale the picture has no entry at all, rather than one that hides it; this is what
        // lets it stay after the era mode is left.
        EXPECT_EQ(picture != nullptr, era);
        if (picture) {
            EXPECT_EQ(picture->shown, std::optional<bool>(true));
        }
    }
}

// The panel starts at the decade scale: the looks its controls are made
// with are the ones that scale gives them.
TEST(TimeMachineControlsTest, TheFirstLooksAreThoseOfTheDecadeScale)
{
    const TimeMachineControlStates decade = ControlsForMode(kDecadeScale);
    for (const TimeMachineButton& button : TimeMachineButtons()) {
        const TimeMachineButtonState* state = Find(decade, button.id);
        if (!state)
            continue;
        const bool disabled = button.start == TimeMachineStart::Disabled ||
                              button.start == TimeMachineStart::HiddenDisabled;
        if (state->enabled) {
            EXPECT_EQ(*state->enabled, !disabled) << button.id;
        }
        if (state->shown) {
            EXPECT_EQ(*state->shown, button.start != TimeMachineStart::HiddenDisabled) << button.id;
        }
        // Tested one way: a button that the scale checks must start checked, while one that it
        // unchecks is not looked at here.
        if (state->checked && *state->checked) {
            EXPECT_EQ(button.start, TimeMachineStart::Checked) << button.id;
        }
    }
}

TEST(TimeMachineControlsTest, APressMeansWhatItsControlIsFor)
{
    using A = TimeMachineAction;
    struct Case {
        UINT id;
        A action;
        int value;
    };
    // The value depends on the action: the scale itself, 1 or 0 for the side of the calendar, or
    // the digit to turn. The first stepper id plus 1 and plus 2 are the century's and the
    // decade's, so the order of the ids is part of the rule. The category's label acts like its
    // drop button; the picture, the digit frame and the era list itself ask for nothing.
    const Case cases[] = {
        {Ids::kFindId, A::Find, 0},
        {Ids::kEraModeId, A::EraMode, 0},
        {Ids::kYearId, A::Scale, kYearScale},
        {Ids::kDecadeId, A::Scale, kDecadeScale},
        {Ids::kCenturyId, A::Scale, kCenturyScale},
        {Ids::kMillenniumId, A::Scale, kMillenniumScale},
        {Ids::kAnnoDominiId, A::Anno, 1},
        {Ids::kBeforeChristId, A::Anno, 0},
        {Ids::kMillenniumStepId, A::StepDigit, kMillenniumDigit},
        {Ids::kMillenniumStepId + 1, A::StepDigit, kCenturyDigit},
        {Ids::kMillenniumStepId + 2, A::StepDigit, kDecadeDigit},
        {Ids::kYearStepId, A::StepDigit, kYearDigit},
        {Ids::kCategoryDropId, A::ToggleCategoryList, 0},
        {Ids::kCategoryLabelId, A::ToggleCategoryList, 0},
        {Ids::kEraDropId, A::ToggleEraList, 0},
        {Ids::kPictureLeftId, A::None, 0},
        {Ids::kFirstDigitFrameId, A::None, 0},
        {Ids::kEraListId, A::None, 0},
    };
    for (const Case& c : cases) {
        const TimeMachineCommand command = CommandOf(c.id);
        EXPECT_EQ(command.action, c.action) << c.id;
        EXPECT_EQ(command.value, c.value) << c.id;
    }
}

// Each stepper sits under its digit window, and each digit's frame picture
// over it.
TEST(TimeMachineControlsTest, EachStepperSitsUnderItsDigit)
{
    int placed = 0;
    for (const TimeMachineDigitPlace& digit : TimeMachineDigitPlaces())
        for (const TimeMachineButton& button : TimeMachineButtons()) {
            // Stepper ids go up with the digit, from the millennium's to the year's; the frame ids
            // below run the other way, the first of them being the year's.
            if (button.id == Ids::kMillenniumStepId + static_cast<UINT>(digit.digit)) {
                EXPECT_EQ(button.at.x, digit.rect.left) << digit.name;
                EXPECT_GE(button.at.y, digit.rect.bottom) << digit.name;
                ++placed;
            }
            if (button.id == Ids::kFirstDigitFrameId + static_cast<UINT>(kYearDigit - digit.digit)) {
                EXPECT_EQ(CPoint(button.at), CPoint(digit.rect.left, digit.rect.top)) << digit.name;
            }
        }
    // Without this count a changed id would match no button, and the loop would pass with nothing
    // compared.
    EXPECT_EQ(placed, 4);
}

} // namespace
