// The full-text keyword index of disc 1, made from the articles' section
// text: KEYWORD.LST and KEYWORD.REV (1,024-byte pages of keyword records),
// KWMST.NDX and REVKWMST.NDX (front-coded last keys of the pages),
// OCCURENC.LST (10-byte occurrence records) and DROPWORD.LST (stop words).
//
// Article numbers: the n-th article of the link table in content-number
// order is article n (from 1). Every occurrence carries its hit locator
// (section, character offset in the section text, word length) and its
// position (word in sentence, sentence in paragraph, paragraph, section),
// where a paragraph is one element of the section. Years the text names
// also give date words ("A1990D" for 1990, "B500C" for 500 BC) at the
// number's place. Stop words are counted in positions but not indexed.
#pragma once

#include "mkdisc/Sample.h"
#include "mkdisc/SectionHeadings.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

namespace mkdisc {

// Limits of the record fields.
inline constexpr std::size_t kMaxKeywordLength = 80;
inline constexpr std::uint32_t kMaxOccurrences = 61439;  // what one result list can hold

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

class KeywordIndexBuilder {
public:
    void AddArticle(const Article& article);
    // Writes the six files into the data folder of disc 1.
    void Write(const std::filesystem::path& discOne, std::ostream& log) const;

private:
    struct Occurrence {
        std::uint32_t rin;
        std::uint32_t hit;
        std::uint32_t position;
    };
    std::unordered_map<std::string, std::vector<Occurrence>> m_words;
    std::vector<std::uint32_t> m_rins;
};

// Passes every item on to the disc writer and the articles also to the index.
class IndexingSink : public SampleSink {
public:
    IndexingSink(SampleSink& writer, KeywordIndexBuilder& index) : m_writer(writer), m_index(index) {}
    void AddArticle(const Article& article, std::uint8_t category) override
    {
        m_writer.AddArticle(article, category);
        // Indexed as the disc holds it: with the section headings in the text.
        m_index.AddArticle(WithSectionHeadings(article));
    }
    void AddContainer(const ContainerItem& item) override { m_writer.AddContainer(item); }

private:
    SampleSink& m_writer;
    KeywordIndexBuilder& m_index;
};

}  // namespace mkdisc
