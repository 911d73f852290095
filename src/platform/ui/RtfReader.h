#pragma once
// A reader for the part of RTF that the program's rich-text displays are
// fed: text, paragraphs (\par, \pard), line breaks (\line), tabs, bold,
// italic and underline, font size (\fs, half points), font (\f with the
// faces of \fonttbl, \deff for the default), colour (\cf with
// \colortbl), indents (\li, \ri, \fi, in twips), alignment (\ql, \qc,
// \qr, \qj), the characters \'hh (Windows-1252), \uN (with \ucN), \~,
// \_ and the typographic words (\emdash, \bullet, \lquote ...), and the
// escapes \\, \{ and \}. Destinations it does not show (\*\..., the
// style sheet, document information, pictures, headers, footers ...) are
// skipped with their groups.
//
// Input is not trusted: a stream that does not begin with "{\rtf" is
// read as plain text, groups nest at most kRtfMaxDepth deep (deeper ones
// are dropped with what they hold), numbers are bounded, the text ends
// where the stream or its outermost group does, and reading takes time in
// proportion to the stream's length.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr int kRtfMaxDepth = 100;
inline constexpr int kRtfNoFace = -1;

struct RtfCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;
    int face = kRtfNoFace; // an entry of RtfDocument::faces; none: the control's own font
    bool hasColour = false;
    COLORREF colour = 0;

    bool operator==(const RtfCharFormat&) const = default;
};

enum class RtfAlignment { Left, Center, Right, Justify };

struct RtfParagraphFormat {
    int leftIndent = 0;  // twips
    int rightIndent = 0; // twips
    int firstIndent = 0; // twips, the first line relative to the others
    RtfAlignment alignment = RtfAlignment::Left;

    bool operator==(const RtfParagraphFormat&) const = default;
};

struct RtfRun {
    std::string text; // UTF-8; U+2028 for a line break
    RtfCharFormat format;
};

struct RtfParagraph {
    RtfParagraphFormat format;
    std::vector<RtfRun> runs;
};

// Runs name their font by its entry in `faces`, so that a format is
// compared and copied in constant time however long a font's name is.
struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
    std::vector<CString> faces;
};

// The face a run asks for; empty for the control's own font.
CString FaceOf(const RtfDocument& document, const RtfCharFormat& format);

RtfDocument ReadRtf(std::string_view rtf);
// Windows-1252 text; CR LF, CR or LF end a paragraph.
RtfDocument ReadPlainText(std::string_view text);
