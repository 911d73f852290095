/*
 * Parses RTF, or plain text when the RTF header is absent, into paragraphs of formatted UTF-8 runs
 * with a table of face names. The reader takes one byte at a time: braces push and pop a stack of
 * group states, control words change the top state, and other bytes go where that state's
 * destination sends them. Font and colour tables fill as they are met, and formats look them up at
 * once, so the tables have to come before the text that uses them. Malformed or truncated input
 * raises no error; what was read up to then is returned.
 */
#include "platform/ui/RtfReader.h"

#include "platform/core/CodePage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

namespace {

constexpr int kMaxWordLength = 32;
// Ten digits stay far below the range of long long, so the sum in ControlWord can't overflow
// before it is clamped.
constexpr int kMaxNumberDigits = 10;
// `\line` breaks a line without ending the paragraph, so it is stored as a character inside the
// run.
constexpr char32_t kLineSeparator = 0x2028;

// Picks the length by the size of the code point. U+20AC takes three bytes: 0xE2, 0x82, 0xAC.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

enum class Destination { Text, FontTable, ColourTable, Skip };

// A '{' pushes a copy of this and a '}' drops it, so formats and destinations set inside a group
// end with it and the enclosing ones come back.
struct GroupState {
    RtfCharFormat character;
    RtfParagraphFormat paragraph;
    Destination destination = Destination::Text;
    int fontNumber = -1; // the current entry of the font table
    int unicodeSkip = 1;
};

// Words that open a destination the reader does not show.
bool IsSkippedDestination(const std::string& word)
{
    static const char* const words[] = {
        "stylesheet", "info",    "pict",    "header",  "headerl",   "headerr",     "headerf",    "footer",
        "footerl",    "footerr", "footerf", "object",  "footnote",  "xe",          "tc",         "txe",
        "listtable",  "listoverridetable",  "rsidtbl", "generator", "themedata",   "colorschememapping",
        "latentstyles", "datastore", "fldinst", "pgdsctbl", "filetbl", "revtbl", "bkmkstart", "bkmkend",
    };
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// Returns 0 for a word that isn't a symbol, which lets Word go on to its other cases.
char32_t SymbolOfWord(const std::string& word)
{
    static const std::map<std::string, char32_t> symbols = {
        {"emdash", 0x2014},   {"endash", 0x2013},    {"bullet", 0x2022}, {"lquote", 0x2018},
        {"rquote", 0x2019},   {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002},  {"tab", '\t'},         {"line", kLineSeparator},
    };
    const auto it = symbols.find(word);
    return it == symbols.end() ? 0 : it->second;
}

// Good for a single Read, which moves the document out.
class Reader {
public:
    explicit Reader(std::string_view input) : m_in(input) {}

    RtfDocument Read()
    {
        m_document.paragraphs.emplace_back();
        // This entry stands for the outermost group, so the group's '{' is stepped over below
        // rather than pushed. A '}' met when it is the only entry left ends the document, and
        // anything after that is ignored.
        m_groups.push_back(GroupState{});
        // The outermost group opens the document.
        if (m_pos < m_in.size() && m_in[m_pos] == '{')
            ++m_pos;
        while (m_pos < m_in.size() && !m_done)
            Step();
        // Also runs when the input stops before its closing brace, so the last paragraph still
        // gets its format.
        EndParagraph(true);
        return std::move(m_document);
    }

private:
    GroupState& State() { return m_groups.back(); }
    bool Dropping() const { return m_overflow > 0; }

    void Step()
    {
        const char c = m_in[m_pos++];
        switch (c) {
        case '{':
            // Groups past the limit are counted, not stored, so that their closing braces still
            // pair up. At the limit, "{a{b}c}" takes the count through 1, 2, 1 and 0, and a, b and
            // c are dropped.
            if (Dropping() || static_cast<int>(m_groups.size()) >= kRtfMaxDepth)
                ++m_overflow;
            else
                m_groups.push_back(State());
            // A `\*` applies to a word in its own group, so a new group cancels it.
            m_skipNext = false;
            return;
        case '}':
            if (m_overflow > 0) {
                --m_overflow;
            } else if (m_groups.size() > 1) {
                m_groups.pop_back();
            } else {
                m_done = true; // the end of the outermost group
            }
            m_pendingSkip = 0;
            return;
        case '\\': ControlWord(); return;
        // Raw line ends are mere layout of the RTF source; breaks in the text come from control
        // words.
        case '\r':
        case '\n': return;
        default: Text(static_cast<unsigned char>(c)); return;
        }
    }

    void Text(unsigned char byte)
    {
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        if (Dropping())
            return;
        switch (State().destination) {
        // A tab goes in as it is, without the code page conversion.
        case Destination::Text: Append(byte == '\t' ? U'\t' : codepage::ToUnicode(byte)); break;
        case Destination::FontTable:
            if (byte == ';') {
                AddFont(State().fontNumber);
            } else
                m_fontName += static_cast<char>(byte);
            break;
        case Destination::ColourTable:
            if (byte == ';') {
                // Each ';' closes an entry, even one without components: ";\red255\green0\blue0;"
                // gives an empty entry 0 and red as entry 1. The components go back to 0 so that
                // nothing carries over into the next entry.
                m_colours.push_back({m_red, m_green, m_blue});
                m_red = m_green = m_blue = 0;
            }
            break;
        case Destination::Skip: break;
        }
    }

    // Neighbouring characters of equal format share a run; a new one starts when the format
    // differs. Literal comes here without going through Text, so the destination and depth are
    // tested again.
    void Append(char32_t c)
    {
        if (c == 0 || State().destination != Destination::Text || Dropping())
            return;
        auto& runs = m_document.paragraphs.back().runs;
        const RtfCharFormat& format = State().character;
        if (runs.empty() || !(runs.back().format == format))
            runs.push_back(RtfRun{std::string(), format});
        AppendUtf8(runs.back().text, c);
        m_lastWasPar = false;
    }

    // A paragraph takes the format in force at its end, so `\qc` in the middle of it centres the
    // whole paragraph. For "a\par" at the end of the document, the empty paragraph opened by
    // `\par` is removed and one remains.
    void EndParagraph(bool last)
    {
        RtfParagraph& paragraph = m_document.paragraphs.back();
        if (last) {
            // A document that ends with \par has no empty paragraph after it.
            if (paragraph.runs.empty() && m_document.paragraphs.size() > 1 && m_lastWasPar)
                m_document.paragraphs.pop_back();
            else
                paragraph.format = State().paragraph;
            return;
        }
        // This must precede emplace_back, which may move the vector's elements and leave the
        // reference dangling.
        paragraph.format = State().paragraph;
        m_document.paragraphs.emplace_back();
    }

    // Reads `\word[-]N ` or a control symbol after the backslash.
    void ControlWord()
    {
        // A backslash as the last byte of the input is ignored.
        if (m_pos >= m_in.size())
            return;
        const char first = m_in[m_pos];
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            ++m_pos;
            Symbol(first);
            return;
        }
        std::string word;
        while (m_pos < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[m_pos])) &&
               static_cast<int>(word.size()) < kMaxWordLength)
            word += m_in[m_pos++];
        while (m_pos < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in[m_pos])))
            ++m_pos; // an over-long word is cut
        bool hasNumber = false;
        bool negative = false;
        long long number = 0;
        if (m_pos < m_in.size() && m_in[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        int digits = 0;
        while (m_pos < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in[m_pos]))) {
            // Digits past the tenth are still consumed, or they would show up as text.
            if (digits++ < kMaxNumberDigits)
                number = number * 10 + (m_in[m_pos] - '0');
            hasNumber = true;
            ++m_pos;
        }
        // One space belongs to the control word as its delimiter; a second one is text.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        // For `\fi-360` the number is 360 and the sign makes it -360.
        const int value = static_cast<int>(std::clamp<long long>(negative ? -number : number, -2000000000LL, 2000000000LL));
        Word(word, hasNumber, value);
    }

    void Symbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}': Text(static_cast<unsigned char>(c)); return;
        // Reads up to two hex digits: `\'e9` gives 14 * 16 + 9 = 233, a byte that Text converts by
        // the code page. With no hex digit nothing is added.
        case '\'': {
            int value = 0;
            int digits = 0;
            while (digits < 2 && m_pos < m_in.size() && std::isxdigit(static_cast<unsigned char>(m_in[m_pos]))) {
                const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(m_in[m_pos++])));
                value = value * 16 + (h >= 'a' ? h - 'a' + 10 : h - '0');
                ++digits;
            }
            if (digits > 0)
                Text(static_cast<unsigned char>(value));
            return;
        }
        case '~': Literal(0x00A0); return;
        case '_': Literal(0x2011); return;
        case '-': return; // an optional hyphen
        // The word that follows opens a destination that is skipped, whatever the word is.
        case '*': m_skipNext = true; return;
        case '\r':
        // A backslash before a raw line end acts as `\par`.
        case '\n': NewParagraph(); return;
        default: return;
        }
    }

    void Literal(char32_t c)
    {
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        Append(c);
    }

    // Breaks inside tables, skipped groups or groups past the depth limit must not split the text,
    // so they are ignored.
    void NewParagraph()
    {
        if (State().destination != Destination::Text || Dropping())
            return;
        EndParagraph(false);
        m_lastWasPar = true;
    }

    void Word(const std::string& word, bool hasNumber, int value)
    {
        m_pendingSkip = 0;
        if (Dropping())
            return;
        GroupState& s = State();
        if (ChangesDestination(s, word))
            return;
        if (s.destination == Destination::FontTable) {
            FontTableWord(s, word, value);
            return;
        }
        if (s.destination == Destination::ColourTable) {
            ColourTableWord(word, value);
            return;
        }
        if (const char32_t symbol = SymbolOfWord(word)) {
            Append(symbol);
            return;
        }
        // Section and page breaks are shown as simple paragraph breaks.
        if (word == "par" || word == "sect" || word == "page") {
            NewParagraph();
            return;
        }
        if (word == "u") {
            UnicodeCharacter(s, value);
        } else if (word == "uc") {
            s.unicodeSkip = std::clamp(value, 0, 10);
        } else if (word == "deff") {
            m_defaultFont = value;
        } else if (!SetCharacterFormat(s.character, word, hasNumber, value)) {
            SetParagraphFormat(s.paragraph, word, value);
        }
    }

    // A word that opens a destination, or any word inside a skipped one;
    // false for the words the destination of the group takes.
    bool ChangesDestination(GroupState& s, const std::string& word)
    {
        // After `\*` even a known word such as `fonttbl` is skipped. Skip lasts until the group
        // closes, and groups nested in it inherit it.
        if (m_skipNext || IsSkippedDestination(word)) {
            m_skipNext = false;
            s.destination = Destination::Skip;
            return true;
        }
        if (s.destination == Destination::Skip)
            return true;
        if (word == "fonttbl") {
            s.destination = Destination::FontTable;
            return true;
        }
        if (word == "colortbl") {
            s.destination = Destination::ColourTable;
            return true;
        }
        return false;
    }

    // The font table's entry `number` takes the name read up to its ';'.
    void AddFont(int number)
    {
        // Spaces before the name are dropped; a name of nothing but spaces becomes empty.
        const size_t first = m_fontName.find_first_not_of(' ');
        const CString name = first == std::string::npos ? CString() : CString(m_fontName.c_str() + first);
        // The size before push_back is the index the new face will get. A number defined twice
        // points to the later face, while the earlier one stays in the list so that indexes
        // already stored in runs remain right.
        m_fonts[number] = static_cast<int>(m_document.faces.size());
        m_document.faces.push_back(name);
        m_fontName.clear();
    }

    // `\fN` starts the font table's entry N; its name is the text up to ';'.
    void FontTableWord(GroupState& s, const std::string& word, int value)
    {
        if (word == "f") {
            s.fontNumber = value;
            // Clears bytes left from an entry that never reached its ';', so they don't join this
            // name.
            m_fontName.clear();
        }
    }

    // Only gathers the components; the ';' handled in Text stores the colour.
    void ColourTableWord(const std::string& word, int value)
    {
        const int component = std::clamp(value, 0, 255);
        if (word == "red")
            m_red = component;
        else if (word == "green")
            m_green = component;
        else if (word == "blue")
            m_blue = component;
    }

    // `\uN`: a signed 16-bit number, then the group's count of stand-in
    // characters to skip; a lone surrogate stands for nothing.
    void UnicodeCharacter(const GroupState& s, int value)
    {
        const char32_t code = static_cast<WORD>(value);
        if (code < 0xD800 || code > 0xDFFF)
            Append(code);
        m_pendingSkip = s.unicodeSkip;
    }

    // False when the word is not a character format.
    bool SetCharacterFormat(RtfCharFormat& character, const std::string& word, bool hasNumber, int value) const
    {
        // A switch without a number turns the format on: `\b` and `\b1` set bold, `\b0` clears it.
        const bool on = !hasNumber || value != 0;
        if (word == "plain") {
            character = RtfCharFormat{};
            // The reset also loses the face, so the default font is looked up again.
            character.face = FontFace(m_defaultFont);
        } else if (word == "b") {
            character.bold = on;
        } else if (word == "i") {
            character.italic = on;
        } else if (word == "ul") {
            character.underline = on;
        } else if (word == "ulnone") {
            character.underline = false;
        } else if (word == "fs") {
            // Without a number the size is 24 half points, or 12 points.
            character.halfPoints = std::clamp(hasNumber ? value : 24, 2, 3276);
        } else if (word == "f") {
            character.face = FontFace(value);
        } else if (word == "cf") {
            // Entry 0 of the table is the automatic colour.
            character.hasColour = value > 0 && value < static_cast<int>(m_colours.size());
            if (character.hasColour) {
                // The colour is copied into the format here, so runs don't depend on the table
                // later.
                const auto& c = m_colours[static_cast<size_t>(value)];
                character.colour = RGB(static_cast<BYTE>(c[0]), static_cast<BYTE>(c[1]), static_cast<BYTE>(c[2]));
            }
        } else {
            // Word then tries it as a paragraph format.
            return false;
        }
        return true;
    }

    // Unknown words fall through without effect. Indents are held within 31680 twips, or 22
    // inches, either way.
    static void SetParagraphFormat(RtfParagraphFormat& paragraph, const std::string& word, int value)
    {
        if (word == "pard")
            paragraph = RtfParagraphFormat{};
        else if (word == "li")
            paragraph.leftIndent = std::clamp(value, -31680, 31680);
        else if (word == "ri")
            paragraph.rightIndent = std::clamp(value, -31680, 31680);
        else if (word == "fi")
            paragraph.firstIndent = std::clamp(value, -31680, 31680);
        else if (word == "ql")
            paragraph.alignment = RtfAlignment::Left;
        else if (word == "qc")
            paragraph.alignment = RtfAlignment::Center;
        else if (word == "qr")
            paragraph.alignment = RtfAlignment::Right;
        else if (word == "qj")
            paragraph.alignment = RtfAlignment::Justify;
    }

    // The face of a font number; the default font's for one the table lacks.
    int FontFace(int number) const
    {
        if (const auto it = m_fonts.find(number); it != m_fonts.end())
            return it->second;
        if (const auto it = m_fonts.find(m_defaultFont); it != m_fonts.end())
            return it->second;
        return kRtfNoFace;
    }

    // Just a view: the caller's buffer must stay alive until Read returns.
    std::string_view m_in;
    size_t m_pos = 0;
    bool m_done = false;
    RtfDocument m_document;
    std::vector<GroupState> m_groups;
    int m_overflow = 0; // groups opened past the depth limit
    int m_pendingSkip = 0;
    bool m_skipNext = false;
    // True from a paragraph break until the next character is added; EndParagraph uses it to
    // recognise a closing `\par`.
    bool m_lastWasPar = false;
    std::map<int, int> m_fonts; // font number to its entry of the document's faces
    std::string m_fontName;
    int m_defaultFont = 0;
    std::vector<std::array<int, 3>> m_colours;
    // The colour being read, until its ';' arrives.
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
};

} // namespace

// Gives an empty name when the face number lies outside the table, as for a run without a font.
CString FaceOf(const RtfDocument& document, const RtfCharFormat& format)
{
    if (format.face < 0 || format.face >= static_cast<int>(document.faces.size()))
        return CString();
    return document.faces[static_cast<size_t>(format.face)];
}

// Input shorter than the header just fails the comparison and is read as plain text.
RtfDocument ReadRtf(std::string_view rtf)
{
    if (rtf.substr(0, 5) != "{\\rtf")
        return ReadPlainText(rtf);
    return Reader(rtf).Read();
}

// CR, LF and CR LF each count as one break. A break at the end leaves an empty last paragraph, so
// "a\n" gives two, and empty input gives one. Zero bytes are dropped.
RtfDocument ReadPlainText(std::string_view text)
{
    RtfDocument document;
    document.paragraphs.emplace_back();
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            document.paragraphs.emplace_back();
            continue;
        }
        if (c == '\0')
            continue;
        auto& runs = document.paragraphs.back().runs;
        // A paragraph has at most one run, in the default format; an empty one has none.
        if (runs.empty())
            runs.emplace_back();
        AppendUtf8(runs.back().text, codepage::ToUnicode(static_cast<unsigned char>(c)));
    }
    return document;
}
