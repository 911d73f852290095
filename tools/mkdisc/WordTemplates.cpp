#include "mkdisc/ArticleComposer.h"
#include "mkdisc/CodePage.h"
#include "mkdisc/CountryText.h"
#include "mkdisc/SampleTemplates.h"
#include "mkdisc/SampleText.h"

#include <algorithm>
#include <cctype>
#include <set>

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

// WordNet's own slips, mended where its glosses are printed.
std::string MendedGloss(std::string meaning)
{
    for (const auto& [slip, mend] : {std::pair<std::string, std::string>{"various genus ", "various genera "}})
        for (std::size_t at = meaning.find(slip); at != std::string::npos; at = meaning.find(slip, at + mend.size()))
            meaning.replace(at, slip.size(), mend);
    return meaning;
}

bool Capitalised(const std::string& word)
{
    return !word.empty() && word[0] >= 'A' && word[0] <= 'Z';
}

// How a sense is named in running text: its word as the lexicon writes it
// ("cheddar" a cheese, "Cheddar" the village); a person by the shortest
// name of two to four words the lexicon gives ("Jules Feifer" rather than
// "Feifer"), else by the first.
std::string ShownName(const Synset& synset)
{
    constexpr int kPersonNouns = 18;
    const std::string& first = synset.words[0];
    if (synset.lexFile != kPersonNouns || !Capitalised(first) || first.find(' ') != std::string::npos)
        return first;
    std::string name = first;
    for (const std::string& word : synset.words) {
        const auto blanks = std::count(word.begin(), word.end(), ' ');
        if (blanks >= 1 && blanks <= 3 && Capitalised(word) && (name == first || word.size() < name.size()))
            name = word;
    }
    return name;
}

// "a village", "an ocean".
std::string WithArticle(const std::string& name)
{
    const char first = name.empty() ? 'x' : static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return (std::string("aeiou").find(first) != std::string::npos ? "an " : "a ") + name;
}

// Writes the names of the synsets, linked where they have articles; with
// `articles` each with "a" or "an" before it.
void NameList(ArticleComposer& a, const SampleIndex& index, const std::vector<std::uint32_t>& offsets,
              bool articles = false)
{
    std::vector<const Synset*> shown;
    for (std::uint32_t offset : offsets)
        if (const Synset* synset = index.FindSynset(offset); synset != nullptr && shown.size() < kMaxListed)
            shown.push_back(synset);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i > 0)
            a.Text(i + 1 == shown.size() ? " and " : ", ");
        const std::string name = ShownName(*shown[i]);
        // "a continent", and for a name "the Antarctic" but "Europe".
        if (articles) {
            const std::string inText = Capitalised(name) ? PlaceInText(name) : WithArticle(name);
            a.Text(inText.substr(0, inText.size() - name.size()));
        }
        if (const WordEntry* word = index.FindWord(shown[i]->offset))
            a.Link(name, ArticleUrl(word->rin));
        else
            a.Text(name);
    }
}

// The offsets of `all` that are not in `except`.
std::vector<std::uint32_t> Without(const std::vector<std::uint32_t>& all, const std::vector<std::uint32_t>& except)
{
    std::vector<std::uint32_t> out;
    for (std::uint32_t offset : all)
        if (std::find(except.begin(), except.end(), offset) == except.end())
            out.push_back(offset);
    return out;
}

std::vector<const WordEntry*> WithArticles(const SampleIndex& index, const std::vector<std::uint32_t>& offsets)
{
    std::vector<const WordEntry*> out;
    for (std::uint32_t offset : offsets)
        if (const WordEntry* word = index.FindWord(offset))
            out.push_back(word);
    return out;
}

// A title in lower case without its qualifier: "doctor" for "Doctor [play]".
std::string TitleBase(const std::string& title)
{
    std::string base = title.substr(0, title.find(" ["));
    std::transform(base.begin(), base.end(), base.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return base;
}

void WriteWordArticle(const SampleIndex& index, const WordEntry& word, const std::set<std::string>& titles,
                      SampleSink& sink)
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
    a.Text(" means " + EndSentence(MendedGloss(gloss.meaning)));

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
        // A class is a kind of its broader terms and has kinds; an
        // instance (a village named Jericho, a cartoonist named Mauldin)
        // is one of its classes, and a class lists its instances as
        // examples, not as kinds.
        const auto classes = Without(s.hypernyms, s.instanceOf);
        const auto kinds = Without(s.hyponyms, s.instances);
        std::string gap;
        if (!classes.empty()) {
            a.Text("It is a kind of ");
            NameList(a, index, classes);
            a.Text(".");
            gap = " ";
        }
        if (!s.instanceOf.empty()) {
            a.Text(gap + "It is ");
            NameList(a, index, s.instanceOf, true);
            a.Text(".");
            gap = " ";
        }
        if (!kinds.empty()) {
            a.Text(gap + (kinds.size() > kMaxListed ? "Among its many kinds are " : kinds.size() == 1 ? "Its one kind is " : "Its kinds are "));
            NameList(a, index, kinds);
            a.Text(".");
            gap = " ";
        }
        if (!s.instances.empty()) {
            a.Text(gap + (s.instances.size() == 1 ? "An example is " : "Examples are "));
            NameList(a, index, s.instances);
            a.Text(".");
        }
    }
    if (!s.partOf.empty() || !s.parts.empty()) {
        a.BeginSection("Parts and wholes", 2);
        a.BeginElement();
        if (!s.partOf.empty()) {
            a.Text("It is part of ");
            NameList(a, index, s.partOf, true);
            a.Text(".");
        }
        if (!s.parts.empty()) {
            a.Text(s.partOf.empty() ? "Its parts include " : " Its parts include ");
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
            // A term also among its broader or narrower ones stays listed there only.
            if (other != &word && listed < 3 && std::find(broader.begin(), broader.end(), other) == broader.end()
                && std::find(narrower.begin(), narrower.end(), other) == narrower.end()) {
                a.AddRelated(other->title, ArticleUrl(other->rin));
                ++listed;
            }
    }
    Article article = a.Finish();
    // Another name that is the title of an article of its own ("Doctor"
    // for the Doctor of the Church) is left to that article, so that its
    // heading is not listed twice.
    for (std::size_t k = 1; k < s.words.size(); ++k)
        if (const auto name = TryCp1252(Capitalise(s.words[k])); name && titles.count(TitleBase(s.words[k])) == 0)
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
    std::set<std::string> titles;
    for (const WordEntry& word : index.Words())
        titles.insert(TitleBase(word.title));
    for (const Country& country : index.Countries())
        titles.insert(TitleBase(country.name));
    for (const ChemicalElement& element : index.Elements())
        titles.insert(TitleBase(element.name));
    for (const WordEntry& word : index.Words())
        WriteWordArticle(index, word, titles, sink);
}

}  // namespace mkdisc
