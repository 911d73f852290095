// Pieces of the word articles' sentences made from the lexicon's text: the
// article before a class or a named whole, the opening of a meaning with
// the lexicon's label in front of it ("(law) ...") or a plural gloss for a
// singular word ("diurnal birds of prey ..."), and the article a meaning or
// a name takes where it says what a thing is ("means an aromatic potherb").
#pragma once

#include <map>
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

// How the lexicon's own glosses use each noun where it ends its phrase:
// after "a" or "an" (two words between at most) or bare after a
// preposition ("of prey"; not after "kind of" and the like, which leave a
// counted noun bare too). A noun the glosses give an article nearly always
// is one English counts ("a bird", "a compound", "a vegetable"); one they
// often leave bare is a mass ("water", "music", "information"). A noun the
// glosses seldom use is neither.
class NounUses {
public:
    void CountUses(const std::string& gloss);
    bool Countable(const std::string& noun) const;
    bool Mass(const std::string& noun) const;

private:
    struct Uses {
        int withArticle = 0;        // "a" or "an"
        int rightAfterArticle = 0;  // of those, with no word between
        int bare = 0;
    };
    std::map<std::string, Uses> m_uses;
};

// A meaning as it stands after "means": one opening with a bare singular
// noun English counts takes "a" or "an" ("an aromatic potherb used in
// cookery"); a mass, a plural, a name and a meaning that opens with a
// determiner, a possessive or a number stay as they are.
std::string MeaningAsPredicate(const std::string& meaning, const NounUses& nouns);
// A word for a thing said as what something is ("As food it is called a
// vegetable"), with the meaning the lexicon gives it: with "a" or "an" where
// English counts the word and its meaning is no mass ("flesh of a duck"
// leaves "duck" bare).
std::string NameAsPredicate(const std::string& name, const std::string& meaning, const NounUses& nouns);

}  // namespace mkdisc
