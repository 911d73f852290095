#include "mkdisc/WordPhrases.h"

#include "mkdisc/CountryText.h"
#include "mkdisc/SampleText.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <vector>

namespace mkdisc {
namespace {

bool StartsWith(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string LastWord(const std::string& name)
{
    const std::size_t space = name.find_last_of(" -");
    return space == std::string::npos ? name : name.substr(space + 1);
}

// "United Kingdom", not "Greek mythology".
bool EveryWordCapitalised(const std::string& name)
{
    for (std::size_t at = 0; at < name.size(); at = name.find(' ', at) + 1) {
        if (!Capitalised(name.substr(at)))
            return false;
        if (name.find(' ', at) == std::string::npos)
            break;
    }
    return true;
}

// Names English writes with "the" beyond the places the country text knows
// (PlaceInText):
// features named by their kind ("the Iberian Peninsula", "the South Pole"),
// groups named by a plural ("the Northwest Territories", "the Madeira
// Islands"), parts of a country named by a compass point ("the Southwest",
// "the Deep South") and single names of books, seas, regions and groups of
// islands or mountains ("the Azores", "the Andes").
bool NameTakesThe(const std::string& name)
{
    static const std::set<std::string> featureWords = {
        "Peninsula", "Ocean", "Sea", "Gulf", "Strait", "Channel", "River", "Desert", "Mountains", "Alps",
        "Belt", "System", "Testament", "Basin", "Valley", "Coast", "Canal", "Lakes", "Bay", "Church",
        "Empire", "Isthmus", "Plateau", "Highlands", "Lowlands", "Range", "Arctic", "Pole", "Archipelago",
        "Territory",
        // Names of many: a group of islands, provinces, states or hills.
        "Islands", "Isles", "Provinces", "Territories", "States", "Hills", "Plains", "Heights", "Indies"};
    static const std::set<std::string> compassWords = {
        "North", "South", "East", "West", "Midwest", "Southwest", "Northwest", "Southeast", "Northeast"};
    static const std::set<std::string> singleNames = {
        "Bible", "Tanakh", "Torah", "Talmud", "Koran", "Quran", "Maghreb", "Levant", "Atlantic", "Pacific",
        "Earth", "Arctic", "Vatican", "Antilles", "Azores", "Bahamas", "Balkans", "Hebrides", "Andes", "Alps",
        "Pyrenees", "Dardanelles"};
    if (name.find(' ') == std::string::npos && name.find('-') == std::string::npos)
        return singleNames.count(name) != 0 || compassWords.count(name) != 0;
    const std::string last = LastWord(name);
    if (name.find(" of ") != std::string::npos)
        return true;
    return !Capitalised(last) || featureWords.count(last) != 0 || compassWords.count(last) != 0;
}

bool PluralNoun(const std::string& word)
{
    static const std::set<std::string> irregular = {"men", "women", "people", "children", "mice", "geese",
                                                    "teeth", "feet", "fungi", "bacteria", "cattle", "persons"};
    static const std::set<std::string> singular = {"gas", "atlas", "canvas", "bias", "chaos", "lens", "series",
                                                   "species", "means", "news", "corps", "apparatus"};
    if (irregular.count(word) != 0)
        return true;
    if (singular.count(word) != 0 || !EndsWith(word, "s"))
        return false;
    for (const char* tail : {"ss", "us", "is", "ics", "ous"})
        if (EndsWith(word, tail))
            return false;
    return word.size() > 3;
}

// A participle or an adverb after a plural ends the phrase it heads
// ("objects consisting of ...", "songbirds characteristically having ...").
bool EndsPluralPhrase(const std::string& head, const std::string& word)
{
    return PluralNoun(head) && (EndsWith(word, "ing") || EndsWith(word, "ly"));
}

// A word that begins what is said of the phrase before it ("of" in "birds
// of prey", "having" in "birds having long wings").
bool BeginsWhatIsSaid(const std::string& word)
{
    static const std::set<std::string> stops = {
        "of", "that", "having", "with", "in", "which", "who", "whose", "from", "for", "used", "especially",
        "or", "and", "to", "found", "on", "by", "as", "at", "resembling", "usually", "typically", "native",
        "living", "made", "characterized", "related", "belonging", "considered", "formerly", "often"};
    return stops.count(word) != 0;
}

// A meaning's opening phrase: its words up to its head, the last word
// before the first word that begins what is said of it ("diurnal birds" in
// "diurnal birds of prey having ..."), and the rest of the meaning from
// that word or mark on.
struct Opening {
    std::vector<std::string> words;
    std::string rest;
};

Opening OpeningPhrase(const std::string& meaning)
{
    Opening opening;
    std::size_t at = 0;
    while (at < meaning.size()) {
        std::size_t end = meaning.find_first_of(" ,;:()", at);
        if (end == std::string::npos)
            end = meaning.size();
        const std::string word = meaning.substr(at, end - at);
        if (BeginsWhatIsSaid(word) || (!opening.words.empty() && EndsPluralPhrase(opening.words.back(), word))) {
            opening.rest = meaning.substr(at);
            break;
        }
        if (!word.empty())
            opening.words.push_back(word);
        if (end < meaning.size() && meaning[end] != ' ') {
            opening.rest = meaning.substr(end);
            break;
        }
        at = end + 1;
    }
    return opening;
}

// The head word of a meaning's opening phrase ("birds" in "diurnal birds
// of prey having ...").
std::string HeadWord(const std::string& meaning)
{
    const std::vector<std::string> phrase = OpeningPhrase(meaning).words;
    return phrase.empty() ? std::string() : phrase.back();
}

// A meaning that opens with what the word's bearer does, for a word that
// names the doer ("writes (books or stories …)" for "writer").
bool OpensWithTheDoersVerb(const std::string& word, const std::string& meaning)
{
    const std::string verb = Lower(meaning.substr(0, meaning.find(' ')));
    if (verb.size() < 4 || !EndsWith(verb, "s") || EndsWith(verb, "ss"))
        return false;
    const std::string doer = Lower(word);
    const std::string stem = verb.substr(0, verb.size() - 1);  // "write", "teache"
    for (const std::string& form : {stem + "r", stem + "er", stem + "or", stem.substr(0, stem.size() - 1) + "er"})
        if (doer == form)
            return true;
    return false;
}

// A meaning that names many for a word that names one ("diurnal birds of
// prey" for "falcon").
bool PluralForSingular(const std::string& word, const std::string& meaning)
{
    for (const char* determiner : {"a ", "an ", "the ", "any ", "one ", "each ", "every ", "some "})
        if (StartsWith(meaning, determiner))
            return false;
    const std::string lastOfWord = Lower(LastWord(word));
    if (PluralNoun(lastOfWord) || EndsWith(lastOfWord, "s"))
        return false;
    return PluralNoun(HeadWord(meaning));
}

// The words and marks of a text: each run of letters, digits, hyphens and
// apostrophes, and each other mark but a space.
std::vector<std::string> Tokens(const std::string& text)
{
    const auto inWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '\''; };
    std::vector<std::string> tokens;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        if (inWord(text[at]))
            while (end < text.size() && inWord(text[end]))
                ++end;
        if (text[at] != ' ')
            tokens.push_back(text.substr(at, end - at));
        at = end;
    }
    return tokens;
}

bool IsWord(const std::string& token)
{
    return std::isalpha(static_cast<unsigned char>(token[0])) != 0;
}

bool Preposition(const std::string& word)
{
    static const std::set<std::string> prepositions = {
        "of", "in", "on", "at", "by", "for", "with", "from", "into", "without", "as", "about", "like",
        "through", "over", "under", "between", "among", "against", "during", "within", "after", "before",
        "than", "via", "per", "including", "toward", "towards", "upon", "onto", "across", "around", "beyond",
        "behind"};
    return prepositions.count(word) != 0;
}

// Whether tokens[i] ends the phrase it stands in ("bird" in "a bird of
// prey", not in "a bird feeder").
bool EndsItsPhrase(const std::vector<std::string>& tokens, std::size_t i)
{
    return i + 1 == tokens.size() || !IsWord(tokens[i + 1]) || BeginsWhatIsSaid(tokens[i + 1]);
}

// "consisting", "designed", "heavy-bodied": a word formed like a participle.
bool LooksLikeParticiple(const std::string& word)
{
    return word.size() > 4 && ((EndsWith(word, "ed") && !EndsWith(word, "eed")) || EndsWith(word, "ing"));
}

// How many words stand between tokens[i] and an "a" or "an" before it,
// two at most ("a binary compound"); none when no such article is there.
// "The" tells nothing: English gives it to a mass too ("the flesh of a
// duck").
std::optional<std::size_t> WordsAfterIndefiniteArticle(const std::vector<std::string>& tokens, std::size_t i)
{
    constexpr std::size_t kMostWordsBetween = 2;
    for (std::size_t back = 1; back <= kMostWordsBetween + 1 && back <= i; ++back) {
        const std::string word = Lower(tokens[i - back]);
        if (word == "a" || word == "an")
            return back - 1;
        if (word == "the" || !IsWord(word) || Preposition(word))
            return std::nullopt;
    }
    return std::nullopt;
}

// tokens[i] right after a preposition, but not after a word for a kind
// ("a kind of bird", "a genus of herb").
bool BareAfterPreposition(const std::vector<std::string>& tokens, std::size_t i)
{
    static const std::set<std::string> kindWords = {"kind", "kinds", "type", "types", "sort", "sorts",
                                                    "genus", "genera", "family", "families", "species",
                                                    "variety", "varieties", "breed", "breeds", "class", "order"};
    return i >= 1 && Preposition(Lower(tokens[i - 1])) && !(i >= 2 && kindWords.count(Lower(tokens[i - 2])) != 0);
}

// A word that keeps the phrase it stands in from taking "a" or "an": a
// determiner, a quantity, a pronoun, a possessive, a number, an ordinal, or
// a word that opens a clause rather than names a thing ("how much there is").
bool KeepsPhraseBare(const std::string& word)
{
    static const std::set<std::string> words = {
        "a", "an", "the", "any", "one", "some", "each", "every", "no", "all", "both", "either", "neither",
        "another", "other", "such", "many", "much", "more", "most", "few", "several", "various", "numerous",
        "certain", "enough", "less", "least", "little", "half", "this", "that", "these", "those", "what",
        "which", "whose", "his", "her", "its", "their", "our", "your", "my", "someone", "somebody", "something",
        "anyone", "anybody", "anything", "everyone", "everybody", "everything", "nothing", "nobody", "none",
        "whatever", "whoever", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
        "eleven", "twelve", "twenty", "hundred", "thousand", "million", "billion", "dozen", "first",
        "second", "third", "last", "next", "only", "same", "own", "how", "where", "when", "why", "whether",
        "there", "is", "are", "was", "were", "be"};
    return words.count(Lower(word)) != 0 || std::isdigit(static_cast<unsigned char>(word[0])) != 0;
}

bool Possessive(const std::string& word)
{
    return EndsWith(word, "'s") || EndsWith(word, "s'");
}

// A singular noun English counts, written in lower case as the lexicon
// writes a common noun.
bool CountedNoun(const std::string& word, const NounUses& nouns)
{
    return !word.empty() && !Capitalised(word) && !PluralNoun(word) && nouns.Countable(word);
}

// A meaning's opening phrase as far as a noun can head it: a participle
// after a noun begins what is said of the noun ("an intentional deception
// resulting in injury", but "a heavy-bodied bird"), and nothing after it
// is joined to the phrase.
Opening NounPhrase(const std::string& meaning, const NounUses& nouns)
{
    Opening opening = OpeningPhrase(meaning);
    std::vector<std::string>& words = opening.words;
    const auto noun = std::adjacent_find(words.begin(), words.end(), [&](const std::string& n, const std::string& w) {
        return nouns.Countable(n) && LooksLikeParticiple(w) && !nouns.Countable(w);
    });
    if (noun != words.end()) {
        words.erase(noun + 1, words.end());
        opening.rest.clear();
    }
    return opening;
}

// A phrase that takes no article whatever its head: one with a word that
// keeps it bare, a possessive or a plural ("amounts paid").
bool KeptBare(const std::vector<std::string>& words)
{
    return words.empty() || std::any_of(words.begin(), words.end(), KeepsPhraseBare)
           || std::any_of(words.begin(), words.end(), Possessive) || std::any_of(words.begin(), words.end(), PluralNoun);
}

// The phrase a phrase shares its article or its head with: the one after
// "or" or "and" ("a shrub or vine", "a grey or white bird"), or after "to"
// in a range of sizes ("medium to large butterflies"); empty when none.
std::string JoinedPhrase(const std::string& rest)
{
    for (const std::string joint : {"or ", "and "})
        if (StartsWith(rest, joint))
            return rest.substr(joint.size());
    const std::string range = StartsWith(rest, "to ") ? rest.substr(3) : std::string();
    return OpeningPhrase(range).words.size() >= 2 ? range : std::string();
}

// Whether a meaning opens with a phrase headed by a singular noun English
// counts, with nothing in it that keeps it bare. Joined phrases are each
// counted or share the head of the last ("a shrub or vine", "a grey or
// white bird", not "annual or perennial herbs"); a mass among them keeps
// them all bare ("equipment or apparatus").
bool CountedPhrase(const std::string& meaning, const NounUses& nouns)
{
    const Opening phrase = NounPhrase(meaning, nouns);
    if (KeptBare(phrase.words))
        return false;
    const std::string& head = phrase.words.back();
    const std::string joined = JoinedPhrase(phrase.rest);
    return joined.empty() ? CountedNoun(head, nouns) : !nouns.Mass(head) && CountedPhrase(joined, nouns);
}

std::string WithoutArticle(const std::string& meaning)
{
    for (const char* article : {"a ", "an ", "the "})
        if (StartsWith(meaning, article))
            return meaning.substr(std::string(article).size());
    return meaning;
}

}  // namespace

