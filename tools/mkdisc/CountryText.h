// Pieces of sentences about a country, made from the facts its record has.
#pragma once

#include "mkdisc/OpenData.h"

#include <string>

namespace mkdisc {

// The name as it stands inside a sentence: "the United States", "the
// Bahamas", "Canada".
std::string NameInText(const Country& country);
// A region's or any place's name as it stands inside a sentence: "the
// Caribbean", "the Americas", "Western Europe".
std::string PlaceInText(const std::string& name);
// Whether the name takes a plural verb: "the Cayman Islands are", but
// "the Bahamas is" and "the Netherlands is", as English uses them.
bool PluralName(const Country& country);
// The official name where it says more than the name ("the Federative
// Republic of Brazil"); empty where it only repeats it ("Canada").
std::string OfficialNameInText(const Country& country);

// " of North America, in the Americas", " of Southern Europe" (a subregion
// whose name ends in its region's); " in the Antarctic" for a record
// without a subregion or with one named after the country itself
// (Australia, of "Australia and New Zealand"); empty for one with neither.
std::string Whereabouts(const Country& country);

// The sentence naming the people of the country: "The people of Russia are
// called Russians.", "The people of France are the French."; empty when
// the record has no demonym.
std::string PeopleSentence(const Country& country);

}  // namespace mkdisc
