#pragma once
// The time line main window's rules without its window: the time-frame
// panel at the bottom, centred, the thumbnail view above it over the whole
// width, and the date code a "tf:" link names.

#include "platform/core/CString.h"
#include "platform/core/Geometry.h"

#include <optional>

struct TimeTravelPlaces {
    CRect panel;
    CRect view;
};

// The children's places in a client area of `client` (the view no higher
// than the room above the panel, at least 0).
TimeTravelPlaces PlaceTimeTravelChildren(CSize client);

// The date code of a time-frame link, "tf://" and then the code; none for
// a link with nothing after its prefix.
std::optional<CString> TimeFrameCodeOfLink(const CString& link);
