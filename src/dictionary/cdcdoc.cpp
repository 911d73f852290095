/*
 * Reads the dictionary text through a buffered window and cuts it into entries. A file offset is
 * m_windowStart plus m_cursor; CurrentByte looks there, and Advance and StepBack move by one byte
 * and load another window at either edge. PositionAt and LocateEntry place the cursor,
 * PreviousEntry searches back for an entry's start, and the two Build methods collect lines and
 * leave the cursor past the entry, so that repeated calls read on. The loops that read forward end
 * on m_stopped, which is cleared whenever a block is read or a position is set.
 */
#include "dictionary/cdcdoc.h"

#include "content/DiscPresence.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinStyles.h"
#include "shell/rules/DiscLocator.h"
#include "shell/vtapp.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr const char* kDefinitionsName = "DICTDEFS.ROM";
constexpr BYTE kLineFeed = 0x0A;
constexpr BYTE kTab = 0x09;
constexpr const char* kNoDefnLineMessage = "Unable to create the Dictionary Word Line.";
constexpr const char* kNoWordListLineMessage = "Unable to create the Dictionary Word List Line.";

// Makes the record in `slot` when there is none; a memory shortage is
// reported with `failure` and leaves the slot empty.
template <class Record>
Record* EnsureRecord(std::unique_ptr<Record>& slot, const char* failure)
{
    // After a failure the slot is still empty, so the next call tries again and, if it fails too,
    // shows the message again.
    if (!slot) {
        try {
            slot = std::make_unique<Record>();
        } catch (const std::bad_alloc&) {
            AfxMessageBox(failure, MB_OK | MB_ICONEXCLAMATION);
        }
    }
    return slot.get();
}

CString DefaultPath()
{
    CVTApp* app = CVTApp::Get();
    return WithFinalSeparator(app ? app->GetCDPath(1) : CString()) + kDefinitionsName;
}

} // namespace

CDictionaryDoc::CDictionaryDoc() : CDictionaryDoc(DefaultPath()) {}

CDictionaryDoc::CDictionaryDoc(CString path) : m_path(std::move(path))
{
    OpenDefinitionsFile();
}

CDictionaryDoc::~CDictionaryDoc()
{
    // Close can throw, as CloseDefinitionsFile allows for, and an exception must not leave a
    // destructor; Abort is used instead.
    if (m_file.IsOpen())
        m_file.Abort();
}

void CDictionaryDoc::ShowFileError(const char* text) const
{
    if (!IsOnMissingDisc(m_path))
        ShowErrorMessage(text);
}

BOOL CDictionaryDoc::OpenFile()
{
    CFileException error;
    if (!m_file.Open(m_path, CFile::modeRead | CFile::typeBinary, &error)) {
        ShowFileError(">>> Error opening dict_definition_file");
        return FALSE;
    }
    try {
        // Offsets are 32 bits wide, so a longer file counts as 0xFFFFFFFF bytes. When the length
        // cannot be had it is taken as 0, and Advance then stops at the end of the window instead
        // of loading the next one.
        m_fileLength = static_cast<DWORD>(std::min<ULONGLONG>(m_file.GetLength(), 0xFFFFFFFFu));
    } catch (CException* failure) {
        failure->Delete();
        m_fileLength = 0;
    }
    // Blocks are read straight into this buffer, up to kWindowSize bytes, so it must have its full
    // size before the first read.
    m_window.assign(kWindowSize, 0);
    m_windowStart = 0;
    m_windowBytes = 0;
    m_cursor = 0;
    return TRUE;
}

BOOL CDictionaryDoc::OpenDefinitionsFile()
{
    return m_file.IsOpen() ? TRUE : OpenFile();
}

BOOL CDictionaryDoc::ReopenDefinitionsFile()
{
    if (m_file.IsOpen())
        return TRUE;
    // OpenFile sets both values to 0, so they are kept here. The cursor is put back last because
    // reading the block resets it as well, and it is cut to the bytes that came in.
    const DWORD start = m_windowStart;
    const DWORD cursor = m_cursor;
    if (!OpenFile())
        return FALSE;
    // The views go on where they were.
    ReadDefinitionsBlock(start);
    m_cursor = std::min(cursor, m_windowBytes);
    return TRUE;
}

void CDictionaryDoc::CloseDefinitionsFile()
{
    if (!m_file.IsOpen())
        return;
    try {
        m_file.Close();
    } catch (CException* failure) {
        failure->Delete();
        ShowErrorMessage(">>> Error closing dict_definition_file : DICTDEFS.rom");
        m_file.Abort();
    }
    // With m_windowBytes at 0, CurrentByte gives the end-of-file code and does not touch the freed
    // buffer. m_windowStart and m_cursor are left as they are for ReopenDefinitionsFile.
    m_window.clear();
    m_window.shrink_to_fit();
    m_windowBytes = 0;
}

