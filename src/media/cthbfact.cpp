/*
 * Picks and builds the thumbnail for a reference. CreateThumbnail runs MakeThumbnail, which asks
 * FirstLineFor for a text from one of the two indexes, chooses the class by the item's type, and
 * leaves maps, pictures and movies to MakePictureThumbnail, where the item is loaded and its
 * picture decoded. The status flags kept by the indexes decide whether a look-up is tried at all.
 */
#include "media/cthbfact.h"

#include "content/cgrfdoc.h"
#include "content/cref.h"
#include "media/Cbmpthmb.h"
#include "media/rules/ThumbnailChoice.h"
#include "media/cmartthb.h"
#include "media/ctxtthmb.h"
#include "media/cvidthmb.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/MessageBox.h"
#include "shell/vtapp.h"

#include <memory>

IMPLEMENT_DYNAMIC(CThumbnailFactory, CObject)

namespace {

constexpr const char* kDataBaseMissing =
    "The First Line Text data base file is damaged or missing, Please re-install the application to repair the "
    "data base";

std::unique_ptr<CDib> TakePicture(CDibPtr picture)
{
    // The decoder's deleter is the toolkit's delete, which this subsystem
    // sees directly.
    return std::unique_ptr<CDib>(picture.release());
}

} // namespace

CThumbnailFactory::CThumbnailFactory(const ThumbnailFactoryFiles& files)
    : m_firstLines(files.firstLineData, files.firstLineIndex), m_flagLines(files.flagFile, files.flagIndex)
{
    // The two indexes are set up in separate try blocks, so an exception from the first-line files
    // still lets the flag index load. Files are opened or loaded only after the check or build
    // before them has succeeded.
    try {
        if (m_firstLines.CheckFirstLineIndex())
            m_firstLines.OpenFirstLineFiles();
    } catch (CException* error) {
        error->Delete();
    }
    try {
        if (m_flagLines.BuildFlagIndex())
            m_flagLines.LoadFlagIndex();
    } catch (CException* error) {
        error->Delete();
    }
    // The flag alone does not raise the box: the data file is tried once more for shared reading,
    // and the message appears when that open fails too.
    if (m_firstLines.GetStatus() & kFirstLineDataMissing) {
        CFile data;
        if (!data.Open(files.firstLineData, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
            AfxMessageBox(kDataBaseMissing, MB_OK | MB_ICONERROR);
    }
}

CThumbnailFactory::~CThumbnailFactory() = default;

ThumbnailFactoryFiles CThumbnailFactory::ProgramFiles()
{
    ThumbnailFactoryFiles files;
    const CVTApp* app = CVTApp::Get();
    if (!app)
        return files;
    const CString userFiles = app->GetUserFileDir();
    files.firstLineData = app->GetAppDir() + "firstln.dat";
    files.firstLineIndex = userFiles + "firstln.ndx";
    files.flagFile = app->GetDownloadDir() + "flag.upd";
    files.flagIndex = userFiles + "flagfln.ndx";
    return files;
}

const CString* CThumbnailFactory::GetFirstLine(DWORD number) { return m_firstLines.GetFirstLine(number); }

const CString* CThumbnailFactory::GetOnlineFirstLine(DWORD number) { return m_flagLines.GetOnlineFirstLine(number); }

BOOL CThumbnailFactory::ReloadFlagIndex() { return m_flagLines.ReloadFlagIndex(); }

BOOL CThumbnailFactory::BuildFlagIndex() { return m_flagLines.BuildFlagIndex(); }

BOOL CThumbnailFactory::LoadFlagIndex() { return m_flagLines.LoadFlagIndex(); }

BOOL CThumbnailFactory::CheckFirstLineIndex() { return m_firstLines.CheckFirstLineIndex(); }

BOOL CThumbnailFactory::OpenFirstLineFiles() { return m_firstLines.OpenFirstLineFiles(); }

const CString* CThumbnailFactory::FirstLineFor(const CReference& reference)
{
    // An index that is not ready gives null instead of a look-up, which MakeThumbnail treats as no
    // first line.
    switch (FirstLineSourceFor(reference.GetType(), reference.GetRin(), reference.IsAvailable())) {
    case FirstLineSource::Disc:
        return (m_firstLines.GetStatus() & kFirstLineReady) ? GetFirstLine(reference.GetRin()) : nullptr;
    case FirstLineSource::Online:
        return (m_flagLines.GetStatus() & kFlagIndexReady) ? GetOnlineFirstLine(reference.GetRin()) : nullptr;
    case FirstLineSource::None: break;
    }
    return nullptr;
}

CThumbnail* CThumbnailFactory::CreateThumbnail(const CReference& reference)
{
    // Running out of memory becomes a null result, like that of an item without a thumbnail. Other
    // exceptions pass on to the caller, among them the file exception that the CVideoThumbnail
    // constructor throws for a missing movie.
    try {
        return MakeThumbnail(reference);
    } catch (CMemoryException* error) {
        error->Delete();
        return nullptr;
    }
}

CThumbnail* CThumbnailFactory::MakeThumbnail(const CReference& reference)
{
    // The look-ups overwrite their text: the thumbnail gets a copy.
    const CString* found = FirstLineFor(reference);
    // Null and empty are kept apart: a text thumbnail needs a text with content, while pictures
    // and movies get an empty text as it is and a null pointer when nothing was found.
    const bool hasFirstLine = found != nullptr;
    const CString firstLine = found ? *found : CString();
    // CTextThumbnail uses this title just for a reference that is not available; otherwise it
    // takes the reference's own.
    const CString title = m_flagLines.GetTitle();
    const ThumbnailKind choice = ThumbnailKindFor(reference.GetType(), reference.HasLinkedItem());
    switch (choice) {
    case ThumbnailKind::Text:
        if (!hasFirstLine || firstLine.IsEmpty())
            return nullptr;
        return new CTextThumbnail(reference, &firstLine, &title);
    case ThumbnailKind::MiniArticle: return new CMiniArticleThumbnail(reference);
    case ThumbnailKind::Map:
    case ThumbnailKind::Picture:
    case ThumbnailKind::Movie: return MakePictureThumbnail(reference, choice, hasFirstLine ? &firstLine : nullptr);
    case ThumbnailKind::None: break;
    }
    return nullptr;
}

CThumbnail* CThumbnailFactory::MakePictureThumbnail(const CReference& reference, ThumbnailKind choice,
                                                    const CString* firstLine)
{
    // The document loads a clone, because the caller's reference is const; the thumbnail is built
    // from the caller's one.
    std::unique_ptr<CReference> loaded = reference.Clone();
    CGrfDocument document;
    document.Load(*loaded, TRUE);
    if (choice == ThumbnailKind::Map)
        m_pictureCaption = document.GetTitle();
    CString moviePath;
    if (choice == ThumbnailKind::Movie) {
        // The movie lies on the disc that holds the item's container.
        const int disc = document.GetDisc() == 2 ? 2 : 1;
        // Any disc number but 2 counts as disc 1, so 0 and 3 both give the path of disc 1. An
        // empty file name leaves the path empty, which the CVideoThumbnail constructor answers
        // with a file exception.
        const CString name = document.GetMediaFileName();
        moviePath = name.IsEmpty() ? CString() : ContentServices().GetCDPath(disc) + name;
    }
    // A picture that cannot be read leaves the thumbnail an empty frame,
    // without a box of its own: the reader that failed (a missing disc, a
    // damaged file) has said why, once, and a page of thumbnails would
    // otherwise raise one box per thumbnail.
    std::unique_ptr<CDib> picture = TakePicture(document.CreatePicture());
    switch (choice) {
    case ThumbnailKind::Map: return new CBitmapThumbnail(std::move(picture), reference, &m_pictureCaption);
    case ThumbnailKind::Movie: return new CVideoThumbnail(m_sound, moviePath, std::move(picture), reference, firstLine);
    default: return new CBitmapThumbnail(std::move(picture), reference, firstLine);
    }
}
