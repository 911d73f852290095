// Text on the discs is Windows-1252. Sources are UTF-8; this converts them,
// folding Latin letters the code page lacks to their base letter and
// replacing anything else it lacks with '?'.
#pragma once

#include <string>
#include <string_view>

namespace mkdisc {

std::string ToCp1252(std::string_view utf8);

}  // namespace mkdisc
