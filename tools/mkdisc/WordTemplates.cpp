#include "mkdisc/ArticleComposer.h"
#include "mkdisc/CodePage.h"
#include "mkdisc/CountryText.h"
#include "mkdisc/SampleTemplates.h"
#include "mkdisc/SampleText.h"
#include "mkdisc/WordPhrases.h"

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

// How the names of a list stand in the sentence: bare, as classes ("an
// American state"), as wholes a thing is part of ("the Iberian Peninsula"),
// as named parts and examples ("the Ross Sea", "Victoria Land") or as what
// a thing is called ("a vegetable", "beef").
enum class Listing { Bare, Classes, Wholes, Names, Predicates };

// Titles of the edition's word articles that carry no qualifier, in lower
// case: another sense written like one of them reads as that article. (A
// sense named like a country or an element is that country or element.)
using PlainTitles = std::set<std::string>;

struct ListedName {
    const Synset* synset;
    std::string name;
    int uses = 0;  // the tag count of the best used of the senses the name stands for
};

// Another word of the synset than the name that passes `usable`; empty when none does.
template <typename Usable>
std::string OtherWord(const Synset& synset, const std::string& name, Usable&& usable)
{
    for (const std::string& word : synset.words)
        if (Lower(word) != Lower(name) && usable(word))
            return word;
    return {};
}

// A named thing without an article of its own that is written like an
// article's title ("Colorado" the river beside the state) goes by another
// word of its own, one holding the name where it can ("Colorado River").
void NameApartFromTitles(const SampleIndex& index, const PlainTitles& plainTitles, ListedName& item)
{
    if (index.FindWord(item.synset->offset) != nullptr || !Capitalised(item.name)
        || plainTitles.count(Lower(item.name)) == 0)
        return;
    const auto free = [&](const std::string& w) { return plainTitles.count(Lower(w)) == 0; };
    const auto holdingName = [&](const std::string& w) {
        return free(w) && Lower(w).find(Lower(item.name)) != std::string::npos;
    };
    std::string other = OtherWord(*item.synset, item.name, holdingName);
    if (other.empty())
        other = OtherWord(*item.synset, item.name, free);
    if (!other.empty())
        item.name = other;
}

// The name of listed[i] told apart from the other senses of the list that
// share it ("first battle of Ypres"), by a word no other of them has; its
// shared name where it has no such word.
std::string NameApartFromSenses(const std::vector<ListedName>& listed, std::size_t i)
{
    const std::string shared = Lower(listed[i].name);
    const auto apart = [&](const std::string& word) {
        for (std::size_t j = 0; j < listed.size(); ++j) {
            const std::vector<std::string>& words = listed[j].synset->words;
            if (j != i && Lower(listed[j].name) == shared
                && std::find(words.begin(), words.end(), word) != words.end())
                return false;
        }
        return true;
    };
    const bool sharing = std::any_of(listed.begin(), listed.end(), [&](const ListedName& other) {
        return &other != &listed[i] && Lower(other.name) == shared;
    });
    const std::string other = sharing ? OtherWord(*listed[i].synset, listed[i].name, apart) : std::string();
    return other.empty() ? listed[i].name : other;
}

// The names a list gives its synsets, each read as what it means: apart
// from the articles' titles and from the other senses of the list ("Ypres"
// for three battles, "agape" for two loves); a sense that cannot be told
// apart from another is named once.
std::vector<ListedName> ListedNames(const SampleIndex& index, const std::vector<std::uint32_t>& offsets,
                                    const PlainTitles& plainTitles)
{
    std::vector<ListedName> listed;
    for (std::uint32_t offset : offsets)
        if (const Synset* synset = index.FindSynset(offset)) {
            listed.push_back({synset, ShownName(*synset), synset->uses});
            NameApartFromTitles(index, plainTitles, listed.back());
        }
    std::vector<ListedName> out;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const ListedName item{listed[i].synset, NameApartFromSenses(listed, i), listed[i].uses};
        const auto named = std::find_if(out.begin(), out.end(), [&](const ListedName& o) {
            return Lower(o.name) == Lower(item.name);
        });
        if (named == out.end())
            out.push_back(item);
        else
            named->uses = std::max(named->uses, item.uses);
    }
    return out;
}

