#pragma once
// The working side of the spell-check dialog, without a window: the words of
// a query that the full-text index does not know, each with the index words
// the keyword engine suggests for it, and the corrections made in a working
// copy of the query. At most kMaxUnknownWords words are offered, and a
// replacement that would make the query longer than kMaxQueryLength is
// refused (the dialog says so and keeps the word). The engine must be open.

#include <cstddef>
#include <string>
#include <vector>

struct UnknownWord {
    std::string word;                      // in capitals, as the index would hold it
    std::vector<std::string> suggestions;  // in alphabetical order
};

// What Go does in the dialog.
enum class CorrectionStep {
    refused,  // the query would be too long: the word stays, the dialog says so
    nextWord, // the next unknown word is shown
    done,     // that was the last word: the dialog ends with OK
};

class SpellCheckQuery {
public:
    static constexpr std::size_t kMaxUnknownWords = 10;
    static constexpr std::size_t kMaxQueryLength = 255;
    static constexpr std::size_t kMaxWordLength = 79;

    // Copies the query and collects its unknown words, operator words left
    // out, from left to right.
    explicit SpellCheckQuery(const std::string& query);

    const std::vector<UnknownWord>& UnknownWords() const { return m_words; }
    const std::string& Query() const { return m_query; }
    bool Corrected() const { return m_corrected; }

    // Puts the replacement in place of every whole-word occurrence of
    // unknown word `index`, taking the case pattern of each occurrence.
    // False, the query unchanged, when the result would be too long.
    bool ReplaceWord(std::size_t index, const std::string& replacement);

    // The dialog's walk over the unknown words, first to last: the word
    // shown, its title line, and Go with the word of the correction box.
    std::size_t CurrentIndex() const { return m_current; }
    const UnknownWord* CurrentWord() const;
    std::string CurrentTitle() const;
    CorrectionStep Go(const std::string& replacement);

private:
    void Collect(const std::string& text);
    void CollectWords(const std::string& text);

    std::string m_query;
    std::vector<UnknownWord> m_words;
    bool m_corrected = false;
    std::size_t m_current = 0;
};
