#pragma once
// RemoveFileQuietly: removes a file when it can and says nothing when it
// cannot (it is missing, or its folder refuses), for clearing away
// temporary files and files that are built anew anyway. A caller that must
// know whether the file went uses CFile::Remove, which throws.

#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"

inline void RemoveFileQuietly(const char* path)
{
    try {
        CFile::Remove(path);
    } catch (CException* e) {
        e->Delete();
    }
}
