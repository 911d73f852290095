#pragma once
// CSubjectIndexSearch: the link manager's Topic Search over the subject
// index. Each heading found becomes a CSubjectIndexReference whose owned
// sub-references are its sub-entries (articles, "See " and "See also "
// cross-references). The link manager owns the front end; the references
// appended belong to the caller's list.

#include "content/csrchfe.h"

class CSubjectIndexReference;

class CSubjectIndexSearch : public CSubjectIndexSearchBase {
public:
    ~CSubjectIndexSearch() override;

    // Opens the subject index on the first call; later calls give the
    // same answer.
    BOOL Open() override;
    void Close() override;
    void FindTopics(const CString& text, CReferenceList& result) override;
    // The sub-entries of a heading of the last search.
    void AddSubEntries(const CSubjectIndexReference& reference, CReferenceList& list);

private:
    BOOL m_tried = FALSE;
    BOOL m_open = FALSE;
};
