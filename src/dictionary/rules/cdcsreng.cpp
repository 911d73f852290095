/*
 * Looks a word up in two index files: the small master table is held in memory and the blocks of
 * the main index are read from the open file as the search asks for them. LookUpWord opens
 * whatever is closed, so it needs no call before it. CloseIndex drops the file and the table
 * together, and ReopenIndex brings back the file alone, leaving the table to the next look-up.
 * Errors end in a message and an offset of 0 instead of an exception.
 */
#include "dictionary/rules/cdcsreng.h"

#include "content/ContentServices.h"
#include "content/DiscPresence.h"
#include "platform/core/Exceptions.h"
#include "shell/rules/DiscLocator.h"

#include <cerrno>
#include <vector>

namespace {

constexpr const char* kMainIndexName = "DICMAIN.NDX";
constexpr const char* kMasterIndexName = "DICMSTR.NDX";

CString DiscOneDataPath()
{
    return ContentServices().GetCDPath(1);
}

void ShowMasterOpenError(int error)
{
    switch (error) {
    case EACCES: ReportMessage(">>> Error:EACCES, opening master dictionary index file"); break;
    case EEXIST: ReportMessage(">>> Error:EEXIST, opening master dictionary index file"); break;
    case EINVAL: ReportMessage(">>> Error:EINVAL, opening master dictionary index file"); break;
    case ENOENT: ReportMessage(">>> Error:ENOENT, opening master dictionary index file"); break;
    // Other codes show as number and text: 5 gives "5:>>> Error !!!".
    default: {
        CString text;
        text.Format("%d:%s", error, ">>> Error !!!");
        ReportMessage(text);
    }
    }
}

} // namespace

CDictionarySearchEngine::CDictionarySearchEngine() : CDictionarySearchEngine(DiscOneDataPath) {}

// The folder function is stored, not called; it is first asked at a look-up, so the engine can be
// made before the data path is known.
CDictionarySearchEngine::CDictionarySearchEngine(DataFolder folder) : m_folder(std::move(folder)) {}

CDictionarySearchEngine::~CDictionarySearchEngine() = default;

// The test uses the main index's path, also for failures while reading the master table.
void CDictionarySearchEngine::ShowFileError(const char* text) const
{
    if (!IsOnMissingDisc(m_mainPath))
        ReportMessage(text);
}

DWORD CDictionarySearchEngine::LookUpWord(const CString& word)
{
    // The cut word is kept in the member, whose buffer the string_view below points into during
    // the search.
    m_lastWord = word.Left(kDictionaryWordLength);
    if (!OpenDictionaryIndex())
        return 0;
    return DictionaryIndexLookUp(
        *m_masterKeys, [this](int first, int count) { return ReadBlocks(first, count); },
        std::string_view(m_lastWord.GetString(), static_cast<std::size_t>(m_lastWord.GetLength())));
}

bool CDictionarySearchEngine::OpenDictionaryIndex()
{
    // The paths are built once; later calls reuse them, even if the folder function would by then
    // answer differently.
    if (m_mainPath.IsEmpty()) {
        const CString folder = WithFinalSeparator(m_folder ? m_folder() : CString());
        m_mainPath = folder + kMainIndexName;
        m_masterPath = folder + kMasterIndexName;
    }
    if (!m_index.IsOpen()) {
        // A table read beside an earlier opening must not serve a newly opened index, so it is
        // dropped before the file is opened.
        m_masterKeys.reset();
        CFileException error;
        if (!m_index.Open(m_mainPath, CFile::modeRead | CFile::typeBinary, &error)) {
            ShowFileError("Error opening dictionary_ndx_file");
            return false;
        }
    }
    if (!m_masterKeys && !ReadMasterTable())
        return false;
    // A table without records cannot lead to a block, so the look-up ends here.
    return m_masterKeys->HighestRecord() >= 0;
}

bool CDictionarySearchEngine::ReadMasterTable()
{
    CFile master;
    CFileException error;
    if (!master.Open(m_masterPath, CFile::modeRead | CFile::typeBinary, &error)) {
        // An error without a positive system code is reported as ENOENT.
        if (!IsOnMissingDisc(m_masterPath))
            ShowMasterOpenError(error.m_lOsError > 0 ? static_cast<int>(error.m_lOsError) : ENOENT);
        return false;
    }
    std::string table;
    try {
        table.resize(static_cast<std::size_t>(master.GetLength()));
        const UINT read = master.Read(table.data(), static_cast<UINT>(table.size()));
        if (read < table.size()) {
            ShowFileError(">>> Error reading master index file");
            // After a short read the table keeps the bytes that came, without the zeros that
            // resize had put behind them.
            table.resize(read);
        }
    } catch (CException* failure) {
        // These exceptions are thrown as pointers, and the handler that ends one has to delete it.
        failure->Delete();
        ShowFileError(">>> Error reading master index file");
        table.clear();
    }
    master.Abort();
    // The table is stored even when reading failed and it is empty; the caller's check of the
    // highest record decides whether it can be used.
    m_masterKeys.emplace(table);
    return true;
}

std::string CDictionarySearchEngine::ReadBlocks(int first, int count)
{
    // Multiplied in 64 bits, so a large count reaches the cap below instead of overflowing.
    const long long wanted = static_cast<long long>(count) * kDictionaryIndexBlockSize;
    std::string bytes(static_cast<std::size_t>(std::min<long long>(wanted, kDictionaryMostBytesRead)), '\0');
    try {
        m_index.Seek(static_cast<LONGLONG>(first) * kDictionaryIndexBlockSize, CFile::begin);
    } catch (CException* failure) {
        failure->Delete();
        ShowFileError(">>> Fseek on dictionary index file failed");
        return {};
    }
    try {
        // Near the end of the file fewer bytes come back; the string shrinks to them, so its size
        // tells the search how much is valid.
        bytes.resize(m_index.Read(bytes.data(), static_cast<UINT>(bytes.size())));
    } catch (CException* failure) {
        failure->Delete();
        ShowFileError(">>> Error reading dictionary index file");
        bytes.clear();
    }
    return bytes;
}

void CDictionarySearchEngine::ReopenIndex()
{
    // Before the first look-up there is no path yet, and nothing is opened.
    if (m_index.IsOpen() || m_mainPath.IsEmpty())
        return;
    CFileException error;
    if (!m_index.Open(m_mainPath, CFile::modeRead | CFile::typeBinary, &error))
        ShowFileError("Error opening dictionary_ndx_file");
}

void CDictionarySearchEngine::CloseIndex()
{
    m_masterKeys.reset();
    if (!m_index.IsOpen())
        return;
    try {
        m_index.Close();
    } catch (CException* failure) {
        failure->Delete();
        ReportMessage(">>> Error closing DICMAIN.ndx");
        // When Close fails, Abort gives the file up without throwing, so IsIndexOpen does not go
        // on answering yes.
        m_index.Abort();
    }
}
