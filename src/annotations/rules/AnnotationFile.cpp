/*
 * Loads and saves one annotation object through an archive, taking care not to lose a file it
 * could not read. Load reads m_source, which is the file's own path or an earlier place. When the
 * read fails, m_keepAside may be set, and the next Save first copies the old file to a spare name.
 * Save writes a temporary file and swaps it in only once it is complete, after which m_source is
 * the file's own path.
 */
#include "annotations/rules/AnnotationFile.h"

#include "annotations/rules/AnnotationServices.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Exceptions.h"

#include <vector>

namespace {

constexpr int kArchiveBuffer = 4096;
constexpr UINT kCopyChunk = 64 * 1024;
constexpr int kMaxAsideNames = 99;
// Longest exception text shown.
constexpr int kMaxErrorText = 255;

bool Exists(const CString& path, CFileStatus* status = nullptr)
{
    CFileStatus own;
    return CFile::GetStatus(path, status ? *status : own) != FALSE;
}

void ShowErrorText(const CException& e)
{
    AnnotationServices().ShowMessage(e.GetErrorText().Left(kMaxErrorText), AnnotationIcon::exclamation);
}

// Used while another failure is being handled, so its own exception is swallowed and the first one
// stays the one reported.
void RemoveQuietly(const CString& path)
{
    try {
        CFile::Remove(path);
    } catch (CException* e) {
        e->Delete();
    }
}

// Copies every byte of source into a new file at target; throws CFileException.
void CopyFile(const CString& source, const CString& target)
{
    CFile in(source, CFile::modeRead | CFile::shareDenyWrite);
    CFile out(target, CFile::modeCreate | CFile::modeWrite);
    try {
        std::vector<BYTE> buffer(kCopyChunk);
        // A file of 150000 bytes is read as 65536, 65536 and 18928 bytes; the next read returns 0
        // and ends the loop.
        for (UINT got; (got = in.Read(buffer.data(), kCopyChunk)) > 0;)
            out.Write(buffer.data(), got);
        out.Flush();
        out.Close();
    } catch (CException*) {
        // The target is closed before it is removed, as an open file could not be deleted. The
        // rethrown exception still belongs to the caller, who must Delete it.
        out.Abort();
        RemoveQuietly(target);
        throw;
    }
}

} // namespace

CAnnotationFile::CAnnotationFile(const CString& path, const AnnotationFileTexts& texts, const CString& earlierPath)
    : m_path(path), m_source(path), m_texts(texts)
{
    if (!earlierPath.IsEmpty() && earlierPath != path && !Exists(path) && Exists(earlierPath))
        m_source = earlierPath;
}

void CAnnotationFile::ReportOpenFailure(int cause) const
{
    CString text;
    text.Format("%s%d", m_texts.openFailure, cause);
    AnnotationServices().ShowMessage(text, AnnotationIcon::stop);
}

void CAnnotationFile::ReportDamage() const
{
    AnnotationServices().ShowMessage(m_texts.damaged, AnnotationIcon::exclamation);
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
    m_keepAside = false;
    CFile file;
    CFileException error;
    if (!file.Open(m_source, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        // A missing file is a fresh start: an empty one is created, records stays untouched and
        // the load succeeds. If creating fails too, error now holds that second cause, and this is
        // the one reported.
        if (error.m_cause == CFileException::fileNotFound &&
            file.Open(m_source, CFile::modeCreate | CFile::modeWrite, &error)) {
            file.Abort(); // nothing was written: there is nothing to lose
            return TRUE;
        }
        KeepAsideBeforeSave();
        ReportOpenFailure(error.m_cause);
        return FALSE;
    }

    BOOL whole = TRUE;
    // Declared outside the try so that it can still be closed after a failed read. What was read
    // before the failure stays in records; only the FALSE result tells the caller.
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    try {
        records.Serialize(ar);
    } catch (CArchiveException* e) {
        e->Delete();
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
        ShowErrorText(*e);
        e->Delete();
    }
    file.Abort();
    return whole;
}

BOOL CAnnotationFile::CopySourceAside()
{
    CString aside = m_source + ".bad";
    // The names tried are .bad, then .bad2 up to .bad99. If all 99 are taken the copy is refused,
    // and no older copy is overwritten.
    for (int n = 2; Exists(aside); ++n) {
        if (n > kMaxAsideNames) {
            ReportOpenFailure(CFileException::accessDenied);
            return FALSE;
        }
        aside.Format("%s.bad%d", m_source.GetString(), n);
    }
    try {
        CopyFile(m_source, aside);
    } catch (CFileException* e) {
        ReportOpenFailure(e->m_cause);
        e->Delete();
        return FALSE;
    }
    // Cleared only after a complete copy, so after a failed one the next Save tries again.
    m_keepAside = false;
    return TRUE;
}

BOOL CAnnotationFile::Save(CObject& records)
{
    if (m_keepAside && !CopySourceAside())
        return FALSE;
    CFileStatus status;
    if (Exists(m_path, &status) && (status.m_attribute & (CFile::readOnly | CFile::directory)) != 0) {
        ReportOpenFailure(CFileException::accessDenied);
        return FALSE;
    }

    const CString temporary = m_path + ".tmp";
    CFile file;
    CFileException error;
    if (!file.Open(temporary, CFile::modeCreate | CFile::modeWrite, &error)) {
        ReportOpenFailure(error.m_cause);
        return FALSE;
    }
    try {
        // The order matters: the archive hands its buffered bytes to the file, the file is flushed
        // and closed, and only then replaces the old one. A failure before Replace leaves the file
        // at m_path as it was.
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        records.Serialize(ar);
        ar.Close();
        file.Flush();
        file.Close();
        CFile::Replace(temporary, m_path);
    } catch (CException* e) {
        file.Abort();
        RemoveQuietly(temporary);
        ShowErrorText(*e);
        e->Delete();
        return FALSE;
    }
    m_source = m_path;
    return TRUE;
}
