/*
 * Describes a panel's controls as constant tables and answers two questions about them without
 * touching a window. One answer lists, for a mode, the changes to make to buttons, labels and
 * digits; the other turns a control id into an action with a value. Both rely on the numeric order
 * of the stepper ids, the digits and the scales, so those enumerations must change together.
 */
#include "timeline/rules/TimeMachineControls.h"

#include "timeline/rules/TimeFrameState.h"

#include <iterator>

namespace {

using Ids = TimeMachineIds;
using Start = TimeMachineStart;

// The starting looks agree with what ControlsForMode gives for the decade scale: decade checked,
// the year stepper disabled, the era drop button hidden. A change to one start value should keep
// that agreement.
constexpr TimeMachineButton kButtons[] = {
    {Ids::kFindId, {293, 15}, {7413, 7412, 0, 7414}, Start::Enabled},
    {Ids::kYearId, {58, 75}, {7424, 7424, 0, 0, 7425, 7424}, Start::PressedLook},
    {Ids::kDecadeId, {89, 75}, {7408, 7408, 0, 0, 7409, 7408}, Start::Checked},
    {Ids::kCenturyId, {134, 75}, {7406, 7406, 0, 0, 7407, 7406}, Start::Unchecked},
    {Ids::kMillenniumId, {185, 75}, {7417, 7417, 0, 0, 7418, 7417}, Start::Unchecked},
    {Ids::kEraModeId, {258, 75}, {7422, 7422, 0, 0, 7423, 7422}, Start::PressedLook},
    {Ids::kAnnoDominiId, {229, 31}, {7398, 7398, 0, 7398, 7399, 7398, 0, 7398}, Start::Checked},
    {Ids::kBeforeChristId, {133, 31}, {7401, 7401, 0, 7401, 7402, 7401, 0, 7401}, Start::Unchecked},
    {Ids::kMillenniumStepId, {160, 44}, {7420, 0, 0, 7421}, Start::Enabled},
    {Ids::kMillenniumStepId + 1, {177, 44}, {7420, 0, 0, 7421}, Start::Enabled},
    {Ids::kMillenniumStepId + 2, {194, 44}, {7420, 0, 0, 7421}, Start::Enabled},
    {Ids::kYearStepId, {211, 44}, {7420, 0, 0, 7421}, Start::Disabled},
    {Ids::kEraDropId, {562, 74}, {7397}, Start::HiddenDisabled},
    {Ids::kCategoryDropId, {522, 32}, {7397}, Start::Enabled},
    {Ids::kPictureLeftId, {18, 33}, {7426, 0, 0, 7427}, Start::Enabled},
    {Ids::kPictureRightId, {550, 31}, {7404, 0, 0, 7405}, Start::Enabled},
    {Ids::kPictureEraId, {592, 72}, {7411, 0, 0, 7410}, Start::Disabled},
    {Ids::kPictureEraListId, {332, 65}, {7416}, Start::Shown},
    {Ids::kPictureEraModeId, {372, 23}, {7415}, Start::Hidden},
    {Ids::kFirstDigitFrameId, {211, 28}, {7428, 0, 0, 7419}, Start::Disabled},
    {Ids::kFirstDigitFrameId + 1, {194, 28}, {7428, 0, 0, 7419}, Start::Disabled},
    {Ids::kFirstDigitFrameId + 2, {177, 28}, {7428, 0, 0, 7419}, Start::Disabled},
    {Ids::kFirstDigitFrameId + 3, {160, 28}, {7428, 0, 0, 7419}, Start::Disabled},
};
// Stops the build when a row is added or removed without changing the published count.
static_assert(std::size(kButtons) == kTimeMachineButtonCount);
// Stepper ids are formed by adding a digit's place to the first id, so the four must stay
// consecutive.
static_assert(Ids::kYearStepId == Ids::kMillenniumStepId + kYearDigit);

// Each rectangle shares its top-left corner with one of the digit frames in kButtons. Those frames
// run from right to left, the reverse of the stepper ids, so a frame's id offset is not the
// digit's place.
constexpr TimeMachineDigitPlace kDigitPlaces[] = {
    {kYearDigit, "Year_Holder", {211, 28, 230, 43}},
    {kDecadeDigit, "Decade_Holder", {194, 28, 213, 43}},
    {kCenturyDigit, "Century_Holder", {177, 28, 196, 43}},
    {kMillenniumDigit, "Milimum_Holder", {160, 28, 180, 43}},
};

} // namespace

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const TimeMachineButton> TimeMachineButtons() { return kButtons; }

