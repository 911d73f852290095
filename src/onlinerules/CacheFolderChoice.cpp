/*
 * Tests the configured folder, turns to the fallback only when that fails, and builds the message
 * from the reasons found on the way. Trouble serves both tests, and an empty reason is what marks
 * a folder as usable.
 */
#include "onlinerules/CacheFolderChoice.h"

#include "platform/core/Environment.h"
#include "platform/core/FolderState.h"
#include "platform/core/PathResolver.h"

namespace {

// Why a folder cannot be used; empty when it can (made first when missing).
CString Trouble(const CString& folder)
{
    FolderState state = InspectFolder(folder);
    if (state == FolderState::Missing) {
        // Whether the creation worked is judged by the second inspection alone. Resolved paths are
        // forgotten in between, so that it does not rest on what was found before.
        CreateFolderPath(folder);
        ForgetResolvedPaths();
        state = InspectFolder(folder);
    }
    switch (state) {
    case FolderState::Usable: return {};
    case FolderState::Missing: return "does not exist and cannot be created";
    case FolderState::NotAFolder: return "is not a folder";
    case FolderState::Unreadable: return "cannot be read";
    case FolderState::NotWritable: return "cannot be written to";
    case FolderState::BadPath: return "is not a path this system can use";
    }
    return "is not a path this system can use";
}

CString WithoutFinalSeparator(CString folder)
{
    // Stops at one character, so "/" stays whole while "/c//" becomes "/c".
    while (folder.GetLength() > 1 && (folder.Right(1) == "/" || folder.Right(1) == "\\"))
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

} // namespace

CacheFolderChoice ChooseCacheFolder(const CString& configured, const CString& fallback)
{
    const CString trouble = Trouble(configured);
    if (trouble.IsEmpty())
        return {configured, false, {}};
    // Folders are named as the user would write them, without a final separator.
    CString text;
    text.Format("The online file cache \"%s\" %s", WithoutFinalSeparator(configured).GetString(), trouble.GetString());
    // "/c/" and "/c" count as one folder, which is then neither tested nor named twice.
    const bool sameFolder = WithoutFinalSeparator(configured) == WithoutFinalSeparator(fallback);
    // Also empty when the fallback was not tested, so the branches below repeat both conditions.
    const CString fallbackTrouble = sameFolder || fallback.IsEmpty() ? CString() : Trouble(fallback);
    if (!sameFolder && !fallback.IsEmpty() && fallbackTrouble.IsEmpty()) {
        CString moved;
        moved.Format(".  Downloads go to \"%s\" instead.", WithoutFinalSeparator(fallback).GetString());
        return {fallback, true, text + moved};
    }
    if (!sameFolder && !fallback.IsEmpty()) {
        CString also;
        also.Format(", and \"%s\" %s", WithoutFinalSeparator(fallback).GetString(), fallbackTrouble.GetString());
        text += also;
    }
    return {{}, false, text + ".  File cannot be downloaded."};
}
