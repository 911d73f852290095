#include "content/DiscPresence.h"

#include "content/ContentServices.h"
#include "platform/core/CFile.h"

namespace {

// The data folder of disc 1 or 2 whose absence has been reported, while
// it has not been seen since; empty otherwise. A disc found missing under
// another folder (the discs were located anew) is reported again.
CString& ReportedFolder(int disc)
{
    static CString reported[2];
    return reported[disc - 1];
}

// The path with one kind of separator, for comparing folder names.
CString WithForwardSeparators(const CString& path)
{
    CString text = path;
    text.Replace('\\', '/');
    return text;
}

bool LiesIn(const CString& path, const CString& folder)
{
    if (folder.IsEmpty())
        return false;
    CString prefix = WithForwardSeparators(folder);
    if (prefix.Right(1) != "/")
        prefix += '/';
    const CString file = WithForwardSeparators(path);
    return file.GetLength() > prefix.GetLength() && file.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

bool IsFolderThere(const CString& folder)
{
    CFileStatus status;
    return CFile::GetStatus(folder, status) && (status.m_attribute & CFile::directory) != 0;
}

} // namespace

CString DiscInsertPrompt(int disc, const CString& drive)
{
    CString text;
    if (drive.IsEmpty())
        text.Format("Please insert the Veltrane CD #%d", disc);
    else
        text.Format("Please insert the Veltrane CD #%d into drive %s", disc, drive.GetString());
    return text;
}

CString MissingDiscMessage(int disc)
{
    CString text;
    text.Format("The Veltrane CD #%d could not be located.\n", disc);
    return text + DiscInsertPrompt(disc);
}

int MissingDiscOf(const CString& path)
{
    // Disc 1 first: both discs share one folder when they share one drive.
    for (int disc = 1; disc <= 2; ++disc) {
        const CString folder = ContentServices().GetCDPath(disc);
        if (!LiesIn(path, folder))
            continue;
        if (IsFolderThere(folder)) {
            ReportedFolder(disc).Empty();
            return 0;
        }
        if (ReportedFolder(disc) != folder) {
            ReportedFolder(disc) = folder;
            ReportMessage(MissingDiscMessage(disc));
        }
        return disc;
    }
    return 0;
}

void NoteDiscFileOpened()
{
    for (int disc = 1; disc <= 2; ++disc) {
        if (!ReportedFolder(disc).IsEmpty() && IsFolderThere(ReportedFolder(disc)))
            ReportedFolder(disc).Empty();
    }
}
