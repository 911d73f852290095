#pragma once
// CZozuZavadavDataBase: the media browser's own files, which it builds from
// the disc's category list jlcatmrg.dat and the online extras index
// flag.upd, and the reading of their filter lists.
//
// - jlmerge.dat: one record per item in title order, fixed columns: the
//   category digit, the two-digit content code, the item number in nine
//   characters, the title; lines end in CR LF.
// - jlfilter.ndx: 107 lists of record offsets (one per pair of category 0-8
//   and content slot 0-11 but (0, 0)), each offset a decimal line and each
//   list ended by "-1"; then a directory of "start|count" lines, one per
//   list; then the directory's offset as a 32-bit little-endian number.
// - jlmerge.idx, the title index of jlmerge.dat, is written by the find
//   list's item source (CVTVData) beside the pair.
//
// The three files live in one folder of their own, a SwappedFolder: a
// rebuild writes jlmerge.dat and jlfilter.ndx into a new folder, checks
// them together and only then puts that folder in place with one rename
// (the old title index goes with the old pair). The files in place are
// therefore always a whole, consistent pair, wherever a rebuild is stopped;
// a failure keeps the old pair.
// Messages go to the reporter the owner gives (the browser window shows
// them in message boxes); the data base never shows anything itself.

#include "browser/rules/BrowserCodes.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <functional>
#include <string>
#include <vector>

class CFile;
class CFileException;
class CPipeRecord;

// Where the browser's files are.
struct ZozuZavadavFiles {
    CString categoryList; // jlcatmrg.dat on disc 1
    CString flagFile;     // flag.upd in the download folder
    CString folder;       // of jlmerge.dat, jlmerge.idx and jlfilter.ndx, ending in '/'

    // The folder of the three files in the user-file folder.
    static constexpr const char* kFolderName = "jldata";
    static constexpr const char* kMergedName = "jlmerge.dat";
    static constexpr const char* kFilterName = "jlfilter.ndx";

    CString Merged() const { return folder + kMergedName; }
    CString Index() const { return folder + "jlmerge.idx"; }
    CString Filter() const { return folder + kFilterName; }
};

// One list of jlfilter.ndx: the byte offset of its first line and the
// number of offsets in it.
struct ZozuZavadavFilterList {
    LONG start = 0;
    LONG count = 0;
};

class CZozuZavadavDataBase {
public:
    using Reporter = std::function<void(const CString& text, UINT type)>;

    // What a rebuild says when its output cannot be opened, and the browser
    // when it refuses a rebuild while it reads the files.
    static constexpr const char* kOutputInUseMessage =
        "Veltrane is unable to open the zozu zavadav output data file\nIt is currently in use.\nPlease try agin later";

    // Online titles longer than this are cut to it in jlmerge.dat.
    static constexpr int kLongestTitle = 103;

    // What the window's creation finds in place.
    enum class State {
        Ready,       // a consistent pair, not older than flag.upd
        Missing,     // no jlmerge.dat
        OnlineNewer, // flag.upd changed after jlmerge.dat was built
        Damaged,     // jlfilter.ndx unreadable or not matching jlmerge.dat
    };

    // Shown before the files are built anew because they are damaged.
    static constexpr const char* kDamagedMessage =
        "The Zozu Zavadav data base has been damaged.\nPlease wait for it to be rebuilt.\n Thank You for your patience";

    // What the window says before it builds the files anew for what the
    // check found; null when they are ready and are kept.
    static const char* MessageBeforeRebuild(State state);

    CZozuZavadavDataBase(ZozuZavadavFiles files, Reporter report);

    const ZozuZavadavFiles& Files() const { return m_files; }

    State CheckFiles() const;
    // True when the title index jlmerge.idx is missing, or older than the
    // merged file it indexes, or the merged file is missing: a fresh merged
    // file needs a fresh index.
    bool IndexOutOfDate() const;
    // Whether the disc of the category list is gone (DiscPresence.h): its
    // absence is then said once for all readers, and a rebuild, which reads
    // that list, is not tried.
    bool IsCategoryDiscMissing() const;
    // Builds jlmerge.dat and jlfilter.ndx anew, without a jlmerge.idx;
    // FALSE (after its message) when the files in place were kept, and
    // FALSE without one of its own when the category list's disc is gone.
    BOOL Rebuild();
    // Reads the directory of jlfilter.ndx; FALSE, with every list empty,
    // when the file is damaged.
    BOOL ReadDirectory();
    ZozuZavadavFilterList GetList(int category, int slot) const;
    // The offsets of the list at `start` (at most `count`, up to its "-1"
    // line); FALSE when the list cannot be read.
    BOOL LoadFilterOffsets(LONG start, LONG count, std::vector<LONG>& offsets) const;

    // The record of a jlcatmrg.dat line (without its line end); FALSE when
    // the line is not one, `badCategory` set when its category code is
    // unknown.
    static BOOL MakeDiscRecord(const CString& line, CString& record, bool& badCategory);
    // The record of a flag.upd record; FALSE for a web site ("WS"), a
    // record without title or id, or an id that is no content number.
    static BOOL MakeOnlineRecord(const CPipeRecord& pipeRecord, CString& record);
    // Writes the filter index of a merged file; FALSE after its message.
    BOOL WriteFilterIndex(const CString& mergedPath, const CString& filterPath);
    // Reads and checks a filter index against its merged file: its
    // directory offset and 107 directory lines, every list's "-1" end, the
    // counts of each content adding up over the categories, and that the
    // last record the lists name is the merged file's last line.
    static BOOL ReadFilterDirectory(const CString& filterPath, const CString& mergedPath,
                                    std::vector<ZozuZavadavFilterList>& lists);

private:
    // Writes the merged records to `path`; FALSE after its message.
    BOOL WriteMergedFile(const CString& path);
    void Report(const CString& text, UINT type) const;
    // Opens `file` on `path`; FALSE after reporting `failure` when it
    // cannot be opened.
    BOOL OpenOrReport(CFile& file, const CString& path, UINT flags, const char* failure) const;
    // Reports the error's text and deletes it.
    void ReportFileError(CFileException* e) const;
    // Writes the index text to the filter file, reporting a failure.
    BOOL WriteIndexFile(const CString& filterPath, const std::string& text);

    ZozuZavadavFiles m_files;
    Reporter m_report;
    std::vector<ZozuZavadavFilterList> m_lists;
};
