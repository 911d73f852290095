/*
 * Stores and reads one article's marks as topic, 16-bit count, then element, start and length per
 * mark; both branches must keep the same order and widths.
 */
#include "annotationrules/chltrec.h"

#include "platform/core/CArchive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CHiliteRecord, CObject, VERSIONABLE_SCHEMA | 1)

void CHiliteRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Marks beyond the limit stay in the list but are not written.
        const int count = std::min(m_marks.GetCount(), kMaxStoredMarks);
        ar << m_topic << static_cast<WORD>(count);
        for (int i = 0; i < count; ++i) {
            const CStoredHilite* mark = m_marks.GetAt(i);
            ar << mark->GetElement() << mark->GetStart() << mark->GetLength();
        }
        return;
    }
    WORD count = 0;
    ar >> m_topic >> count;
    // Reading replaces whatever marks the record already held.
    m_marks.RemoveAll();
    for (WORD i = 0; i < count; ++i) {
        LONG element = 0;
        LONG start = 0;
        LONG length = 0;
        ar >> element >> start >> length;
        m_marks.AddCopy(CStoredHilite(element, start, length));
    }
}