std::string WithArticle(const std::string& name)
{
    const std::string lower = Lower(name);
    bool vowel = !lower.empty() && std::string("aeiou").find(lower[0]) != std::string::npos;
    // A vowel letter said with a consonant, a silent "h".
    for (const char* head : {"eu", "uni", "use", "usu", "uti", "ewe", "one", "once", "ur"})
        if (StartsWith(lower, head))
            vowel = false;
    for (const char* head : {"hour", "honest", "honor", "honour", "heir"})
        if (StartsWith(lower, head))
            vowel = true;
    return (vowel ? "an " : "a ") + name;
}

std::string WholeInText(const std::string& name)
{
    if (!Capitalised(name))
        return WithArticle(name);
    if (StartsWith(name, "The ") || StartsWith(name, "the "))
        return name;
    const std::string place = PlaceInText(name);
    if (place != name)
        return place;
    return NameTakesThe(name) ? "the " + name : name;
}

std::string NameInList(const std::string& name)
{
    return Capitalised(name) && Capitalised(LastWord(name)) ? WholeInText(name) : name;
}

GlossOpening OpenGloss(const std::string& word, const std::string& meaning)
{
    GlossOpening opening;
    opening.meaning = meaning;
    if (StartsWith(meaning, "(")) {
        const std::size_t close = meaning.find(')');
        if (close != std::string::npos) {
            const std::string label = meaning.substr(1, close - 1);
            opening.meaning = meaning.substr(close + 1);
            opening.meaning.erase(0, opening.meaning.find_first_not_of(' '));
            if (label.find("plural") != std::string::npos)
                opening.usage = label.find("usually") != std::string::npos ? "usually in the plural" : "in the plural";
            else if (StartsWith(label, "in "))
                opening.field = label.substr(3);
            else if (label == "game")
                opening.field = "games";
            else
                opening.field = EveryWordCapitalised(label) ? WholeInText(label) : label;
        }
    }
    if (OpensWithTheDoersVerb(word, opening.meaning))
        opening.meaning = "someone who " + opening.meaning;
    else if (opening.usage.empty() && PluralForSingular(word, opening.meaning))
        opening.meaning = (StartsWith(opening.meaning, "various ") || StartsWith(opening.meaning, "numerous ")
                               ? "any of "
                               : "any of the ")
                          + opening.meaning;
    return opening;
}

