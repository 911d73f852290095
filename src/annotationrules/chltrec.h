#pragma once
// CHiliteRecord: the highlighter marks of one article, as stored in
// "hilite.dat": the article's content number, a 16-bit mark count and the
// marks (element, start and length, 32 bits each).

#include "annotationrules/chilst.h"

class CHiliteRecord : public CObject {
    DECLARE_SERIAL(CHiliteRecord)
public:
    explicit CHiliteRecord(DWORD topic = 0) : m_topic(topic) {}

    DWORD GetTopic() const { return m_topic; }
    CHiliteList& GetMarks() { return m_marks; }
    const CHiliteList& GetMarks() const { return m_marks; }

    // The count field has 16 bits: a record holds at most this many marks
    // in the file.
    static constexpr int kMaxStoredMarks = 0xFFFF;

    // Storing writes the topic, the mark count and at most kMaxStoredMarks
    // marks; loading replaces the marks with those read.
    void Serialize(CArchive& ar) override;

private:
    DWORD m_topic;
    CHiliteList m_marks;
};
