#pragma once
// The tests' own writer of keyword index files: occurrences are added word
// by word (or from short texts, one sentence per ". " and one paragraph per
// line), and Write lays out KEYWORD.LST and KEYWORD.REV pages, the two
// front-coded master indexes, OCCURENC.LST and DROPWORD.LST. Options let a
// test place records near a page's end and choose where the key chain
// restarts. Also: an in-memory swap file that counts its writes and can be
// told to fail or to stand on a disk of a given size.

#include "platform/core/ScratchFile.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct TestOccurrence {
    std::uint16_t article = 0;
    std::uint32_t hit = 0;
    std::uint32_t position = 0;
};

inline std::uint32_t Hit(unsigned part, unsigned offset, unsigned length)
{
    return part | (offset << 8) | (length << 25);
}

inline std::uint32_t Position(unsigned section, unsigned paragraph, unsigned sentence, unsigned word)
{
    return word | (sentence << 8) | (paragraph << 14) | (section << 24);
}

class TestIndex {
public:
    void Add(const std::string& word, TestOccurrence occurrence);
    // Words of the text of one section: letters, digits and apostrophes;
    // sentences end at ". ", paragraphs at line ends. Upper-cased.
    void AddText(std::uint16_t article, unsigned section, const std::string& text);

    // Writes the six files into the folder (created when missing).
    void Write(const std::filesystem::path& folder) const;

    std::vector<std::string> stopWords;
    // A page takes no record that would start at or beyond this byte.
    unsigned pageLimit = 1016;
    // The key chain restarts (shared count 0) every this many keys.
    unsigned restartEvery = 3;
    // The most occurrences one keyword record counts; a word with more
    // takes further records of the same text.
    std::size_t recordLimit = 61439;

private:
    std::map<std::string, std::vector<TestOccurrence>> m_words;
};

// The tests' own writer of the subject index: MASTER.NDX and SSUBJECT.NDX
// from headings with their keys (sorted here), an empty record ending in
// "%FIRST-REC%" before the first record that starts in each block.
struct TestSubEntry {
    std::int32_t link = 0;
    std::uint32_t hit = 0;
    std::uint8_t extra = 0;
    std::string text;
};
struct TestSubjectHeading {
    std::string key;
    std::string heading;
    std::uint8_t flags = 0;
    std::vector<TestSubEntry> subEntries;
};
void WriteSubjectIndex(const std::filesystem::path& folder, std::vector<TestSubjectHeading> headings,
                       unsigned restartEvery = 3);

// Writes bytes to a file, replacing it.
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::string ReadBytes(const std::filesystem::path& path);

class MemorySwapFile : public ScratchFile {
public:
    struct Counters {
        int writes = 0;
        int reads = 0;
        bool failReads = false;
        bool failWrites = false;
        std::size_t capacity = 0;  // a full disk past this many bytes; 0: none
        int writesLeft = -1;       // writes that succeed before every one fails; -1: no limit
        int files = 0;             // swap files made over it
    };
    explicit MemorySwapFile(Counters& counters) : m_counters(counters) { ++m_counters.files; }
    std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t count) override;
    std::size_t WriteAt(std::uint64_t offset, const void* buffer, std::size_t count) override;

private:
    Counters& m_counters;
    std::string m_bytes;
};
