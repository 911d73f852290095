/*
 * Keeps the notes in the base array and tells registered listeners about changes. The constructor
 * loads the file, and the destructor announces, saves and deletes, in that order. Notes pass in
 * and out through AddNotes and RemoveTopicNotes, which keep the stored flag in step with
 * membership. Neither of them tells the listeners: that takes a separate call to AnnounceNoteGone.
 */
#include "annotationrules/csnrcst.h"

#include "annotationrules/AnnotationServices.h"
#include "annotationrules/csnote.h"

#include <algorithm>
#include <memory>

VT_IMPLEMENT_RUNTIMECLASS(CStickyRecordSet, CObArray, 1, nullptr)

namespace {

constexpr AnnotationFileTexts kStickyTexts = {
    "Unable to open sticky note file.\n Error Number = ",
    "The Sticky Note File has become corrupted.\nYou may have lost the sticky notes in the file!",
};

} // namespace

CStickyRecordSet::CStickyRecordSet()
    : CAnnotationRecordSet(CAnnotationFile(JoinAnnotationPath(GetAnnotationFolder(), "sticky.nte"), kStickyTexts),
                           RUNTIME_CLASS(CStickyNote))
{
    Load();
}

CStickyRecordSet::~CStickyRecordSet()
{
    // Listeners hear this while the notes still exist; after the next line their pointers to notes
    // would dangle.
    Announce({StickyNoteChange::Kind::SetClosing});
    SaveAndDeleteAll();
}

CStickyNote* CStickyRecordSet::GetNote(int index) const
{
    return RecordAt<CStickyNote>(index);
}

CStickyNote* CStickyRecordSet::FindNoteForTopic(DWORD topic) const
{
    return FirstOfTopic<CStickyNote>(topic);
}

CStickyNote* CStickyRecordSet::FindNoteAt(const CStickyNote& wanted) const
{
    for (CObject* object : *this) {
        auto* note = static_cast<CStickyNote*>(object);
        if (note && note->IsEqual(wanted))
            return note;
    }
    return nullptr;
}

std::unique_ptr<CObArray> CStickyRecordSet::RemoveTopicNotes(DWORD topic)
{
    auto removed = std::make_unique<CObArray>();
    // Going down, RemoveAt shifts only entries already visited, so no note of the topic is
    // skipped.
    for (int i = GetUpperBound(); i >= 0; --i) {
        CStickyNote* note = GetNote(i);
        if (!note || note->GetTopic() != topic)
            continue;
        // The note enters the result before it leaves the set, so one of the two arrays holds it
        // throughout.
        removed->Add(note);
        RemoveAt(i);
        note->SetStored(FALSE);
    }
    return removed;
}

int CStickyRecordSet::AddNotes(const CObArray& notes)
{
    int added = 0;
    for (CObject* object : notes) {
        // Contains runs again for each entry, so a note listed twice in the input is also added
        // just once.
        if (!object || !object->IsKindOf(RUNTIME_CLASS(CStickyNote)) || Contains(object))
            continue;
        auto* note = static_cast<CStickyNote*>(object);
        note->SetStored(TRUE);
        Add(note);
        ++added;
    }
    return added;
}

bool CStickyRecordSet::Contains(const CObject* note) const
{
    return std::find(begin(), end(), note) != end();
}

void CStickyRecordSet::AddListener(CStickyNoteListener& listener)
{
    if (std::find(m_listeners.begin(), m_listeners.end(), &listener) == m_listeners.end())
        m_listeners.push_back(&listener);
}

void CStickyRecordSet::RemoveListener(CStickyNoteListener& listener)
{
    std::erase(m_listeners, &listener);
}

void CStickyRecordSet::AnnounceNoteGone(DWORD id, DWORD topic, const CStickyNoteListener* by) const
{
    Announce({StickyNoteChange::Kind::NoteGone, id, topic, by});
}

void CStickyRecordSet::Announce(const StickyNoteChange& change) const
{
    // A copy: a listener may add or remove itself while it hears.
    const std::vector<CStickyNoteListener*> listeners = m_listeners;
    // The copy may still name a listener removed by an earlier one's Changed, perhaps destroyed
    // since; the lookup in the live list skips it.
    for (CStickyNoteListener* listener : listeners)
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
            listener->Changed(change);
}
