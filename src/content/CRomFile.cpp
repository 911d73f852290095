#include "content/CRomFile.h"

#include "content/ContentServices.h"
#include "content/DiscPresence.h"
#include "platform/core/PathResolver.h"

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CRomFile, CStdioFile)

namespace {

// Newest file first. The list is never destroyed: files held by objects
// that static destruction ends (the engines of the application object) still
// leave it after every static of this file is gone.
std::vector<CRomFile*>& AllFiles()
{
    static auto* const files = new std::vector<CRomFile*>;
    return *files;
}

BOOL& Suspended()
{
    static BOOL suspended = FALSE;
    return suspended;
}

// The resolved data folder of a disc, empty when it has none.
CString DiscFolder(int disc)
{
    const ResolvedPath folder = ResolvePath(ContentServices().GetCDPath(disc));
    return folder ? folder.path : CString();
}

} // namespace

CRomFile::CRomFile()
{
    auto& files = AllFiles();
    files.insert(files.begin(), this);
}

CRomFile::~CRomFile()
{
    auto& files = AllFiles();
    files.erase(std::remove(files.begin(), files.end(), this), files.end());
}

BOOL CRomFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    m_openFlags = (openFlags & typeText) ? openFlags : (openFlags | typeBinary);
    const BOOL opened = CStdioFile::Open(fileName, m_openFlags, error);
    m_opened = TRUE; // after the base, whose open first aborts through Abort
    // A file that will not open because its whole disc is gone has the
    // disc's absence said once for all readers.
    if (opened)
        NoteDiscFileOpened();
    else
        MissingDiscOf(fileName);
    return opened;
}

void CRomFile::Close()
{
    m_opened = FALSE;
    m_savedPath.Empty();
    if (IsOpen())
        CStdioFile::Close();
}

void CRomFile::Abort()
{
    m_opened = FALSE;
    m_savedPath.Empty();
    CStdioFile::Abort();
}

ULONGLONG CRomFile::GetPosition() const
{
    return Suspended() ? m_savedPosition : CStdioFile::GetPosition();
}

void CRomFile::SuspendAll()
{
    for (CRomFile* file : AllFiles()) {
        if (file->m_opened && file->IsOpen())
            file->Suspend();
    }
    Suspended() = TRUE;
}

BOOL CRomFile::ResumeAll()
{
    // Another disc may be in the drive now: its names are looked up afresh.
    ForgetResolvedPaths();
    Suspended() = FALSE;
    BOOL all = TRUE;
    for (CRomFile* file : AllFiles()) {
        if (file->m_opened && !file->m_savedPath.IsEmpty() && !file->Resume())
            all = FALSE;
    }
    return all;
}

BOOL CRomFile::IsSuspended()
{
    return Suspended();
}

void CRomFile::Suspend()
{
    m_savedPath = GetFilePath();
    m_savedPosition = CStdioFile::GetPosition();
    RememberDiscPath();
    CStdioFile::Abort();
}

BOOL CRomFile::Resume()
{
    const CString path = PathToReopen();
    const ULONGLONG position = m_savedPosition;
    m_savedPath.Empty();
    m_savedRelativePath.Empty();
    m_savedPosition = 0;
    m_savedDisc = 0;
    if (!Open(path, m_openFlags))
        return FALSE;
    try {
        Seek(static_cast<LONGLONG>(position), begin);
        return TRUE;
    } catch (CException* error) {
        error->Delete();
    }
    CStdioFile::Abort();
    return FALSE;
}

void CRomFile::RememberDiscPath()
{
    m_savedDisc = 0;
    m_savedRelativePath.Empty();
    for (int disc = 1; disc <= 2; ++disc) {
        const CString folder = DiscFolder(disc);
        if (folder.IsEmpty())
            continue;
        const CString prefix = folder.Right(1) == "/" ? folder : folder + '/';
        if (m_savedPath.GetLength() > prefix.GetLength() && m_savedPath.Left(prefix.GetLength()) == prefix) {
            m_savedDisc = disc;
            m_savedRelativePath = m_savedPath.Mid(prefix.GetLength());
            return;
        }
    }
}

CString CRomFile::PathToReopen() const
{
    if (m_savedDisc == 0)
        return m_savedPath;
    const ResolvedPath path = ResolveDataPath(ContentServices().GetCDPath(m_savedDisc), m_savedRelativePath);
    return path ? path.path : m_savedPath;
}
