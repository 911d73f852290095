#pragma once
// Moving the download cache to another folder: every plain file of the old
// folder is copied into the new one, each written beside its target under a
// temporary name of its own and then renamed into place (FileReplacement.h),
// so that a file of the same name there is replaced in one step and never
// left half written. The old
// folder keeps its files.

#include "platform/core/CString.h"

enum class CacheCopyOutcome {
    Copied,
    OldUnreadable, // the old folder is no folder or cannot be read
    Failed,        // a copy failed (the new folder missing or not writable)
};

CacheCopyOutcome CopyCacheFolder(const CString& oldFolder, const CString& newFolder);
