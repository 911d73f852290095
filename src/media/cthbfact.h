#pragma once
// CThumbnailFactory: the application's one maker of thumbnails. A view
// hands it a reference and gets a new thumbnail window of the class that
// suits the item's kind, not yet created and owned by the caller, or none:
// a text thumbnail for articles and tables (with the item's first line),
// a mini-article view for online mini-articles, a picture thumbnail for
// maps and media without a movie, a movie thumbnail for media with one.
//
// It keeps the two first-line sources: for items on disc the first-line
// data base (firstln.dat installed beside the program, with the bucket
// index firstln.ndx it builds itself), for online items the online extras
// index flag.upd in the download folder (with its record index
// flagfln.ndx). Both index files go to the folder of the user's files (the
// program folder when it takes new files, else the user's configuration
// folder) and are replaced in one step. The application creates the
// factory once at start-up; the media browser and the Plus window rebuild
// its flag index when a new flag.upd has arrived.
//
// The look-ups hand out the factory's own text, valid until the next
// look-up; the thumbnails copy it.

#include "media/rules/FirstLineIndex.h"
#include "media/rules/FlagLineIndex.h"
#include "media/ThumbnailSound.h"
#include "media/rules/ThumbnailChoice.h"
#include "platform/core/CObject.h"
#include "shell/rules/ServiceBases.h"

class CReference;

struct ThumbnailFactoryFiles {
    CString firstLineData;  // firstln.dat
    CString firstLineIndex; // firstln.ndx
    CString flagFile;       // flag.upd
    CString flagIndex;      // flagfln.ndx
};

class CThumbnailFactory : public CObject, public CThumbnailFactoryBase {
    DECLARE_DYNAMIC(CThumbnailFactory)
public:
    // Checks or rebuilds both indexes and opens the files; failures are
    // kept in the status flags. A missing firstln.dat is reported once.
    explicit CThumbnailFactory(const ThumbnailFactoryFiles& files);
    ~CThumbnailFactory() override;

    // The files of the running program.
    static ThumbnailFactoryFiles ProgramFiles();

    CThumbnail* CreateThumbnail(const CReference& reference) override;

    const CString* GetFirstLine(DWORD number);
    const CString* GetOnlineFirstLine(DWORD number);
    // Rebuilds flagfln.ndx from the flag file and loads it again; 1, or 0
    // when that failed (online items then get no first line).
    BOOL ReloadFlagIndex();
    BOOL BuildFlagIndex();
    BOOL LoadFlagIndex();
    BOOL CheckFirstLineIndex();
    BOOL OpenFirstLineFiles();

    // The first-line and flag-index status flags (FirstLineIndex.h,
    // FlagLineIndex.h).
    DWORD GetStatus() const { return m_firstLines.GetStatus() | m_flagLines.GetStatus(); }
    // The title of the last map made into a thumbnail.
    const CString& GetPictureCaption() const { return m_pictureCaption; }

private:
    CThumbnail* MakeThumbnail(const CReference& reference);
    CThumbnail* MakePictureThumbnail(const CReference& reference, ThumbnailKind choice, const CString* firstLine);
    const CString* FirstLineFor(const CReference& reference);

    FirstLineIndex m_firstLines;
    FlagLineIndex m_flagLines;
    CString m_pictureCaption;
    // The movie sound of the video thumbnails made here.
    ThumbnailSound m_sound;
};

