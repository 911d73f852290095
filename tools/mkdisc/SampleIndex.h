// The items chosen for an edition and their content numbers, known before
// any article is written so that articles can link to one another.
#pragma once

#include "mkdisc/Sample.h"
#include "mkdisc/WordPhrases.h"

#include <map>
#include <string>
#include <vector>

namespace mkdisc {

struct WordEntry {
    const Synset* synset = nullptr;
    std::uint32_t rin = 0;
    std::string title;  // UTF-8
    std::uint8_t category = 0;
};

class SampleIndex {
public:
    SampleIndex(Edition edition, const DataPaths& paths);

    Edition GetEdition() const { return m_edition; }
    const std::vector<Country>& AllCountries() const { return m_allCountries; }
    const std::vector<Country>& Countries() const { return m_countries; }
    const Country* FindCountry(const std::string& code) const;
    std::uint32_t CountryRin(const Country& country) const;
    std::uint32_t CountryMapRin(const Country& country) const;
    const std::vector<std::string>& Regions() const { return m_regions; }
    std::uint32_t RegionMapRin(const std::string& region) const;

    const std::vector<ChemicalElement>& Elements() const { return m_elements; }
    const ChemicalElement* FindElement(int number) const;

    const std::vector<WordEntry>& Words() const { return m_words; }
    const WordEntry* FindWord(std::uint32_t offset) const;
    const Synset* FindSynset(std::uint32_t offset) const;
    // How the glosses of all the lexicon's nouns use each noun.
    const NounUses& Nouns() const { return m_nouns; }

    // The best-known articles of a category, for guides and picture hot
    // spots: the most populous countries, the lightest elements, then the
    // words whose sense English uses most often (the lexicon's tag counts).
    std::vector<std::pair<std::uint32_t, std::string>> Examples(std::uint8_t category, std::size_t count) const;

private:
    void ChooseWords(std::size_t count);
    // The subject a word belongs to: the one the lexicon's label of its
    // field names ("(law)"), else the one its nearest broader term names (a
    // therapy is medicine, a love an emotion, a doctor a health
    // professional), else the one its lexicographer file gives.
    std::uint8_t SubjectOf(const Synset& synset) const;

    Edition m_edition;
    std::vector<Country> m_allCountries;
    std::vector<Country> m_countries;
    std::map<std::string, std::size_t> m_countryIndex;
    std::vector<std::string> m_regions;
    std::vector<ChemicalElement> m_elements;
    std::vector<Synset> m_synsets;
    std::map<std::uint32_t, std::size_t> m_synsetIndex;
    NounUses m_nouns;
    std::vector<WordEntry> m_words;
    std::map<std::uint32_t, std::size_t> m_wordIndex;
};

std::uint8_t WordCategory(int lexFile);

}  // namespace mkdisc
