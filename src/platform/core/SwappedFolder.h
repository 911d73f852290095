#pragma once
// SwappedFolder: a folder of files that belong together and are replaced
// together, in one step. Its name (".../jldata") is a symbolic link to the
// folder that holds the set of files in use (".../jldata.3", beside it). A
// new set is written into a fresh folder beside the link (BeginSet) and put
// in place by pointing the link at it with one rename (CommitSet), so a
// reader that opens files through the link's name finds the files of one
// set, old or new, never some of each, wherever the writer was stopped.
// The folders of earlier sets, and a set that was begun and never put in
// place (a writer killed on the way), are removed by the next BeginSet or
// CommitSet.
//
// A real folder found under the link's name (one made before the files
// were kept this way) is removed when a set is first put in place.
// Failures throw CFileException.

#include "platform/core/CString.h"

class SwappedFolder {
public:
    // `path` names the link, with or without a final separator.
    explicit SwappedFolder(const char* path);

    // The folder through which the files are read, ending in '/'.
    CString GetPath() const { return m_link + "/"; }

    // Makes an empty folder for a new set and answers its path, ending in
    // '/'. The parent folder is created when missing.
    CString BeginSet();
    // Points the link at the set begun last; the set it named before is
    // removed.
    void CommitSet();
    // Removes the set begun last, leaving the set in place as it was.
    void AbandonSet();

private:
    // Removes the sets beside the link but the one in place and `keep`.
    void RemoveOtherSets(const CString& keep) const;

    CString m_link;
    CString m_begun; // the name of the set begun last, without its folder
};
