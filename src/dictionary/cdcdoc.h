#pragma once
// CDictionaryDoc: the reader of the dictionary text DICTDEFS.ROM. It keeps
// one 81,920-byte window of the file with a cursor in it, moves the cursor
// byte by byte forward and backward (refilling the window as it crosses an
// edge), and collects one entry at a time: all its lines for the definition
// view (CDictionaryDefnLine) or only its headword line for the word list
// (CDictionaryWordListLine). It also holds the values the tab and both
// views share: the current headword, the offsets of the current and the
// top entry and the end-of-dictionary flag. The tab owns the one document;
// the document owns both line records. A file that cannot be opened leaves
// the reader empty: the cursor then rests as if at the end of the file.

#include "content/CRomFile.h"
#include "dictionary/rules/DictionaryCodes.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/CStringArray.h"

#include <memory>
#include <vector>

// The lines of the entry read last, and every entry line read since the
// definition view last started afresh (what it prints).
class CDictionaryDefnLine : public CObject {
public:
    CStringArray m_entryLines;
    CStringArray m_printLines;
};

// The headword line of the entry read last (its only element).
class CDictionaryWordListLine : public CObject {
public:
    CStringArray m_line;
};

class CDictionaryDoc : public CObject {
public:
    static constexpr DWORD kWindowSize = 81920;
    static constexpr DWORD kBackReach = 20480;
    static constexpr int kLongestLine = 2047;
    static constexpr int kLongestHeadword = kDictionaryLongestHeadword;
    static constexpr int kHeadwordStore = 99;

    // The file in the application's disc-1 data folder.
    CDictionaryDoc();
    // The file at this path (opened at once).
    explicit CDictionaryDoc(CString path);
    ~CDictionaryDoc() override;

    BOOL OpenDefinitionsFile();
    BOOL ReopenDefinitionsFile();
    void CloseDefinitionsFile();
    BOOL IsFileOpen() const { return m_file.IsOpen(); }
    DWORD GetFileLength() const { return m_fileLength; }

    void ReadDefinitionsBlock(DWORD offset);
    void PositionAt(DWORD offset);
    void Advance();
    void StepBack();
    void SkipLine();
    void PreviousEntry();
    void SeekToFraction(int n);
    // What the tab does for a looked-up word: the window from 20,480 bytes
    // before the offset, the cursor on it, both entry offsets set to it and
    // the end-of-dictionary flag cleared.
    void LocateEntry(DWORD offset);

    // Reads the entry at the cursor (after stepping back to the entry
    // before the current one when reading backwards). Its lines are added
    // to the print lines at the end, or at *printInsertAt, which then moves
    // on. Null only when the record cannot be made.
    CDictionaryDefnLine* BuildDefnLines(bool backwards = false, int* printInsertAt = nullptr);
    CDictionaryWordListLine* BuildWordListLines(bool backwards = false);
    // The two records, made when the document has none; a record that
    // cannot be made is reported in a message box and null is returned.
    CDictionaryDefnLine* EnsureDefnLine();
    CDictionaryWordListLine* EnsureWordListLine();
    CDictionaryDefnLine* GetDefnLine() const { return m_defnLine.get(); }
    CDictionaryWordListLine* GetWordListLine() const { return m_wordListLine.get(); }

    // The byte under the cursor (the end-of-file code when none).
    BYTE CurrentByte() const;
    DWORD CursorOffset() const { return m_windowStart + m_cursor; }
    DWORD WindowStart() const { return m_windowStart; }
    bool IsStopped() const { return m_stopped; }

    DWORD m_currentEntryOffset = 0;
    DWORD m_topEntryOffset = 0;
    CString m_currentHeadword;
    bool m_endOfDictionary = false;

private:
    BOOL OpenFile();
    // Shows a failure of the definitions file, unless its disc is gone
    // (that has been said once for all readers).
    void ShowFileError(const char* text) const;
    // Collects bytes up to (not including) a stop byte, at most `limit`.
    CString CollectUntil(const char* stops, int limit);

    CString m_path;
    CRomFile m_file;
    DWORD m_fileLength = 0;
    std::vector<BYTE> m_window;
    DWORD m_windowStart = 0;
    DWORD m_windowBytes = 0;
    DWORD m_cursor = 0;
    bool m_stopped = false;
    std::unique_ptr<CDictionaryDefnLine> m_defnLine;
    std::unique_ptr<CDictionaryWordListLine> m_wordListLine;
};