void CDictionaryDoc::ReadDefinitionsBlock(DWORD offset)
{
    // The window is emptied before anything can fail, so a closed file, a failed seek or a failed
    // read leaves the reader on the end-of-file code and not on old bytes.
    m_cursor = 0;
    m_windowBytes = 0;
    m_stopped = false;
    m_windowStart = offset;
    if (!m_file.IsOpen()) {
        ShowFileError(">>> Error reading dict_definition_file");
        return;
    }
    try {
        m_file.Seek(static_cast<LONGLONG>(offset), CFile::begin);
    } catch (CException* failure) {
        failure->Delete();
        ShowFileError(">>> Error seeking dict_definition_file");
        return;
    }
    try {
        m_windowBytes = m_file.Read(m_window.data(), kWindowSize);
    } catch (CException* failure) {
        failure->Delete();
        m_windowBytes = 0;
    }
    if (m_windowBytes == 0)
        ShowFileError(">>> Error reading dict_definition_file");
}

void CDictionaryDoc::PositionAt(DWORD offset)
{
    // A window that covers the offset is kept. Otherwise the new one begins 20,480 bytes earlier,
    // so that stepping back needs no further read at once: offset 100,000 loads from 79,520 with
    // the cursor at 20,480. The first comparison also keeps the unsigned subtraction in the second
    // from wrapping.
    if (offset < m_windowStart || offset - m_windowStart >= kWindowSize || m_windowBytes == 0)
        ReadDefinitionsBlock(offset > kBackReach ? offset - kBackReach : 0);
    m_cursor = std::min(offset - m_windowStart, m_windowBytes);
    m_stopped = false;
}

void CDictionaryDoc::LocateEntry(DWORD offset)
{
    m_endOfDictionary = false;
    // Unlike PositionAt, this reads the block again even when the window already holds the offset.
    ReadDefinitionsBlock(offset > kBackReach ? offset - kBackReach : 0);
    m_cursor = std::min(offset - m_windowStart, m_windowBytes);
    m_stopped = false;
    m_currentEntryOffset = offset;
    m_topEntryOffset = offset;
}

BYTE CDictionaryDoc::CurrentByte() const
{
    return m_cursor < m_windowBytes ? m_window[m_cursor] : dictcode::kEndOfFile;
}

void CDictionaryDoc::Advance()
{
    if (CurrentByte() == dictcode::kEndOfFile)
        m_stopped = true;
    if (m_stopped)
        return;
    if (++m_cursor < m_windowBytes)
        return;
    // Windows follow each other without a gap: one of 81,920 bytes at 0 is followed by one at
    // 81,920, with the cursor on its first byte. At the end of the file the cursor rests one past
    // the last byte.
    const DWORD next = m_windowStart + m_windowBytes;
    if (next >= m_fileLength || !m_file.IsOpen()) {
        m_stopped = true;
        return;
    }
    ReadDefinitionsBlock(next);
    if (m_windowBytes == 0) {
        ShowFileError(">>> Error reading dictionary file");
        m_stopped = true;
    }
}

void CDictionaryDoc::StepBack()
{
    // Without the file there is nothing to step back into (and no read to
    // report once for every window's worth of the way back).
    if (!m_file.IsOpen())
        return;
    if (m_cursor > 0) {
        --m_cursor;
        return;
    }
    if (m_windowStart == 0)
        return;
    const DWORD oldStart = m_windowStart;
    ReadDefinitionsBlock(oldStart > kBackReach ? oldStart - kBackReach : 0);
    // This is the byte just before the old window: from a start of 81,920 the new window begins at
    // 61,440 and the cursor is 20,479, which is offset 81,919.
    m_cursor = std::min(oldStart - 1 - m_windowStart, m_windowBytes);
}

void CDictionaryDoc::SkipLine()
{
    while (!m_stopped && CurrentByte() != kLineFeed && CurrentByte() != dictcode::kEndOfFile)
        Advance();
    Advance();
}

void CDictionaryDoc::PreviousEntry()
{
    if (!m_file.IsOpen())
        return;
    // The search begins at the current entry, because the cursor may have read far past it. One
    // step back comes first, since the loop would otherwise end at once on that entry's own start
    // code. Offset 0 ends the search too, so a call made there stays there.
    PositionAt(m_currentEntryOffset);
    StepBack();
    while (CurrentByte() != dictcode::kEntryStart && CursorOffset() > 0)
        StepBack();
    m_currentEntryOffset = CursorOffset();
    m_topEntryOffset = m_currentEntryOffset;
}

