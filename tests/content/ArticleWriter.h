#pragma once
// A small writer of article data for the tests, from a description of the
// article's parts. Sections follow one another in the body, then the
// embedded pictures, then the tables.

#include "ContentTestSupport.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct ArticleSpec {
    struct Element {
        WORD flags = 0;
        std::string text;   // none for an inline picture (flag 0x10)
        DWORD value = 0;
        DWORD pictureLength = 0; // the length field of an inline picture
    };
    struct Section {
        std::string heading;
        std::vector<Element> elements;
        std::vector<WORD> formatRuns;
        std::string singleBytes;
        std::vector<std::array<BYTE, 4>> indents;
        std::vector<DWORD> items;
    };
    struct Table {
        std::string title;
        std::string columnWidths;
        BYTE secondCount = 0;
        BYTE thirdCount = 0;
        BYTE fourthCount = 0;
        BYTE partCount = 0;
        WORD displayLines = 0;
        std::string code;
        std::string text;
        BYTE outlinePlace = 0;
    };
    struct Link {
        WORD number = 0;
        WORD anchorCount = 0;
        WORD firstAnchor = 0;
        std::string target;
    };
    struct Related {
        std::string title;
        std::optional<std::string> url; // none: a heading
        bool underTopLevel = false;
    };

    std::string title = "Article";
    std::vector<Section> sections;
    std::vector<Table> tables;
    std::vector<DWORD> mediaRins;          // all M entries
    std::vector<std::string> mediaTitles;  // ceil(M / 2) of them
    std::string mediaLetters;              // the type letter of entry n (none: 0)
    std::vector<BYTE> mediaPlaces;         // the outline place of entry n (none: n)
    std::vector<Link> links;
    std::vector<Related> related;
    std::vector<DWORD> anchors;
    signed char extraCount = 0;
    std::vector<std::string> furtherStrings;
    std::string pictures;
};

struct WrittenArticle {
    std::string bytes;
    // Offsets from the article start, for tests that damage the data.
    std::size_t pool = 0;
    std::size_t body = 0;
    std::vector<std::size_t> sections;
    std::vector<std::size_t> tables;
};

WrittenArticle WriteArticle(const ArticleSpec& spec);

// The number of 2048-byte blocks the bytes fill.
inline DWORD BlocksOf(const std::string& bytes)
{
    return static_cast<DWORD>((bytes.size() + 2047) / 2048);
}
