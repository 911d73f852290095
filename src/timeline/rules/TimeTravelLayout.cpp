/*
 * Works out where the two child windows go and cuts the date code out of a link.
 */
#include "timeline/rules/TimeTravelLayout.h"

#include "timeline/rules/TimeMachineControls.h"

#include <algorithm>

namespace {

constexpr int kLinkPrefixLength = 5;

} // namespace

TimeTravelPlaces PlaceTimeTravelChildren(CSize client)
{
    const int left = (client.cx - TimeMachineIds::kWidth) / 2;
    // Negative when the client is shorter than the panel; the view's height is then held at 0.
    const int top = client.cy - TimeMachineIds::kHeight;
    return {CRect(left, top, left + TimeMachineIds::kWidth, client.cy), CRect(0, 0, client.cx, std::max(0, top))};
}

std::optional<CString> TimeFrameCodeOfLink(const CString& link)
{
    if (link.GetLength() <= kLinkPrefixLength)
        return std::nullopt;
    return link.Mid(kLinkPrefixLength);
}
