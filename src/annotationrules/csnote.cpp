/*
 * Numbers each note as it is constructed, compares notes by where they sit, and archives their
 * fields in one order that storing and loading share.
 */
#include "annotationrules/csnote.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CStickyNote, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

DWORD NextNoteId()
{
    // Ids start at 1, so the default id 0 of a StickyNoteChange is not the first note's.
    static DWORD lastId = 0;
    return ++lastId;
}

} // namespace

CStickyNote::CStickyNote() : m_id(NextNoteId()) {}

BOOL CStickyNote::IsEqual(const CStickyNote& other) const
{
    return m_topic == other.m_topic && m_position.IsEqual(other.m_position);
}

void CStickyNote::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_title << m_text << m_spare << m_topic << m_position.GetElement() << m_position.GetSubElement()
           << m_position.GetNoteIndex() << m_position.GetTextOffset();
        return;
    }
    WORD element = 0;
    WORD subElement = 0;
    WORD noteIndex = 0;
    WORD textOffset = 0;
    ar >> m_title >> m_text >> m_spare >> m_topic >> element >> subElement >> noteIndex >> textOffset;
    // The position has no setters for single words, so it is rebuilt whole from locals.
    m_position = CStickyPosition(element, subElement, noteIndex, textOffset);
    m_stored = TRUE;
}