void CDictionaryDoc::SeekToFraction(int n)
{
    n = std::clamp(n, 0, 20);
    // The product is taken in 64 bits, as 20 times a length above about 214 million does not fit
    // in 32. Step 10 of a 4,000,000-byte file gives 2,000,000.
    DWORD offset = static_cast<DWORD>(static_cast<unsigned long long>(n) * m_fileLength / 20);
    // The last step would land on the very end of the file, so it goes back 500 bytes to have text
    // to search.
    if (n == 20)
        offset = offset > 500 ? offset - 500 : 0;
    PositionAt(offset);
    while (!m_stopped && CurrentByte() != dictcode::kEntryStart && CurrentByte() != dictcode::kEndOfFile)
        Advance();
    // If no entry start turns up, m_currentHeadword keeps its old value. Otherwise the cursor ends
    // on the byte that closes the headword, not on the entry's start.
    if (CurrentByte() == dictcode::kEntryStart) {
        std::string headword;
        // The headword ends at a blank, and at the end of its part or line.
        while (!m_stopped) {
            const BYTE b = CurrentByte();
            if (b == ' ' || b == dictcode::kEndOfFile || b == kLineFeed || b == dictcode::kHeadwordEnd || b == ',')
                break;
            // A plain blank has already ended the loop, so a blank within the headword comes from
            // kBlank. Characters beyond the longest length are dropped while the cursor moves on.
            if (!dictcode::IsCode(b) && b != kTab && headword.size() < static_cast<std::size_t>(kLongestHeadword))
                headword += b == dictcode::kBlank ? ' ' : static_cast<char>(b);
            Advance();
        }
        m_currentHeadword = CString(headword);
    }
    if (CurrentByte() == dictcode::kEndOfFile)
        m_endOfDictionary = true;
}

// Leaves the cursor on the stop byte for the caller to step over. Bytes past the limit are read
// but dropped, so the cursor ends in the same place whatever the limit. The closing zero of stops
// is not searched for, so a zero byte in the text does not end the line.
CString CDictionaryDoc::CollectUntil(const char* stops, int limit)
{
    std::string text;
    while (!m_stopped) {
        const BYTE b = CurrentByte();
        if (b == dictcode::kEndOfFile || std::memchr(stops, b, std::strlen(stops)))
            break;
        if (text.size() < static_cast<std::size_t>(limit))
            text += static_cast<char>(b);
        Advance();
    }
    return CString(text);
}

CDictionaryDefnLine* CDictionaryDoc::EnsureDefnLine()
{
    return EnsureRecord(m_defnLine, kNoDefnLineMessage);
}

CDictionaryWordListLine* CDictionaryDoc::EnsureWordListLine()
{
    return EnsureRecord(m_wordListLine, kNoWordListLineMessage);
}

CDictionaryDefnLine* CDictionaryDoc::BuildDefnLines(bool backwards, int* printInsertAt)
{
    if (!EnsureDefnLine())
        return nullptr;
    m_defnLine->m_entryLines.RemoveAll();
    if (backwards)
        PreviousEntry();
    // When the last entry's closing line ends the file, the flag is not yet set; the next call
    // comes here, sets it and returns the record without entry lines.
    if (CurrentByte() == dictcode::kEndOfFile) {
        m_stopped = true;
        m_endOfDictionary = true;
        return m_defnLine.get();
    }
    // kEntryEnd is looked for only at the start of a line, since CollectUntil passes over it
    // anywhere else.
    while (CurrentByte() != dictcode::kEntryEnd && !m_stopped) {
        const CString line = CollectUntil("\n", kLongestLine);
        m_defnLine->m_entryLines.Add(line);
        CStringArray& print = m_defnLine->m_printLines;
        if (printInsertAt) {
            const int at = std::clamp(*printInsertAt, 0, print.GetSize());
            print.InsertAt(at, line);
            *printInsertAt = at + 1;
        } else {
            print.Add(line);
        }
        Advance();
    }
    if (!m_stopped)
        SkipLine();
    else
        m_endOfDictionary = true;
    return m_defnLine.get();
}

CDictionaryWordListLine* CDictionaryDoc::BuildWordListLines(bool backwards)
{
    if (!EnsureWordListLine())
        return nullptr;
    m_wordListLine->m_line.RemoveAll();
    if (backwards)
        PreviousEntry();
    if (CurrentByte() == dictcode::kEndOfFile) {
        m_stopped = true;
        m_endOfDictionary = true;
        return m_wordListLine.get();
    }
    // The closing zero is needed because CollectUntil measures the list with strlen. Of a line
    // such as "abacus, n." only "abacus" is kept, with any codes that stand before it.
    static const char kStops[] = {'\n', ',', static_cast<char>(dictcode::kHeadwordEnd), '\0'};
    m_wordListLine->m_line.Add(CollectUntil(kStops, kLongestLine));
    Advance();
    // When a comma or kHeadwordEnd cut the headword short, the first SkipLine finishes that line;
    // the later ones pass over the rest of the entry.
    while (CurrentByte() != dictcode::kEntryEnd && !m_stopped)
        SkipLine();
    if (!m_stopped)
        SkipLine();
    else
        m_endOfDictionary = true;
    return m_wordListLine.get();
}