void NounUses::CountUses(const std::string& gloss)
{
    const std::vector<std::string> tokens = Tokens(gloss);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!std::islower(static_cast<unsigned char>(tokens[i][0])) || !EndsItsPhrase(tokens, i))
            continue;
        if (const auto between = WordsAfterIndefiniteArticle(tokens, i)) {
            Uses& uses = m_uses[tokens[i]];
            ++uses.withArticle;
            if (*between == 0)
                ++uses.rightAfterArticle;
        } else if (BareAfterPreposition(tokens, i))
            ++m_uses[tokens[i]].bare;
    }
}

bool NounUses::Countable(const std::string& noun) const
{
    // In eight uses at least, bare in a tenth of them at most, and once
    // right after its article: a word only ever found after an article and
    // the noun it follows is none ("a device similar to ...").
    constexpr int kLeastUses = 8;
    const auto it = m_uses.find(noun);
    if (it == m_uses.end())
        return false;
    const int uses = it->second.withArticle + it->second.bare;
    return uses >= kLeastUses && it->second.bare * 10 <= uses && it->second.rightAfterArticle > 0;
}

bool NounUses::Mass(const std::string& noun) const
{
    // Bare in a quarter of its uses at least, however few.
    const auto it = m_uses.find(noun);
    return it != m_uses.end() && it->second.bare > 0
           && it->second.bare * 4 >= it->second.withArticle + it->second.bare;
}

std::string MeaningAsPredicate(const std::string& meaning, const NounUses& nouns)
{
    return CountedPhrase(meaning, nouns) ? WithArticle(meaning) : meaning;
}

std::string NameAsPredicate(const std::string& name, const std::string& meaning, const NounUses& nouns)
{
    const std::string kind = HeadWord(WithoutArticle(meaning));
    const bool massMeaning = nouns.Mass(kind) && !PluralNoun(kind);
    return CountedNoun(LastWord(name), nouns) && !Capitalised(name) && !massMeaning ? WithArticle(name) : name;
}

}  // namespace mkdisc
