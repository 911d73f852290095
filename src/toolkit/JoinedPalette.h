#pragma once
// JoinedPalette: a new palette of the application palette's entries
// followed by those of another palette, for a window or a copied picture
// that must show the interface's colours and a picture's own together. The
// caller owns the palette made; the palettes read stay the callers'.

#include "platform/ui/CPalette.h"

#include <memory>

// The application palette's entries, then `extra`'s (none, or a palette
// without a handle, adds nothing); null when the palette cannot be made.
std::unique_ptr<CPalette> JoinedPalette(const CPalette* extra);
