/*
 * Turns the facts of a country record into phrases that fit inside an English sentence: the name,
 * the official name, the place and the people. The article is decided in one spot, TakesThe, which
 * the public functions reach through WithThe, so a change there shows in countries, regions and
 * peoples alike. Fixed word lists and tests on spelling settle each case, and nothing but constant
 * tables lives on between calls. Where a record has nothing to add, the result is an empty string.
 */
#include "mkdisc/CountryText.h"
#include "mkdisc/SampleText.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace mkdisc {
namespace {

std::string FirstWord(const std::string& name)
{
    // Without a space, find gives npos and substr takes the whole name, so a one-word name is its
    // own first word.
    return name.substr(0, name.find(' '));
}

std::string LastWord(const std::string& name)
{
    const std::size_t space = name.rfind(' ');
    return space == std::string::npos ? name : name.substr(space + 1);
}

// Names English writes with "the": plural names, unions of states and
// names made of a title of state ("Republic of ...", "Kingdom of ...").
bool TakesThe(const std::string& name)
{
    // Matched against the last word only, capitals included: "Cayman Islands" gets its article
    // through "Islands".
    static const std::set<std::string> lastWords = {
        "Islands", "Isles", "Republic", "States", "State", "Kingdom", "Emirates", "Territory", "Lands",
        "Netherlands", "Philippines", "Bahamas", "Gambia", "Maldives", "Comoros", "Seychelles",
        "Confederation", "Federation", "Union", "Americas", "Caribbean", "Antarctic"};
    // A name that brings its own article is left alone, or WithThe would write "the The Gambia".
    if (name.empty() || name.rfind("The ", 0) == 0 || name.rfind("the ", 0) == 0)
        return false;
    const std::string first = FirstWord(name);
    const bool titled = name.find(" of ") != std::string::npos;
    return titled || lastWords.count(LastWord(name)) != 0 || first == "United" || first == "DR";
}

std::string WithThe(const std::string& name)
{
    return TakesThe(name) ? "the " + name : name;
}

// A subregion named after the country itself says nothing of where it lies.
bool NamesTheCountry(const std::string& subregion, const Country& country)
{
    // An empty country name is found in any subregion and so counts as named.
    return subregion.find(country.name) != std::string::npos;
}

// Demonyms that are adjectives, with the plural noun for the people.
const std::map<std::string, std::string>& PeopleNouns()
{
    // PeopleSentence looks here before it tries the endings, so an entry overrides them: "Polish"
    // ends in "sh" and would otherwise give "the Polish". Keys must match the record's demonym
    // byte for byte.
    static const std::map<std::string, std::string> nouns = {
        {"Polish", "Poles"}, {"Danish", "Danes"}, {"Swedish", "Swedes"}, {"Finnish", "Finns"},
        {"Turkish", "Turks"}, {"Spanish", "Spaniards"}, {"Greenlandic", "Greenlanders"},
        {"\xC3\x85landish", "\xC3\x85landers"}, {"Mosotho", "Basotho"}, {"Motswana", "Batswana"},
        {"Djibouti", "Djiboutians"}, {"Gibraltar", "Gibraltarians"}, {"Vatican", "citizens of the Vatican"},
        {"Antiguan, Barbudan", "Antiguans and Barbudans"},
        {"Bosnian, Herzegovinian", "Bosnians and Herzegovinians"},
        {"Saint-Pierrais, Miquelonnais", "Saint-Pierrais and Miquelonnais"},
        {"Kittitian or Nevisian", "Kittitians or Nevisians"},
        {"South Georgian South Sandwich Islander", "South Georgia and South Sandwich Islanders"},
        {"I-Kiribati", "I-Kiribati"}, {"Ni-Vanuatu", "Ni-Vanuatu"}, {"Malagasy", "Malagasy"},
        {"Kirghiz", "Kirghiz"}, {"Seychellois", "Seychellois"}};
    return nouns;
}

// An adjective that names the whole people with "the": the French, the
// Chinese, the Swiss.
bool CollectiveDemonym(const std::string& demonym)
{
    const auto endsWith = [&](const char* tail) {
        const std::string t(tail);
        // The size test keeps the subtraction from wrapping below zero, and a demonym that is
        // nothing but the ending does not match.
        return demonym.size() > t.size() && demonym.compare(demonym.size() - t.size(), t.size(), t) == 0;
    };
    return endsWith("ese") || endsWith("ss") || endsWith("ch") || endsWith("sh") || demonym == "Manx";
}

}  // namespace

std::string PlaceInText(const std::string& name)
{
    return WithThe(name);
}

bool PluralName(const Country& country)
{
    const std::string last = LastWord(country.name);
    // A narrower set than the one in TakesThe: "Maldives" gets its article there but no plural
    // verb here.
    return last == "Islands" || last == "Isles" || last == "Lands";
}

std::string NameInText(const Country& country)
{
    return WithThe(country.name);
}

std::string OfficialNameInText(const Country& country)
{
    const std::string official = country.officialName;
    // With the article and the capitals set aside, "The Gambia" only repeats "Gambia" and yields
    // nothing.
    const std::string bare = Lower(official.rfind("The ", 0) == 0 ? official.substr(4) : official);
    if (official.empty() || bare == Lower(country.name))
        return {};
    // WithThe would return such a name unchanged, capital article included, so the small "the" is
    // put on here.
    if (official.rfind("The ", 0) == 0)
        return "the " + official.substr(4);
    return WithThe(official);
}

std::string Whereabouts(const Country& country)
{
    // From here on an empty subregion means that the record has none or that it names the country.
    const std::string subregion = NamesTheCountry(country.subregion, country) ? std::string() : country.subregion;
    if (country.region.empty())
        return subregion.empty() ? std::string() : " in " + WithThe(subregion);
    if (subregion.empty() || subregion == country.region)
        return " in " + WithThe(country.region);
    // "Southern Europe" says the continent already; "South America" does not
    // say "the Americas".
    const std::string& region = country.region;
    // The character before the ending must be a space, so that only whole words match. "Southern
    // Europe" has 15 characters and "Europe" 6, and index 15 - 6 - 1 = 8 holds the space.
    const bool namesTheRegion = subregion.size() > region.size() && subregion.ends_with(region)
                                && subregion[subregion.size() - region.size() - 1] == ' ';
    if (namesTheRegion)
        return " of " + WithThe(subregion);
    return " of " + WithThe(subregion) + ", in " + WithThe(region);
}

std::string PeopleSentence(const Country& country)
{
    const std::string& demonym = country.demonym;
    // Antarctica has visitors, no people of its own.
    if (demonym.empty() || country.code == "ATA")
        return {};
    const std::string subject = "The people of " + NameInText(country);
    const auto noun = PeopleNouns().find(demonym);
    if (noun != PeopleNouns().end())
        return subject + " are called " + noun->second + ".";
    if (CollectiveDemonym(demonym))
        return subject + " are the " + demonym + ".";
    // The regular plural is the last resort, after the table and the endings: "Russian" gives
    // "Russians".
    return subject + " are called " + demonym + "s.";
}

}  // namespace mkdisc
