// The full-text keyword index of disc 1, made from the articles' section
// text: KEYWORD.LST and KEYWORD.REV (1,024-byte pages of keyword records),
// KWMST.NDX and REVKWMST.NDX (front-coded last keys of the pages),
// OCCURENC.LST (10-byte occurrence records) and DROPWORD.LST (stop words).
//
// Item numbers: the articles in content-number order, each followed by its
// tables, numbered from 1; TITLELNK.DAT in the program folder gives, per
// item number, the content number, the article a table belongs to and the
// start of the title. Every occurrence carries its hit locator (part,
// character offset in the part's text, word length) and its position (word
// in sentence, sentence in paragraph, paragraph, section), where a
// paragraph is one element of a section and a table's text stream is one
// paragraph of part 220 + its table number. Years the text names
// also give date words ("A1990D" for 1990, "B500C" for 500 BC) at the
// number's place. Stop words are counted in positions but not indexed.
#pragma once

#include "mkdisc/Sample.h"
#include "mkdisc/SectionHeadings.h"
#include "mkdisc/SectionSplitting.h"
#include "mkdisc/SubjectIndex.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

namespace mkdisc {

// Limits of the record fields.
inline constexpr std::size_t kMaxKeywordLength = 80;
// What one keyword record counts (and one result list holds); a word with
// more occurrences takes further records of the same text, one after the
// other, over the next runs of its occurrences.
inline constexpr std::uint32_t kMaxOccurrences = 61439;
// What the engine reads for one word: 256 pages of 2,048 occurrences.
inline constexpr std::size_t kMaxWordOccurrences = 256u * 2048u;
// The places a hit and a position can hold: the character offset in a
// section and the paragraph number in a section.
inline constexpr std::uint32_t kMaxHitOffset = (1u << 17) - 1;
inline constexpr std::uint32_t kMaxParagraph = 1023;

// The counts of the records a word of that many occurrences takes, in
// order; throws std::invalid_argument for more than kMaxWordOccurrences.
std::vector<std::uint16_t> RecordCounts(const std::string& word, std::size_t occurrences);

// The words of a text as the index takes them: each with its place.
struct IndexWord {
    std::string key;          // upper case, normalised
    std::uint32_t offset = 0; // in the text
    std::uint32_t length = 0;
    std::uint32_t sentence = 0;
    std::uint32_t word = 0;   // in its sentence, stop words counted
};
// Splits one paragraph (element) text into its words.
std::vector<IndexWord> TokeniseParagraph(const std::string& text);
bool IsStopWord(const std::string& key);
// The date word of a year the text names at the word ("1990" gives A1990D,
// "500 BC" gives B500C), empty when the word is no year: a decade written
// "1990's" or "1990s" names no single year.
std::string DateWord(const std::string& text, const IndexWord& word);
// A master index: each key front-coded against the one before (the chain
// restarting every eight keys) as the characters taken over and the next
// five, in 6-byte entries.
std::string FrontCodedKeys(const std::vector<std::string>& lastKeys);

inline constexpr std::uint32_t kFirstTablePart = 220;
inline constexpr std::size_t kTitleLinkStride = 12;

// One item of the keyword index.
struct IndexItem {
    std::uint32_t rin = 0;
    int table = -1;            // -1 the article's text, else its table number
    std::uint16_t parent = 0;  // a table's article, by item number
    std::string title;
};
// The 12-byte records of TITLELNK.DAT for the items numbered 1, 2, ...
// (record 0 unused): content number, parent item, and the title's first
// characters up to a line end, all within the record.
std::string FormatTitleLinks(const std::vector<IndexItem>& items);

class KeywordIndexBuilder {
public:
    void AddArticle(const Article& article);
    // The items in number order (item n at n - 1).
    std::vector<IndexItem> Items() const;
    // Writes the six files into the data folder of disc 1 and TITLELNK.DAT
    // into the program folder.
    void Write(const std::filesystem::path& discOne, const std::filesystem::path& programDir,
               std::ostream& log) const;
    // Counted for the log: sections split because they were too long, and
    // the sections that added.
    void NoteSplitSections(std::size_t split, std::size_t added)
    {
        m_splitSections += split;
        m_addedSections += added;
    }

private:
    struct Occurrence {
        std::uint32_t rin;
        int table;
        std::uint32_t hit;
        std::uint32_t position;
    };
    void AddText(std::uint32_t rin, int table, std::uint32_t part, std::uint32_t partOffset,
                 std::uint32_t paragraph, const std::string& text);

    std::unordered_map<std::string, std::vector<Occurrence>> m_words;
    std::vector<IndexItem> m_articles;  // with their tables' titles in order after each
    std::size_t m_splitSections = 0;
    std::size_t m_addedSections = 0;
};

// Passes every item on to the disc writer and the articles also to the
// keyword and the subject index, each article with its long sections split
// so that every word of it can be found.
class IndexingSink : public SampleSink {
public:
    IndexingSink(SampleSink& writer, KeywordIndexBuilder& index, SubjectIndexBuilder& subjects)
        : m_writer(writer), m_index(index), m_subjects(subjects)
    {
    }
    void AddArticle(const Article& article, std::uint8_t category) override
    {
        if (HasLongSections(article)) {
            Article fitted = article;
            const SectionSplits splits = SplitLongSections(fitted);
            m_index.NoteSplitSections(splits.split, splits.added);
            Add(fitted, category);
        } else {
            Add(article, category);
        }
    }
    void AddContainer(const ContainerItem& item) override { m_writer.AddContainer(item); }

private:
    void Add(const Article& article, std::uint8_t category)
    {
        m_writer.AddArticle(article, category);
        // Indexed as the disc holds it: with the section headings in the text.
        m_index.AddArticle(WithSectionHeadings(article));
        m_subjects.AddArticle(article);
    }

    SampleSink& m_writer;
    KeywordIndexBuilder& m_index;
    SubjectIndexBuilder& m_subjects;
};

}  // namespace mkdisc
