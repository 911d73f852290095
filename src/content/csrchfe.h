#pragma once
// The two search front ends the link manager holds: the subject (title)
// index and the full-text keyword engine. The search subsystem derives its
// front ends from these bases and hands them out through the content
// services; the link manager owns them and deletes them at shut-down.

#include "platform/core/CString.h"

class CReferenceList;

class CSubjectIndexSearchBase {
public:
    virtual ~CSubjectIndexSearchBase() = default;
    // Opens the subject index once; later calls return the same state.
    virtual BOOL Open() = 0;
    // Appends one subject-index reference per matching entry (with its
    // sub-entries); appends nothing when nothing matches.
    virtual void FindTopics(const CString& text, CReferenceList& result) = 0;
    virtual void Close() = 0;
};

class CKeywordSearchBase {
public:
    virtual ~CKeywordSearchBase() = default;
    // Opens the title-link file and starts the keyword engine.
    virtual BOOL Open() = 0;
    // Evaluates the query and appends one reference per hit item. With
    // `interactive` non-zero wildcard and date terms are expanded with the
    // user choosing among the matches.
    virtual BOOL Search(const CString& text, CReferenceList& result, int interactive) = 0;
    virtual void Close() = 0;
};
