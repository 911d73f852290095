#include "mkdisc/ArticleComposer.h"
#include "mkdisc/CodePage.h"
#include "mkdisc/SampleTemplates.h"
#include "mkdisc/SampleText.h"

#include <algorithm>

namespace mkdisc {
namespace {

constexpr std::size_t kMaxListed = 12;

struct GlossParts {
    std::string meaning;
    std::vector<std::string> examples;
};

// A gloss is a definition followed by quoted examples, separated by ';'.
GlossParts SplitGloss(const std::string& gloss)
{
    GlossParts parts;
    std::size_t start = 0;
    while (start <= gloss.size()) {
        std::size_t end = gloss.find(';', start);
        if (end == std::string::npos)
            end = gloss.size();
        std::string piece = gloss.substr(start, end - start);
        while (!piece.empty() && piece.front() == ' ')
            piece.erase(0, 1);
        while (!piece.empty() && piece.back() == ' ')
            piece.pop_back();
        if (piece.size() >= 2 && piece.front() == '"') {
            const std::size_t close = piece.find('"', 1);
            parts.examples.push_back(piece.substr(1, close == std::string::npos ? std::string::npos : close - 1));
        } else if (!piece.empty()) {
            parts.meaning += (parts.meaning.empty() ? "" : "; ") + piece;
        }
        start = end + 1;
    }
    return parts;
}

// Writes the names of the synsets, linked where they have articles.
void NameList(ArticleComposer& a, const SampleIndex& index, const std::vector<std::uint32_t>& offsets)
{
    std::vector<std::uint32_t> shown(offsets.begin(), offsets.begin() + std::min(offsets.size(), kMaxListed));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i > 0)
            a.Text(i + 1 == shown.size() ? " and " : ", ");
        if (const WordEntry* word = index.FindWord(shown[i]))
            a.Link(word->title, ArticleUrl(word->rin));
        else if (const Synset* synset = index.FindSynset(shown[i]))
            a.Text(synset->words[0]);
    }
}

std::vector<const WordEntry*> WithArticles(const SampleIndex& index, const std::vector<std::uint32_t>& offsets)
{
    std::vector<const WordEntry*> out;
    for (std::uint32_t offset : offsets)
        if (const WordEntry* word = index.FindWord(offset))
            out.push_back(word);
    return out;
}

void WriteWordArticle(const SampleIndex& index, const WordEntry& word, SampleSink& sink)
{
    const Synset& s = *word.synset;
    const GlossParts gloss = SplitGloss(s.gloss);
    ArticleComposer a(word.rin, word.title);

    a.BeginSection(word.title);
    a.BeginElement();
    a.Text(Capitalise(s.words[0]), kBold);
    if (s.words.size() > 1) {
        std::vector<std::string> others(s.words.begin() + 1, s.words.end());
        a.Text(" (also ");
        a.Text(JoinList(others, " or "), kItalic);
        a.Text(")");
    }
    a.Text(" is a word of " + std::string(CategoryName(word.category)) + ". It means " + gloss.meaning + ".");

    if (!gloss.examples.empty()) {
        a.BeginSection("In use", 1);
        for (std::size_t i = 0; i < gloss.examples.size(); ++i) {
            a.BeginElement(i + 1 < gloss.examples.size() ? kNoBlankLine : 0);
            a.Text("\xE2\x80\x9C" + gloss.examples[i] + "\xE2\x80\x9D", kItalic);
            a.Indent(4, 4);
        }
    }

    if (!s.hypernyms.empty() || !s.hyponyms.empty()) {
        a.BeginSection("Classification", 1);
        a.BeginElement();
        if (!s.hypernyms.empty()) {
            a.Text("It is a kind of ");
            NameList(a, index, s.hypernyms);
            a.Text(". ");
        }
        if (!s.hyponyms.empty()) {
            a.Text(s.hyponyms.size() > kMaxListed ? "Among its many kinds are " : "Its kinds are ");
            NameList(a, index, s.hyponyms);
            a.Text(".");
        }
    }
    if (!s.partOf.empty() || !s.parts.empty()) {
        a.BeginSection("Parts and wholes", 2);
        a.BeginElement();
        if (!s.partOf.empty()) {
            a.Text("It is part of ");
            NameList(a, index, s.partOf);
            a.Text(". ");
        }
        if (!s.parts.empty()) {
            a.Text("Its parts include ");
            NameList(a, index, s.parts);
            a.Text(".");
        }
    }

    const auto broader = WithArticles(index, s.hypernyms);
    const auto narrower = WithArticles(index, s.hyponyms);
    if (!broader.empty()) {
        a.AddRelatedHeading("Broader terms");
        for (const WordEntry* other : broader)
            a.AddRelated(other->title, ArticleUrl(other->rin), true);
    }
    if (!narrower.empty()) {
        a.AddRelatedHeading("Narrower terms");
        for (std::size_t i = 0; i < narrower.size() && i < kMaxListed; ++i)
            a.AddRelated(narrower[i]->title, ArticleUrl(narrower[i]->rin), true);
    }
    if (!broader.empty()) {
        const auto siblings = WithArticles(index, broader[0]->synset->hyponyms);
        std::size_t listed = 0;
        for (const WordEntry* other : siblings)
            if (other != &word && listed < 3) {
                a.AddRelated(other->title, ArticleUrl(other->rin));
                ++listed;
            }
    }
    Article article = a.Finish();
    for (std::size_t k = 1; k < s.words.size(); ++k)
        if (const auto name = TryCp1252(Capitalise(s.words[k])))
            article.otherNames.push_back(*name);
    // A person's full name: a noun of people whose title is two or three
    // words, every one capitalised, without a sense or number after it.
    constexpr int kPersonNouns = 18;
    const std::string& name = word.title;
    const auto words = std::count(name.begin(), name.end(), ' ') + 1;
    bool capitalised = words >= 2 && words <= 3;
    for (std::size_t k = 0; k < name.size(); ++k) {
        if ((k == 0 || name[k - 1] == ' ') && !(name[k] >= 'A' && name[k] <= 'Z'))
            capitalised = false;
        if (name[k] == '(' || (name[k] >= '0' && name[k] <= '9'))
            capitalised = false;
    }
    article.person = s.lexFile == kPersonNouns && capitalised;
    sink.AddArticle(article, word.category);
}

}  // namespace

void WriteWords(const SampleIndex& index, SampleSink& sink)
{
    for (const WordEntry& word : index.Words())
        WriteWordArticle(index, word, sink);
}

}  // namespace mkdisc
