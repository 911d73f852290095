// An article as the builder composes it: sections of elements with format
// runs, tables, media items, links with their anchors, related articles and
// embedded pictures. All text is Windows-1252.
#pragma once

#include "mkdisc/ByteWriter.h"
#include "mkdisc/Table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mkdisc {

// Element flag bits.
constexpr std::uint16_t kCentred = 0x01;
constexpr std::uint16_t kPreformatted = 0x02;
constexpr std::uint16_t kIndented = 0x04;
constexpr std::uint16_t kNoBlankLine = 0x08;
constexpr std::uint16_t kHidden = 0x0F;
constexpr std::uint16_t kInlinePicture = 0x10;
constexpr std::uint16_t kOpeningPicture = 0x20;
constexpr std::uint16_t kMediaElement = 0x40;
constexpr std::uint16_t kMediaAtRight = 0x80;

// Run styles of the format-run words; kUnstyled writes a plain run.
constexpr int kUnstyled = -1;
constexpr int kBold = 0;
constexpr int kItalic = 2;
constexpr int kRaised = 4;
constexpr int kLowered = 5;
constexpr int kSymbol = 6;
constexpr int kMath = 7;
constexpr int kRaisedItalic = 8;
constexpr int kLoweredItalic = 9;

struct TextRun {
    std::string text;
    int style = kUnstyled;
};

struct Element {
    std::uint16_t flags = 0;
    std::vector<TextRun> runs;  // no runs for inline pictures
    std::uint32_t value = 0;
};

struct IndentRange {
    std::uint8_t firstElement = 0;
    std::uint8_t lastElement = 0;
    std::uint8_t firstLineIndent = 0;    // in widths of a space
    std::uint8_t continuationIndent = 0;
};

struct Section {
    std::string heading;  // two leading spaces: level 1, four: level 2
    std::vector<Element> elements;
    std::vector<IndentRange> indents;
};

// The part of an anchor in the article's first table; sections number
// the parts below it.
inline constexpr std::uint32_t kTablePartBase = 200;

// A place in the article: part is the section, or kTablePartBase + a table
// number.
struct Anchor {
    std::uint32_t part = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
};

struct Link {
    std::string target;  // "vt://..." or "tf:..."
    std::vector<Anchor> anchors;
};

struct MediaItem {
    std::uint32_t rin = 0;
    char typeLetter = 'P';  // A, I, M, P, Q, S or V
    std::uint8_t outlinePosition = 0;
    std::string title;
};

struct RelatedEntry {
    std::string title;
    bool child = false;    // listed under the last top-level entry
    bool heading = false;  // a heading, not an article
    std::string url;       // the article's "vt://" link; empty for headings
};

struct Article {
    std::uint32_t rin = 0;
    std::string title;
    std::vector<Section> sections;
    std::vector<Table> tables;
    std::vector<MediaItem> media;
    std::vector<Link> links;
    std::vector<RelatedEntry> related;
    std::vector<Bytes> pictures;  // GIF streams, in the order of the picture elements
    std::string extraString;      // names the opening picture
    // For the subject index: other names of the subject, and whether the
    // title is a person's name (then listed surname first).
    std::vector<std::string> otherNames;
    bool person = false;
};

// Serialises an article; throws std::invalid_argument when it breaks a limit
// of the format (counts, pool size, anchor fields).
Bytes WriteArticle(const Article& article);

}  // namespace mkdisc
