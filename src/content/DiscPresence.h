#pragma once
// Telling a disc that is gone from a file that is damaged. A disc file that
// cannot be opened or read lies on a missing disc when the data folder of
// its disc is no longer a folder: the disc was taken out, its image was
// unmounted, or the folder standing in for it was moved away. Then the
// disc's absence is reported once (MissingDiscMessage, through the content
// services' messages), and every reader that meets it stays quiet and falls
// back until the disc's folder is there again; a file that is missing or
// damaged on a disc that is in place keeps its reader's own message.

#include "platform/core/CString.h"

// "Please insert the Veltrane CD #n", with " into drive ..." when a drive
// is named: the prompt of the disc search at start-up.
CString DiscInsertPrompt(int disc, const CString& drive = {});
// The one message for a disc that went away while the program runs.
CString MissingDiscMessage(int disc);

// The disc (1 or 2) whose data folder holds `path` when that folder is
// gone; 0 when the path lies on no disc or its disc is in place. The first
// time a disc is found gone since it was last seen, its absence is
// reported; later calls for the same absence are quiet.
int MissingDiscOf(const CString& path);

// Whether `path` lies on a missing disc (see MissingDiscOf): the caller's
// own message about the file stays unsaid.
inline bool IsOnMissingDisc(const CString& path)
{
    return MissingDiscOf(path) != 0;
}

// A disc file opened again: a disc reported missing whose data folder is
// back is reported again the next time it goes.
void NoteDiscFileOpened();
