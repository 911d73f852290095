#pragma once
// FlagLineIndex: the index of the records of the online extras index
// flag.upd (flagfln.ndx, built here: a 32-byte header "FFLF", then one
// 8-byte entry per record: content number with the online marker, offset
// of the record line), and the first-line texts of online items built from
// those records: "title description.".
//
// Build validates the index by its first and last records and rebuilds it
// when they no longer match, however the kept offsets read in the present
// flag.upd (an index left from another one points anywhere in it); Reload
// rebuilds it unconditionally, since a new flag.upd may differ anywhere
// between those two records. The index file is replaced in one step. A
// build or reload that fails (flag.upd missing, or records that do not
// parse) answers 0 and drops the index it had, file and entries: they
// belong to an earlier flag.upd.

#include "platform/core/CString.h"

#include <vector>

inline constexpr DWORD kFlagIndexBuildFailed = 0x800;
inline constexpr DWORD kFlagIndexMissing = 0x1000;
inline constexpr DWORD kFlagIndexReady = 0x4000;

class FlagLineIndex {
public:
    static constexpr std::size_t kHeaderBytes = 32;

    struct Entry {
        DWORD number = 0;
        DWORD offset = 0;
    };

    FlagLineIndex(const CString& flagPath, const CString& indexPath);

    // Validates flagfln.ndx or rebuilds it; 1 when valid or built.
    BOOL BuildFlagIndex();
    // Loads the entries; 1 on success.
    BOOL LoadFlagIndex();
    // Rebuilds and loads the index after a new flag.upd; 1, or 0 when that
    // failed (the index is dropped then).
    BOOL ReloadFlagIndex();
    // The text for an online item, or null when the index cannot be used.
    // Valid until the next look-up; GetTitle gives the record's title.
    const CString* GetOnlineFirstLine(DWORD number);
    const CString& GetTitle() const { return m_title; }

    DWORD GetStatus() const { return m_status; }
    const std::vector<Entry>& GetEntries() const { return m_entries; }

private:
    bool IndexMatches() const;
    BOOL Rebuild();
    // Forgets the entries and removes the index file.
    void DropIndex();
    void Succeed();
    // Sets the failure flags and clears flag index ready.
    void Fail(DWORD flags);

    CString m_flagPath;
    CString m_indexPath;
    DWORD m_status = 0;
    std::vector<Entry> m_entries;
    CString m_title;
    CString m_firstLine;
};