// A person or a settlement goes by its bare name, whatever it ends in
// ("Catherine of Aragon", "Green Bay", "Key West").
bool NamedBare(const SampleIndex& index, const Synset& synset)
{
    constexpr int kPersonNouns = 18;
    static const std::set<std::string> settlements = {"city", "town", "port", "village"};
    if (synset.lexFile == kPersonNouns)
        return true;
    return std::any_of(synset.instanceOf.begin(), synset.instanceOf.end(), [&](std::uint32_t offset) {
        const Synset* kind = index.FindSynset(offset);
        return kind != nullptr && settlements.count(kind->words[0]) != 0;
    });
}

// A listed name as it stands in the sentence, with the article it takes.
std::string InText(const SampleIndex& index, const ListedName& item, Listing listing)
{
    switch (listing) {
    case Listing::Bare: return item.name;
    case Listing::Classes: return WithArticle(item.name);
    case Listing::Wholes: return WholeInText(item.name);
    case Listing::Names: return NamedBare(index, *item.synset) ? item.name : NameInList(item.name);
    case Listing::Predicates: return NameAsPredicate(item.name, item.synset->gloss, index.Nouns());
    }
    return item.name;
}

// How much the lexicon tells of a sense: its broader and narrower terms,
// its parts and its wholes.
std::size_t Relations(const Synset& synset)
{
    return synset.hypernyms.size() + synset.hyponyms.size() + synset.parts.size() + synset.partOf.size();
}

// At most kMaxListed of the names: where there are more, the best known,
// that is those English uses most often (the lexicon's tag counts, the
// best of the senses a name stands for), then those the lexicon tells most
// of, in the order of the lexicon's first word for them (a person's
// surname), so that a river's examples are the Mississippi and the Danube
// rather than the first twelve from Aare on.
std::vector<ListedName> BestKnown(std::vector<ListedName> names)
{
    if (names.size() <= kMaxListed)
        return names;
    std::stable_sort(names.begin(), names.end(), [](const ListedName& x, const ListedName& y) {
        if (x.uses != y.uses)
            return x.uses > y.uses;
        return Relations(*x.synset) > Relations(*y.synset);
    });
    names.resize(kMaxListed);
    std::sort(names.begin(), names.end(), [](const ListedName& x, const ListedName& y) {
        return Lower(x.synset->words[0]) < Lower(y.synset->words[0]);
    });
    return names;
}

// Writes the names, linked where they have articles, at most kMaxListed,
// and the full stop that ends the sentence (none more after "D.C.").
void NameList(ArticleComposer& a, const SampleIndex& index, const std::vector<ListedName>& all,
              Listing listing = Listing::Bare)
{
    const std::vector<ListedName> names = BestKnown(all);
    const std::size_t count = names.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            a.Text(i + 1 == count ? " and " : ", ");
        const std::string& name = names[i].name;
        const std::string inText = InText(index, names[i], listing);
        a.Text(inText.substr(0, inText.size() - name.size()));
        if (const WordEntry* word = index.FindWord(names[i].synset->offset))
            a.Link(name, ArticleUrl(word->rin));
        else
            a.Text(name);
    }
    const std::string& last = names.back().name;
    a.Text(EndSentence(last).substr(last.size()));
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
    return Lower(title.substr(0, title.find(" [")));
}

// The parts of a living thing that are eaten ("beef" of cattle, "vegetable"
// of a herb) are what it gives as food, not parts it is made of.
bool EatenPart(const Synset& whole, const Synset& part)
{
    constexpr int kAnimalNouns = 5, kFoodNouns = 13, kPlantNouns = 20;
    return (whole.lexFile == kAnimalNouns || whole.lexFile == kPlantNouns) && part.lexFile == kFoodNouns;
}

