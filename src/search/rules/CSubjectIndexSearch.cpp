/*
 * Looks headings up through the subj_ functions and appends each to the caller's list with its
 * sub-entries attached, opening the index on demand.
 */
#include "search/rules/CSubjectIndexSearch.h"

#include "search/rules/subject.h"

#include "content/creflst.h"
#include "content/csubjref.h"

CSubjectIndexSearch::~CSubjectIndexSearch()
{
    Close();
}

BOOL CSubjectIndexSearch::Open()
{
    // A failed attempt is remembered too, so repeated searches don't retry it.
    if (!m_tried) {
        m_tried = TRUE;
        m_open = subj_open() == 1;
    }
    return m_open;
}

void CSubjectIndexSearch::Close()
{
    if (m_open)
        subj_close();
    m_open = FALSE;
    // Lets the next Open try again, even after a failure.
    m_tried = FALSE;
}

void CSubjectIndexSearch::FindTopics(const CString& text, CReferenceList& result)
{
    if (!Open())
        return;
    subj_search(text.GetString(), 0);
    for (int n = 0; n < subj_result_count(); ++n) {
        auto entry = std::make_unique<CSubjectIndexReference>();
        // Headings already appended stay in the list.
        if (!subj_get_entry(n, *entry))
            break;
        auto subEntries = std::make_unique<CReferenceList>();
        AddSubEntries(*entry, *subEntries);
        entry->SetSubReferences(std::move(subEntries));
        result.AddReference(std::move(entry));
    }
}

void CSubjectIndexSearch::AddSubEntries(const CSubjectIndexReference& reference, CReferenceList& list)
{
    // Value 0 serves as the heading's index into the current results, so call this before another
    // search.
    const SubjRecord* record = subj_result(static_cast<int>(reference.GetValue(0)));
    if (record && !record->subEntries.empty())
        subj_make_references(reference, list);
}
