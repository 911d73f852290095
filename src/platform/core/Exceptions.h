#pragma once
// The framework's exceptions. They are thrown as pointers (`throw new
// CFileException(...)`) and the catcher releases them with Delete().

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <functional>

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
    // Frees the exception unless it was made not to be deleted.
    void Delete();
    // Copies the message (cut to maxLength - 1 characters) and returns TRUE,
    // or FALSE with an empty text when the exception has no message.
    virtual CString GetErrorText() const { return {}; }
    // Shows the message through the framework's message box (see
    // SetExceptionReporter) and returns its answer.
    virtual int ReportError(UINT type = 0, const char* fallback = nullptr) const;

    BOOL m_bAutoDelete;
};

// How ReportError shows its text. The UI layer installs the message box;
// until then the text goes to standard error and the answer is 1 (OK).
using ExceptionReporter = std::function<int(const CString& text, UINT type)>;
void SetExceptionReporter(ExceptionReporter reporter);

class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    CString GetErrorText() const override { return "Out of memory."; }
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    CString GetErrorText() const override { return "An unsupported operation was attempted."; }
};

class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
public:
    CString GetErrorText() const override { return "A required resource was unavailable."; }
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum Cause {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName ? fileName : "")
    {
    }
    CString GetErrorText() const override;
    // The cause that stands for a C library errno value.
    static int ErrnoToCause(int error);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum Cause {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };

    explicit CArchiveException(int cause = none, const char* fileName = nullptr)
        : m_cause(cause), m_strFileName(fileName ? fileName : "")
    {
    }
    CString GetErrorText() const override;

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, const char* fileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, const char* fileName = nullptr);