std::span<const TimeMachineDigitPlace> TimeMachineDigitPlaces() { return kDigitPlaces; }

// Each entry gives the id, then enabled, shown and checked; an empty pair of braces leaves that
// property alone. The caller therefore applies changes to the present state and does not rebuild
// the panel.
TimeMachineControlStates ControlsForMode(int mode)
{
    const bool era = mode == Ids::kEraModeScale;
    TimeMachineControlStates states;
    auto& buttons = states.buttons;
    buttons.push_back({Ids::kPictureLeftId, !era, {}, {}});
    buttons.push_back({Ids::kPictureRightId, !era, {}, {}});
    buttons.push_back({Ids::kPictureEraId, era, {}, {}});
    buttons.push_back({Ids::kEraDropId, era, era, {}});
    buttons.push_back({Ids::kCategoryDropId, !era, !era, {}});
    // The era-mode picture, once shown, stays.
    if (era)
        buttons.push_back({Ids::kPictureEraModeId, {}, true, {}});
    // The stepper of a digit works at the scales that show it.
    for (int digit = kMillenniumDigit; digit <= kYearDigit; ++digit)
        buttons.push_back(
            {Ids::kMillenniumStepId + static_cast<UINT>(digit), !era && digit <= kYearDigit - mode, {}, {}});
    // Only the enabled state is set, so the A.D. or B.C. choice is still there after a visit to
    // era mode.
    buttons.push_back({Ids::kAnnoDominiId, !era, {}, {}});
    buttons.push_back({Ids::kBeforeChristId, !era, {}, {}});
    // The five checks compare against different modes, so a mode from 0 to 4 checks exactly one
    // button and unchecks the other four.
    buttons.push_back({Ids::kYearId, {}, {}, mode == kYearScale});
    buttons.push_back({Ids::kDecadeId, {}, {}, mode == kDecadeScale});
    buttons.push_back({Ids::kCenturyId, {}, {}, mode == kCenturyScale});
    buttons.push_back({Ids::kMillenniumId, {}, {}, mode == kMillenniumScale});
    buttons.push_back({Ids::kEraModeId, {}, {}, era});
    states.eraLabel = era;
    states.categoryLabel = !era;
    states.digits = !era;
    return states;
}

// Ids with no command, such as the pictures and the two lists, give the default command, whose
// action is None.
TimeMachineCommand CommandOf(UINT id)
{
    using A = TimeMachineAction;
    switch (id) {
    case Ids::kEraModeId: return {A::EraMode, 0};
    case Ids::kCategoryDropId:
    // The label acts like the drop button beside it, so a press on either toggles the list.
    case Ids::kCategoryLabelId: return {A::ToggleCategoryList, 0};
    case Ids::kEraDropId: return {A::ToggleEraList, 0};
    case Ids::kFindId: return {A::Find, 0};
    case Ids::kMillenniumId: return {A::Scale, kMillenniumScale};
    case Ids::kCenturyId: return {A::Scale, kCenturyScale};
    case Ids::kDecadeId: return {A::Scale, kDecadeScale};
    case Ids::kYearId: return {A::Scale, kYearScale};
    case Ids::kAnnoDominiId: return {A::Anno, 1};
    case Ids::kBeforeChristId: return {A::Anno, 0};
    default: break;
    }
    // The range test comes before the unsigned subtraction, which therefore cannot wrap. Id 19015
    // gives 2, the decade digit.
    if (id >= Ids::kMillenniumStepId && id <= Ids::kYearStepId)
        return {A::StepDigit, static_cast<int>(id - Ids::kMillenniumStepId)};
    return {};
}
