#pragma once
// CRomFile: the file class for files that stay open on a disc for a long
// time (VT.DAT, the search indexes, the era file, list data, credits pages).
// All of them sit on one list, so that before a disc swap every open one can
// be closed (SuspendAll) and afterwards reopened at the position it had
// (ResumeAll). A suspended file remembers its disc and its path relative to
// that disc's data folder, so a disc that comes back under another mount
// point is found again. A file that cannot be reopened stays closed; its
// reads then throw the framework's file exception (invalidFile).

#include "platform/core/CStdioFile.h"

class CRomFile : public CStdioFile {
    DECLARE_DYNAMIC(CRomFile)
public:
    CRomFile();
    ~CRomFile() override;

    // Marks the file opened (also when the open fails) and opens it, in
    // binary unless typeText is asked for. A failure because the file's
    // disc is gone reports the missing disc once (DiscPresence.h).
    BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
    // Closes the file unless a suspension has closed it already; either way
    // it is no longer marked opened, so a resume leaves it closed.
    void Close() override;
    void Abort() override;
    // While suspended: the position saved at the suspension.
    ULONGLONG GetPosition() const override;

    BOOL IsMarkedOpen() const { return m_opened; }

    // Closes every open file of the list, saving its path and position.
    static void SuspendAll();
    // Forgets the resolved paths the platform keeps (the disc may have
    // changed) and reopens every suspended file at its saved position. FALSE
    // when one of them could not be reopened (it stays closed).
    static BOOL ResumeAll();
    static BOOL IsSuspended();

private:
    void Suspend();
    BOOL Resume();
    // The disc whose data folder holds the file (disc 1 first, as both share
    // one folder when they share one drive) and the path inside it; disc 0
    // and the whole path when it lies on neither.
    void RememberDiscPath();
    CString PathToReopen() const;

    BOOL m_opened = FALSE;
    ULONGLONG m_savedPosition = 0;
    CString m_savedPath;
    int m_savedDisc = 0;
    CString m_savedRelativePath;
    UINT m_openFlags = 0;
};
