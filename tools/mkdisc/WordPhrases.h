// Pieces of the word articles' sentences made from the lexicon's text: the
// article before a class or a named whole, and the opening of a meaning
// with the lexicon's label in front of it ("(law) ...") or a plural gloss
// for a singular word ("diurnal birds of prey ...").
#pragma once

#include <string>

namespace mkdisc {

// "a village", "an ocean", "a European country", "an hour".
std::string WithArticle(const std::string& name);
// A whole a thing is part of, as it stands after "part of": a class with
// "a" or "an"; a name with "the" where English gives it one ("the Iberian
// Peninsula", "the Southwest", "the Gregorian calendar", "the Bible") and
// without it where not ("Europe", "South America").
std::string WholeInText(const std::string& name);
// A named part or example in a list, beside the lexicon's words for things:
// a proper name as WholeInText has it ("the Antarctic Peninsula", "the
// Azores", "Baffin Island"); a word for a thing, even one named after
// someone, bare ("leaf", "Cowper's gland").
std::string NameInList(const std::string& name);

// A meaning as the lexicon gives it, taken apart: the field it belongs to,
// how the word is used, and the meaning itself.
struct GlossOpening {
    std::string field;    // "law", "computer science", "the United Kingdom"; empty when none
    std::string usage;    // "usually in the plural", "in the plural"; empty when none
    std::string meaning;  // without the label; "any of the ..." before a plural for a singular word
};
// `word` is the headword the meaning is given for.
GlossOpening OpenGloss(const std::string& word, const std::string& meaning);

}  // namespace mkdisc
