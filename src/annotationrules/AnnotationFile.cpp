/*
 * Reads a record set from a disc file and writes it back, remembering between calls where the
 * records come from, whether that file must first be copied aside, and the last save failure
 * shown. A load that fails on a non-empty file at the target path sets the mark; the next save
 * then makes the copy before writing, and gives up if it cannot. New contents go to a replacement
 * file that is committed only once the archive has closed.
 */
#include "annotationrules/AnnotationFile.h"

#include "annotationrules/AnnotationServices.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileReplacement.h"

#include <cerrno>
#include <vector>

namespace {

constexpr int kArchiveBuffer = 4096;
constexpr UINT kCopyChunk = 64 * 1024;
// The names tried are .bad, then .bad2 up to .bad99, which makes 99.
constexpr int kMaxAsideNames = 99;
// Longest exception text shown.
constexpr int kMaxErrorText = 255;

// Callers that need the size or attributes pass status; for the others a local one is filled and
// dropped.
bool Exists(const CString& path, CFileStatus* status = nullptr)
{
    CFileStatus own;
    return CFile::GetStatus(path, status ? *status : own) != FALSE;
}

CString ErrorTextOf(const CException& e)
{
    return e.GetErrorText().Left(kMaxErrorText);
}

void RemoveQuietly(const CString& path)
{
    // This runs while another exception is being handled, so a failing removal must not take its
    // place.
    try {
        CFile::Remove(path);
    } catch (CException* e) {
        e->Delete();
    }
}

// Copies every byte of source into a new file at target, made new so that
// nothing already there (a link included) is written through; throws
// CFileException (EEXIST when the name is taken).
void CopyFile(const CString& source, const CString& target)
{
    CFile in(source, CFile::modeRead | CFile::shareDenyWrite);
    CFile out(target, CFile::modeCreateNew | CFile::modeWrite);
    // Both files are opened before the try, so a taken name throws past this handler and the file
    // already there is not removed; only a file made here is deleted.
    try {
        std::vector<BYTE> buffer(kCopyChunk);
        for (UINT got; (got = in.Read(buffer.data(), kCopyChunk)) > 0;)
            out.Write(buffer.data(), got);
        // Flushing and closing inside the try makes a late write error count as a failed copy, so
        // a partial file is not taken for a whole one.
        out.Flush();
        out.Close();
    } catch (CException*) {
        out.Abort();
        RemoveQuietly(target);
        throw;
    }
}

} // namespace

CAnnotationFile::CAnnotationFile(const CString& path, const AnnotationFileTexts& texts, const CString& earlierPath)
    : m_path(path), m_source(path), m_texts(texts)
{
    // Any file at path wins, even an empty one; the earlier place is read only while path has
    // none.
    if (!earlierPath.IsEmpty() && earlierPath != path && !Exists(path) && Exists(earlierPath))
        m_source = earlierPath;
}

CString CAnnotationFile::OpenFailureText(int cause) const
{
    CString text;
    text.Format("%s%d", m_texts.openFailure, cause);
    return text;
}

void CAnnotationFile::ReportOpenFailure(int cause) const
{
    AnnotationServices().ShowMessage(OpenFailureText(cause), AnnotationIcon::stop);
}

void CAnnotationFile::ReportDamage() const
{
    AnnotationServices().ShowMessage(m_texts.damaged, AnnotationIcon::exclamation);
}

void CAnnotationFile::ReportSaveFailure(int cause)
{
    ReportSaveFailure(OpenFailureText(cause), AnnotationIcon::stop);
}

void CAnnotationFile::ReportSaveFailure(const CException& e)
{
    ReportSaveFailure(ErrorTextOf(e), AnnotationIcon::exclamation);
}

void CAnnotationFile::ReportSaveFailure(const CString& text, AnnotationIcon icon)
{
    // Failures are told apart by their text, so one with another cause number is shown even
    // straight after the first.
    if (text == m_lastSaveFailure)
        return;
    m_lastSaveFailure = text;
    AnnotationServices().ShowMessage(text, icon);
}

