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

#include "annotationrules/AnnotationRecordSet.h"

#include <memory>

class CStickyNote;

class CStickyRecordSet : public CAnnotationRecordSet {
    DECLARE_DYNAMIC(CStickyRecordSet)
public:
    CStickyRecordSet();
    // Saves, then deletes every note from the last to the first.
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

private:
    bool Contains(const CObject* note) const;
};
