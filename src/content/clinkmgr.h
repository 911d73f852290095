#pragma once
// CLinkManager: the application's link table (ROM_LINK.DAT in the data
// folder of disc 1) that says, for every content number on the discs, its
// category, kind, linked item, disc and location; and the two search front
// ends with the topic and keyword searches run through them.
//
// ROM_LINK.DAT is text: fields separated by any run of '|', CR and LF, seven
// fields a record (RIN, category, type, linked, disc, first block, block
// count) in ascending RIN order. A RIN the table lacks is answered with the
// default record of its range, that record's RIN included.

#include "content/csrchfe.h"
#include "content/linkrec.h"
#include "platform/core/CString.h"

#include <array>
#include <memory>
#include <string_view>

class CReferenceList;

class CLinkManager {
public:
    CLinkManager();
    ~CLinkManager();
    CLinkManager(const CLinkManager&) = delete;
    CLinkManager& operator=(const CLinkManager&) = delete;

    // Creates and opens the front ends the content services give, loads the
    // table and fills the default records.
    BOOL Open();
    BOOL IsOpen() const { return m_opened; }
    BOOL LoadLinkTable();
    // Splits the text into records (appended to `records`); a record cut
    // short at the end keeps what was read. Returns 12 x the records made.
    static DWORD ParseLinkTable(std::string_view text, LinkRecordTable& records);

    // FALSE when no table is loaded; else as FindLinkRecord.
    BOOL GetLinkRecord(DWORD rin, LinkRecord& record) const;
    // Binary search (RINs compared as signed 32-bit numbers); on a miss the
    // default record of the RIN's range. TRUE in both cases.
    BOOL FindLinkRecord(const LinkRecordTable& records, DWORD rin, LinkRecord& record) const;
    // The records in RIN order, for callers that search them themselves;
    // none when no table is loaded.
    const LinkRecordTable* GetTableHandle() const;
    DWORD GetTableSize() const { return m_tableSize; }

    // Topic search for the search tab: with a non-zero mode the subject index
    // first and the keyword engine (with choices) only when nothing was found;
    // with mode 0 the keyword engine alone.
    void SearchTopics(const CString& text, CReferenceList* result, int mode);
    // The keyword search alone, without the wildcard choice dialog.
    void SearchKeywords(const CString& text, CReferenceList* result);
    // The work of a topic search; called directly it runs both searches.
    void BuildTopicList(const CString& text, CReferenceList* result);
    // Subject-index entries flattened: in topic mode each entry followed by
    // its sub-entries, otherwise the sub-entries alone.
    std::unique_ptr<CReferenceList> FlattenIndexResults(std::unique_ptr<CReferenceList> entries);

private:
    static constexpr int kDefaultSlots = 6;

    const LinkRecord& DefaultRecordFor(DWORD rin) const;

    BOOL m_opened = FALSE;
    BOOL m_topicMode = FALSE;
    int m_searchMode = 0;
    std::unique_ptr<CSubjectIndexSearchBase> m_subjectIndex;
    std::unique_ptr<CKeywordSearchBase> m_keywordSearch;
    DWORD m_tableSize = 0;
    std::unique_ptr<LinkRecordTable> m_table;
    std::array<LinkRecord, kDefaultSlots> m_defaults{};
    int m_interactive = 1;
};
