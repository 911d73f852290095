#pragma once
// CAnnotationFile: loading and saving one of the user's annotation files
// ("sticky.nte", "hilite.dat") as an archive of a record set, with the
// messages of that file.
//
// Loading opens the file read-only. A missing file and a file of no bytes
// hold no records: the set starts empty without a message, and no file is
// made until the first save (so that a run that ends before it leaves
// nothing the next run would take for damage). Any other failure to open
// is reported with its cause number; damage found while reading is
// reported and the records read before it stay.
// The user's data is never lost by a save:
// - a file that was damaged or could not be read is first copied aside to
//   "<name>.bad" (or "<name>.bad2", ... when anything, a link included,
//   has that name), made as a new file; when that
//   fails, the file is left as it is and the save is abandoned;
// - the records are written to a new temporary file of the save's own,
//   flushed to the disc and moved over the file in one step
//   (FileReplacement.h), so a crash or a full disc during a save leaves the
//   old file or the new one, never half of one, a link planted in the
//   folder is never followed, and two programs saving at once both succeed;
// - a read-only file is not replaced.
// The stores save on every change, so a save that fails is reported once:
// the same failure is not shown again until a save has succeeded.

#include "annotationrules/AnnotationServices.h"
#include "platform/core/CString.h"

class CException;
class CObject;

struct AnnotationFileTexts {
    // Followed by the framework's file-exception cause in decimal.
    const char* openFailure;
    const char* damaged;
};

class CAnnotationFile {
public:
    // earlierPath, when given, names where an older release kept the file:
    // when there is no file at path but one there, that one is loaded (and
    // left alone), and the first save writes path.
    CAnnotationFile(const CString& path, const AnnotationFileTexts& texts, const CString& earlierPath = {});

    // Both serialise `records` through an archive with a 4096-byte buffer;
    // both return TRUE when the file was read or written whole.
    BOOL Load(CObject& records);
    BOOL Save(CObject& records);

    const CString& GetPath() const { return m_path; }

private:
    CString OpenFailureText(int cause) const;
    void ReportOpenFailure(int cause) const;
    void ReportDamage() const;
    void ReportSaveFailure(int cause);
    void ReportSaveFailure(const CException& e);
    void ReportSaveFailure(const CString& text, AnnotationIcon icon);
    // Marks the source to be copied aside before it is first replaced.
    void KeepAsideBeforeSave();
    BOOL CopySourceAside();

    CString m_path;
    CString m_source;
    AnnotationFileTexts m_texts;
    bool m_keepAside = false;
    CString m_lastSaveFailure;
};