void CAnnotationFile::KeepAsideBeforeSave()
{
    // A file from an earlier place is never replaced; an empty one holds nothing.
    CFileStatus status;
    m_keepAside = m_source == m_path && Exists(m_source, &status) &&
                  (status.m_attribute & CFile::directory) == 0 && status.m_size > 0;
}

BOOL CAnnotationFile::Load(CObject& records)
{
    // A mark left by an earlier failed load is dropped, and set again only if this load fails too.
    m_keepAside = false;
    CFile file;
    CFileException error;
    if (!file.Open(m_source, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        if (error.m_cause == CFileException::fileNotFound)
            return TRUE; // nothing kept yet: the first save makes the file
        // The file is there but would not open, so the next save must copy it first; if it still
        // cannot be read then, that save is abandoned.
        KeepAsideBeforeSave();
        ReportOpenFailure(error.m_cause);
        return FALSE;
    }
    if (file.GetLength() == 0) {
        file.Abort(); // an empty file holds no records, and nothing to lose
        return TRUE;
    }

    BOOL whole = TRUE;
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    try {
        records.Serialize(ar);
    } catch (CArchiveException* e) {
        e->Delete();
        // Records read before the break stay in the set, and the next save writes only those,
        // which is why the damaged file has to be kept.
        whole = FALSE;
        KeepAsideBeforeSave();
        ReportDamage();
    } catch (CFileException* e) {
        whole = FALSE;
        KeepAsideBeforeSave();
        ReportOpenFailure(e->m_cause);
        e->Delete();
    }
    try {
        ar.Close();
    } catch (CException* e) {
        // A failure on closing is shown but does not change the result, which rests on the reading
        // alone.
        AnnotationServices().ShowMessage(ErrorTextOf(*e), AnnotationIcon::exclamation);
        e->Delete();
    }
    file.Abort();
    return whole;
}

BOOL CAnnotationFile::CopySourceAside()
{
    CString aside = m_source + ".bad";
    for (int n = 2;; ++n) {
        try {
            CopyFile(m_source, aside);
            break;
        } catch (CFileException* e) {
            const bool taken = e->m_lOsError == EEXIST;
            const int cause = e->m_cause;
            e->Delete();
            // At n = 2 the name just refused was .bad, at 99 it was .bad98; n passes the limit
            // only when .bad99 is taken as well, and access denied is then reported.
            if (!taken || n > kMaxAsideNames) {
                ReportSaveFailure(taken ? CFileException::accessDenied : cause);
                return FALSE;
            }
        }
        aside.Format("%s.bad%d", m_source.GetString(), n);
    }
    // Cleared only after a whole copy, so a failed one is tried again at the next save.
    m_keepAside = false;
    return TRUE;
}

BOOL CAnnotationFile::Save(CObject& records)
{
    if (m_keepAside && !CopySourceAside())
        return FALSE;
    CFileStatus status;
    if (Exists(m_path, &status) && (status.m_attribute & (CFile::readOnly | CFile::directory)) != 0) {
        ReportSaveFailure(CFileException::accessDenied);
        return FALSE;
    }

    CFileReplacement replacement(m_path);
    CFile file;
    CFileException error;
    if (!replacement.Open(file, CFile::typeBinary, &error)) {
        ReportSaveFailure(error.m_cause);
        return FALSE;
    }
    try {
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        records.Serialize(ar);
        // Closing writes out what is left in the archive's buffer, so it must come before Commit,
        // or the file moved into place would lack its last records.
        ar.Close();
        replacement.Commit(file);
    } catch (CException* e) {
        replacement.Abandon(file);
        ReportSaveFailure(*e);
        e->Delete();
        return FALSE;
    }
    m_source = m_path;
    // Forgetting the last failure lets the same one be shown again if it returns.
    m_lastSaveFailure.Empty();
    return TRUE;
}
