// The subject (title) index of disc 1: SSUBJECT.NDX, subject records in
// ascending order of their normalised key in 6,144-byte blocks (a filler
// record ending in "%FIRST-REC%" before the first record that starts in
// each block), and MASTER.NDX, the front-coded last key of every block.
//
// Every article title is a heading whose sub-entries are the article (its
// entry carrying the media note of what the article shows) and its
// sections; a person's name is listed surname first ("Darwin,
// Charles"); other names and irregular plural forms are headings with a
// "See " entry to the title followed by the article itself, and related
// articles give "See also " entries.
#pragma once

#include "mkdisc/Article.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace mkdisc {

inline constexpr std::size_t kSubjectBlockBytes = 6144;

// Sub-entry links that are no article.
inline constexpr std::int32_t kSeeAlsoLink = -1;
inline constexpr std::int32_t kSeeLink = -2;

struct SubjectSubEntry {
    std::int32_t link = 0;  // a content number, or one of the links above
    std::uint32_t hit = 0;
    std::uint8_t extra = 0;
    std::string text;
};

struct SubjectHeading {
    std::string heading;
    std::uint8_t flags = 0;
    std::vector<SubjectSubEntry> subEntries;
};

// The key of a heading: upper case, the qualifier in brackets cut off,
// plural "IES" as "Y", possessives and apostrophes gone, the first comma
// kept with a blank after it, other punctuation but "-" as blanks (the dots
// of "U.S." go), single blanks, no leading "A", "AN" or "THE".
std::string SubjectKey(const std::string& heading);
// "Charles Darwin" as "Darwin, Charles"; a single word as it is.
std::string InvertedName(const std::string& name);

// Both files' bytes from the headings (sorted here by key).
struct SubjectFiles {
    std::string master;
    std::string records;
};
SubjectFiles FormatSubjectIndex(std::vector<SubjectHeading> headings);

class SubjectIndexBuilder {
public:
    void AddArticle(const Article& article);
    void Write(const std::filesystem::path& discOne, std::ostream& log) const;

private:
    std::vector<SubjectHeading> m_headings;
};

}  // namespace mkdisc
