#pragma once
// The one way to tell the program that "flag.upd" in the download folder
// changed: a new one arrived, or the downloads were deleted and it is gone.
// "VTUpdateFlagFile" goes to the frame and then to every window under it
// (each rereads the file or empties what it showed of it), after which the
// thumbnail factory rebuilds its index of the file. The message is the
// protocol between the Plus window and the windows under the frame; those
// that take it are the media browser (RebuildDataBase), the Online Extras
// tab and the Plus window itself.

class CWnd;

void AnnounceFlagFileChange(CWnd& frame);
