#pragma once
// CStickyRecordSet: all the user's sticky notes, in one ordered array that
// owns them, loaded from "sticky.nte" when it is made and written back when
// it is destroyed; the note manager also saves it after every change, so
// that a run that ends hard loses no note. The file lies in the annotation
// folder (key "SNL" of the program's preferences, else the program folder).
//
// The file is the framework's archive of the note array: the count, then
// each note as an object (a class record "CStickyNote" for the first, the
// class-index tag 0x8001 for the others) with its fields. A file that
// cannot be read or is damaged is reported; the notes read before the
// damage stay, and the file is kept aside before it is first replaced (see
// CAnnotationFile).
//
// The set holds each note at most once and only stored notes. Others may
// change the array (GetNoteArray); empty and repeated entries are left out
// of the file.
//
// The windows that show notes (each host's note manager) listen to the set:
// they add themselves as a CStickyNoteListener and hear when a note leaves
// the set, whoever removed it, so that an icon of a gone note is taken down
// in every window, and when the set itself closes.

#include "annotationrules/AnnotationRecordSet.h"

#include <memory>
#include <vector>

class CStickyNote;
class CStickyNoteListener;

// What changed in the note set.
struct StickyNoteChange {
    enum class Kind {
        NoteGone,   // the note `id` of `topic` left the set
        SetClosing, // the set is being destroyed: forget it
    };
    Kind kind = Kind::NoteGone;
    DWORD id = 0;
    DWORD topic = 0;
    // The listener whose own dialog removed the note, or null.
    const CStickyNoteListener* by = nullptr;
};

class CStickyNoteListener {
public:
    virtual void Changed(const StickyNoteChange& change) = 0;

protected:
    ~CStickyNoteListener() = default;
};

class CStickyRecordSet : public CAnnotationRecordSet {
    DECLARE_DYNAMIC(CStickyRecordSet)
public:
    CStickyRecordSet();
    // Tells its listeners that it closes, saves, then deletes every note
    // from the last to the first.
    ~CStickyRecordSet() override;

    // Load, Save and GetPath are the set's (CAnnotationRecordSet).

    // The set itself as the array of notes, in set order.
    CObArray& GetNoteArray() { return *this; }
    // The note at the index, or null outside the set.
    CStickyNote* GetNote(int index) const;

    // The first note of the topic, or null.
    CStickyNote* FindNoteForTopic(DWORD topic) const;
    // The first note equal to the given one (same topic and position), or null.
    CStickyNote* FindNoteAt(const CStickyNote& note) const;
    // Removes every note of the topic, scanning from the last index down,
    // and hands them over in that order; they are no longer stored.
    std::unique_ptr<CObArray> RemoveTopicNotes(DWORD topic);
    // Appends the notes of the array in order, leaving out null entries,
    // other objects and notes already in the set; the set owns and stores them. Returns how
    // many were appended.
    int AddNotes(const CObArray& notes);

    // The listeners, each at most once; one may remove itself while it hears.
    void AddListener(CStickyNoteListener& listener);
    void RemoveListener(CStickyNoteListener& listener);
    // Tells every listener, in the order they were added, that the note left
    // the set, removed by `by`'s dialog (or by no listener's, when null).
    void AnnounceNoteGone(DWORD id, DWORD topic, const CStickyNoteListener* by) const;

private:
    bool Contains(const CObject* note) const;
    void Announce(const StickyNoteChange& change) const;

    std::vector<CStickyNoteListener*> m_listeners;
};