void WriteWordArticle(const SampleIndex& index, const WordEntry& word, const std::set<std::string>& titles,
                      const PlainTitles& plainTitles, SampleSink& sink)
{
    const Synset& s = *word.synset;
    const GlossParts gloss = SplitGloss(s.gloss);
    ArticleComposer a(word.rin, word.title);

    a.BeginSection(word.title);
    a.BeginElement();
    // The lexicon's label of a field opens the sentence ("In law, ..."),
    // its label of use follows the word.
    const GlossOpening opening = OpenGloss(s.words[0], MendedGloss(gloss.meaning));
    if (!opening.field.empty()) {
        a.Text("In " + opening.field + ", ");
        a.Text(s.words[0], kBold);
    } else {
        a.Text(Capitalise(s.words[0]), kBold);
    }
    if (s.words.size() > 1) {
        std::vector<std::string> others(s.words.begin() + 1, s.words.end());
        a.Text(" (also ");
        a.Text(JoinList(others, " or "), kItalic);
        a.Text(")");
    }
    if (!opening.usage.empty())
        a.Text(", " + opening.usage + ",");
    a.Text(" means " + EndSentence(MeaningAsPredicate(opening.meaning, index.Nouns())));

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
        const auto classes = ListedNames(index, Without(s.hypernyms, s.instanceOf), plainTitles);
        const auto instanceOf = ListedNames(index, s.instanceOf, plainTitles);
        const auto kinds = ListedNames(index, Without(s.hyponyms, s.instances), plainTitles);
        const auto examples = ListedNames(index, s.instances, plainTitles);
        std::string gap;
        if (!classes.empty()) {
            a.Text("It is a kind of ");
            NameList(a, index, classes);
            gap = " ";
        }
        if (!instanceOf.empty()) {
            a.Text(gap + "It is ");
            NameList(a, index, instanceOf, Listing::Classes);
            gap = " ";
        }
        if (!kinds.empty()) {
            a.Text(gap + (kinds.size() > kMaxListed ? "Among its many kinds are " : kinds.size() == 1 ? "It has one kind: " : "Its kinds are "));
            NameList(a, index, kinds);
            gap = " ";
        }
        if (!examples.empty()) {
            a.Text(gap + (examples.size() == 1 ? "An example is " : "Examples are "));
            NameList(a, index, examples, Listing::Names);
        }
    }
    std::vector<std::uint32_t> madeOf;
    std::vector<std::uint32_t> eaten;
    for (std::uint32_t offset : s.parts) {
        const Synset* part = index.FindSynset(offset);
        (part != nullptr && EatenPart(s, *part) ? eaten : madeOf).push_back(offset);
    }
    const auto wholes = ListedNames(index, s.partOf, plainTitles);
    const auto parts = ListedNames(index, madeOf, plainTitles);
    const auto foods = ListedNames(index, eaten, plainTitles);
    if (!wholes.empty() || !parts.empty() || !foods.empty()) {
        a.BeginSection("Parts and wholes", 2);
        a.BeginElement();
        std::string gap;
        if (!wholes.empty()) {
            a.Text("It is part of ");
            NameList(a, index, wholes, Listing::Wholes);
            gap = " ";
        }
        if (!parts.empty()) {
            a.Text(gap + "Its parts include ");
            NameList(a, index, parts, Listing::Names);
            gap = " ";
        }
        if (!foods.empty()) {
            a.Text(gap + "As food it is called ");
            NameList(a, index, foods, Listing::Predicates);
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
    PlainTitles plainTitles;
    for (const WordEntry& word : index.Words())
        if (word.title.find('[') == std::string::npos)
            plainTitles.insert(Lower(word.title));
    for (const WordEntry& word : index.Words())
        WriteWordArticle(index, word, titles, plainTitles, sink);
}

}  // namespace mkdisc
