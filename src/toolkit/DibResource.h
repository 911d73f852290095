#pragma once
// LoadDibResource: a bitmap resource of the program as a new CDib, owned by
// the caller, or none when the resource is missing or unreadable or memory
// runs out. For pictures a window can do without: the caller draws its
// plain colours where the picture would stand.

#include "platform/core/Types.h"

#include <memory>

class CDib;

std::unique_ptr<CDib> LoadDibResource(UINT resourceId);
