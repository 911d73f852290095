/*
 * Turns a set of sticky notes into lines for a list and opens the topic of a chosen one. Each line
 * carries its note's id, because null entries are skipped and places in the list can differ from
 * indexes in the set.
 */
#include "annotationrules/StickyListLines.h"

#include "annotationrules/StickyTopicRoute.h"
#include "annotationrules/csnote.h"
#include "annotationrules/csnrcst.h"

namespace {

constexpr int kMaxLineText = 255;

} // namespace

std::vector<StickyListLine> MakeStickyListLines(const CStickyRecordSet& set)
{
    std::vector<StickyListLine> lines;
    for (int i = 0; i < set.GetSize(); ++i) {
        const CStickyNote* note = set.GetNote(i);
        if (!note)
            continue;
        CString title = note->GetTitle();
        if (title.IsEmpty())
            title = "No Title!";
        lines.push_back({title.Left(kMaxLineText), note->GetId()});
    }
    return lines;
}

bool OpenStickyListNote(const CStickyRecordSet& set, DWORD noteId, CFrameRequests& navigator)
{
    // Id 0 matches no note: the loop does not start.
    for (int i = 0; noteId != 0 && i < set.GetSize(); ++i) {
        const CStickyNote* note = set.GetNote(i);
        if (note && note->GetId() == noteId) {
            OpenNoteTopic(*note, navigator);
            return true;
        }
    }
    return false;
}
