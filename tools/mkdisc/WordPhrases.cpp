#include "mkdisc/WordPhrases.h"

#include "mkdisc/CountryText.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace mkdisc {
namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return text;
}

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

bool Capitalised(const std::string& word)
{
    return !word.empty() && word[0] >= 'A' && word[0] <= 'Z';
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

// The head word of a meaning's opening phrase: the last word before the
// first word that begins what is said of it ("birds" in "diurnal birds of
// prey having ...").
std::string HeadWord(const std::string& meaning)
{
    static const std::set<std::string> stops = {
        "of", "that", "having", "with", "in", "which", "who", "whose", "from", "for", "used", "especially",
        "or", "and", "to", "found", "on", "by", "as", "at", "resembling", "usually", "typically", "native",
        "living", "made", "characterized", "related", "belonging", "considered", "formerly", "often"};
    std::string head;
    std::size_t at = 0;
    while (at < meaning.size()) {
        std::size_t end = meaning.find_first_of(" ,;:()", at);
        if (end == std::string::npos)
            end = meaning.size();
        const std::string word = meaning.substr(at, end - at);
        if (stops.count(word) != 0 || EndsPluralPhrase(head, word))
            break;
        if (!word.empty())
            head = word;
        if (end < meaning.size() && meaning[end] != ' ')
            break;
        at = end + 1;
    }
    return head;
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

}  // namespace mkdisc
