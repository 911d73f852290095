#pragma once
// CVTVData: the item source behind the virtual lists, over a line-oriented
// text data file that may hold many thousands of records. It never loads
// the whole file: it keeps a sparse index of every 100th record (read from
// and written to a small index file next to the data) and a cache of at
// most 100 consecutive records. Derived classes say how a record line is
// read and split (ReadRecord, ParseRecord, Seek).
//
// Index file (text, CR LF on disc): the record count, then one line per
// 100th record: its file position, a blank and a four-character key (the
// record text less its last character, cut to four, padded with blanks).
//
// A data file that never opened, or that could not be reopened, gives a
// count of 0 and no items; nothing is then read from a closed file.

#include "content/CRomFile.h"
#include "platform/core/CString.h"
#include "toolkit/CVTLSDAT.h"

#include <vector>

class CVTVData : public CVListDataSource {
public:
    static constexpr int kCacheWindow = 100;
    static constexpr int kIndexStep = 100;
    static constexpr int kKeyLength = 4;

    // One cached record, as GetItemRecord hands it out: value, the three
    // extra values, the text's offset in the text block, file position.
    struct CacheEntry {
        int value = 0;
        int extra[3] = {0, 0, 0};
        int textOffset = 0;
        int position = 0;
    };

    CVTVData();
    ~CVTVData() override;
    CVTVData(const CVTVData&) = delete;
    CVTVData& operator=(const CVTVData&) = delete;

    // Opens the data file read-only, as text unless `binary` (fixed-length
    // records whose bytes must stay as they are), others allowed to read
    // and write; FALSE when it cannot be opened. Reopening keeps the mode.
    BOOL OpenDataFile(const char* path, BOOL binary = FALSE);
    // Keeps the position and closes the data file.
    void CloseDataFile();
    // Opens the data file again at the kept position and returns it; -1
    // when it cannot be opened (the source is then empty).
    int ReopenDataFile();
    // Reads the index file; one that is missing or damaged is built anew
    // from the data file (BuildIndex).
    BOOL LoadIndex(const char* indexPath);
    // Builds the index anew from the start of the data file (reopened when
    // closed) after the data file has changed.
    BOOL RebuildIndex(const char* indexPath);
    // Counts the records from the data file's current position, keeps an
    // index line for every 100th and writes the index file. When the file
    // cannot be written the scanned index is still used (reported once).
    // FALSE only when the data file cannot be read.
    BOOL BuildIndex(const char* indexPath);
    // Caches up to 100 records from the record at `position`; returns how
    // many were cached.
    int FillCache(int position);
    // As GetItemValue, and copies the entry's six integers to `record`.
    int GetItemRecord(int key, int* record);
    // Lowers the value by the cache window, not below 0.
    void StepBackWindow(int* value) const;

    int GetCount() override;
    BOOL GetItem(TV_ITEM* item) override;
    int GetRootKey() override { return 0; }
    int GetItemValue(int key) override;
    int GetNextKey(int key) override { return CacheItem(key); }
    int GetPrevKey(int key) override { return CacheItem(key - 2); }
    int GetNextShownKey(int key) override { return CacheItem(key); }
    int GetChildKey(int) override { return 0; }
    int GetMarkedKey() override { return 0; }
    int CacheItem(int index) override;
    int FindString(const char* text) override;

    // Reads the record at the data file's current position into `value`,
    // `text` (with its line end, as the index key rule expects) and the
    // current extra values, and leaves the file at the next record.
    // Returns the record's position, or -1 at the end of the file.
    virtual int ReadRecord(int* value, CString& text) = 0;
    // Splits one record line into the derived class's fields.
    virtual BOOL ParseRecord(const char* line) = 0;
    // Positions the data file so that the next ReadRecord returns the
    // first record (for 0) or the record beginning at position + 1.
    virtual int Seek(int position) = 0;
    // The record number of the record at a file position (0 when there is
    // no record there).
    virtual int GetRecordIndex(int position);

    // The index lines, for inspection.
    struct IndexLine {
        int position = 0;
        CString key; // four characters
    };
    const std::vector<IndexLine>& GetIndexLines() const { return m_indexLines; }
    int GetFirstCachedIndex() const { return m_firstCachedIndex; }
    int GetCachedCount() const { return m_cachedCount; }

protected:
    CRomFile m_dataFile;
    // Set by the derived class's parsing of the record just read.
    int m_currentExtra[3] = {0, 0, 0};

private:
    enum class FileState { NeverOpened, Open, ClosedToReopen, Failed };

    bool CanRead() const { return m_fileState == FileState::Open && m_dataFile.IsOpen(); }
    void EmptyCache();
    bool ReadIndexFile(const char* indexPath);
    bool IndexIsConsistent(int count, const std::vector<IndexLine>& lines);
    void WriteIndexFile(const char* indexPath);
    // The line for record 100 * i at or below `index` (the last line for
    // an index beyond all of them).
    int IndexLinePosition(int index) const;
    const char* CachedText(int slot) const;
    // The key of the first cached record whose text is not below `text`; 0
    // when there is none.
    int FirstCachedNotBelow(const CString& text) const;

    CacheEntry m_cache[kCacheWindow];
    std::vector<char> m_textBlock;
    int m_textUsed = 0;
    int m_firstCachedPosition = 0;
    int m_firstCachedIndex = 9999;
    int m_endCachedIndex = 0;
    int m_cachedCount = 0;
    int m_recordCount = 0;
    std::vector<IndexLine> m_indexLines;
    ULONGLONG m_savedPosition = 0;
    CString m_dataFilePath;
    UINT m_dataFileMode = 0;
    FileState m_fileState = FileState::NeverOpened;
    bool m_writeFailureReported = false;
};
