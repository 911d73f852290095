/*
 * Builds the exceptions' messages, shows them and throws them. A throw helper allocates an
 * exception and throws its pointer; the catcher can call ReportError, which takes the text from
 * the virtual GetErrorText and hands it to the installed reporter or to standard error, and then
 * releases the object with Delete. The reporter is shared by the whole process and has no lock, so
 * installing one must not overlap a report on another thread.
 */
#include "platform/core/Exceptions.h"

#include "platform/core/PathText.h"

#include <cerrno>
#include <cstdio>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

// A local static is built on first use, so a reporter can be installed even while other files'
// static objects are still being initialised.
ExceptionReporter& Reporter()
{
    static ExceptionReporter reporter;
    return reporter;
}

// Puts the file name, shown in the code page, into a message, or "An
// unnamed file" when there is none.
CString WithFileName(const char* format, const CString& fileName)
{
    CString text;
    // The temporaries of this expression live until Format returns, which keeps the pointer from
    // GetString valid for the call. The format must hold exactly one %s.
    text.Format(format, fileName.IsEmpty() ? "An unnamed file" : PathForDisplay(fileName.view()).GetString());
    return text;
}

} // namespace

void SetExceptionReporter(ExceptionReporter reporter)
{
    // Installing an empty function brings back the output to standard error.
    Reporter() = std::move(reporter);
}

void CException::Delete()
{
    // The object must come from new when the flag is set, and the pointer is dead after this call.
    // With the flag cleared, the owner keeps the object.
    if (m_bAutoDelete)
        delete this;
}

int CException::ReportError(UINT type, const char* fallback) const
{
    CString text = GetErrorText();
    // An exception without a text, such as CUserException or a file exception with cause none,
    // shows the caller's fallback, and the fixed sentence when that is null too.
    if (text.IsEmpty())
        text = fallback ? fallback : "An unsupported operation was attempted.";
    if (Reporter())
        return Reporter()(text, type);
    std::fprintf(stderr, "%s\n", text.GetString());
    return 1;
}

CString CFileException::GetErrorText() const
{
    switch (m_cause) {
    // An empty text here makes ReportError turn to its fallback.
    case none: return {};
    case fileNotFound: return WithFileName("%s was not found.", m_strFileName);
    case badPath: return WithFileName("%s contains an incorrect path.", m_strFileName);
    case tooManyOpenFiles: return WithFileName("%s could not be opened because there are too many open files.", m_strFileName);
    case accessDenied: return WithFileName("Access to %s was denied.", m_strFileName);
    case invalidFile: return WithFileName("An incorrect file handle was associated with %s.", m_strFileName);
    case removeCurrentDir: return WithFileName("%s could not be removed because it is the current directory.", m_strFileName);
    case directoryFull: return WithFileName("%s could not be created because the directory is full.", m_strFileName);
    case badSeek: return WithFileName("Seek failed on %s.", m_strFileName);
    case hardIO: return WithFileName("A hardware I/O error was reported while accessing %s.", m_strFileName);
    case sharingViolation: return WithFileName("A sharing violation occurred while accessing %s.", m_strFileName);
    case lockViolation: return WithFileName("A locking violation occurred while accessing %s.", m_strFileName);
    case diskFull: return WithFileName("Disk full while accessing %s.", m_strFileName);
    case endOfFile: return WithFileName("An attempt was made to access %s past its end.", m_strFileName);
    // m_cause is a plain int, so values outside the enum arrive here together with
    // genericException.
    default: return WithFileName("An unexpected error occurred while accessing %s.", m_strFileName);
    }
}

// Folds many system errors into few causes, so the original number is worth keeping in m_lOsError.
// The causes removeCurrentDir, directoryFull, lockViolation and endOfFile do not come from here;
// code that needs them sets them itself.
int CFileException::ErrnoToCause(int error)
{
    switch (error) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case EBUSY: return sharingViolation;
    // An exhausted quota and a file over the size limit are reported as a full disk as well.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return diskFull;
    case ESPIPE: return badSeek;
    case EIO: return hardIO;
    default: return genericException;
    }
}

CString CArchiveException::GetErrorText() const
{
    switch (m_cause) {
    case none: return {};
    case readOnly: return WithFileName("Tried to write to an archive opened for loading: %s.", m_strFileName);
    case endOfFile: return WithFileName("Unexpected end of file while reading %s.", m_strFileName);
    case writeOnly: return WithFileName("Tried to read from an archive opened for storing: %s.", m_strFileName);
    case badIndex: return WithFileName("%s has an invalid format.", m_strFileName);
    case badClass: return WithFileName("%s contains an unexpected object.", m_strFileName);
    case badSchema: return WithFileName("%s contains an incorrect schema.", m_strFileName);
    // As for files, genericException and unknown numbers share this text.
    default: return WithFileName("An unexpected error occurred while reading %s.", m_strFileName);
    }
}

void AfxThrowUserException()
{
    // The default autoDelete applies, so the catcher's Delete frees the object.
    throw new CUserException;
}

void AfxThrowMemoryException()
{
    throw new CMemoryException;
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}

void AfxThrowResourceException()
{
    throw new CResourceException;
}

void AfxThrowFileException(int cause, LONG osError, const char* fileName)
{
    // A null fileName becomes an empty string in the constructor, and the message then speaks of
    // an unnamed file.
    throw new CFileException(cause, osError, fileName);
}

void AfxThrowArchiveException(int cause, const char* fileName)
{
    throw new CArchiveException(cause, fileName);
}
