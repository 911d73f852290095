#pragma once
// CDictionarySearchEngine: the application's dictionary engine. It turns a
// word typed, dropped or clicked anywhere into the offset of the entry in
// DICTDEFS.ROM that explains it, through the entry index DICMAIN.NDX and
// its master key table DICMSTR.NDX (the rules are in DictionaryIndex.h).
// The application owns the one engine; the dictionary tab is its caller and
// closes the entry index while it is hidden. DICMAIN.NDX stays open between
// look-ups; the master table is read at the first look-up after the index
// was opened and kept until it is closed. Failures are shown through the
// content services' message box (quietly skipped while the disc is
// missing) and the look-up then yields offset 0.

#include "content/CRomFile.h"
#include "dictionary/rules/DictionaryIndex.h"
#include "platform/core/CString.h"
#include "shell/rules/ServiceBases.h"

#include <functional>
#include <memory>
#include <optional>

class CDictionarySearchEngine : public CDictionarySearchEngineBase {
public:
    // The folder that holds the index files; by default disc 1's data path
    // as the content services give it.
    using DataFolder = std::function<CString()>;

    CDictionarySearchEngine();
    explicit CDictionarySearchEngine(DataFolder folder);
    ~CDictionarySearchEngine() override;

    DWORD LookUpWord(const CString& word);
    void ReopenIndex();
    BOOL IsIndexOpen() const override { return m_index.IsOpen(); }
    void CloseIndex() override;

private:
    // Opens what is closed; false (after the message) when a look-up
    // cannot run.
    bool OpenDictionaryIndex();
    bool ReadMasterTable();
    std::string ReadBlocks(int first, int count);
    // Shows a failure of the index files, unless their disc is gone (that
    // has been said once for all readers).
    void ShowFileError(const char* text) const;

    DataFolder m_folder;
    CString m_lastWord;
    CString m_mainPath;
    CString m_masterPath;
    CRomFile m_index;
    std::optional<DictionaryMasterKeys> m_masterKeys;
};
