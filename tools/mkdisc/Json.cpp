/*
 * Parses JSON text into a tree of JsonValue by recursive descent and gives typed access to the
 * result. Parse hands the text to a JsonParser, whose methods share one position and move it
 * forward as they consume bytes; any error throws with that position. Value calls itself for
 * nested arrays and objects. On the reading side a wrong kind or an absent member yields a
 * fallback or a shared empty object, so lookups can be chained without a test at each step.
 */
#include "mkdisc/Json.h"

#include <cstdlib>
#include <stdexcept>

namespace mkdisc {

namespace {
// Returned by reference for absent members, so it has to outlive every caller; hence the static.
const JsonValue& NullValue()
{
    static const JsonValue null;
    return null;
}
const std::string kEmpty;
const std::vector<JsonValue> kNoItems;
const std::vector<std::pair<std::string, JsonValue>> kNoMembers;
// Bounds the recursion in Value, so that deeply nested text ends in an exception before it
// exhausts the stack.
constexpr int kMaxDepth = 200;
}  // namespace

// Holds only a view of the text, which must stay alive while parsing; the values it builds own
// copies. As a friend of JsonValue it fills the private fields directly.
class JsonParser {
public:
    explicit JsonParser(std::string_view text) : m_text(text) {}

    JsonValue Document()
    {
        JsonValue value = Value(0);
        // Only white space may follow the value: "1 2" fails at byte 2.
        SkipSpace();
        if (m_pos != m_text.size())
            Fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void Fail(const char* what) const
    {
        throw std::runtime_error(std::string("JSON: ") + what + " at byte " + std::to_string(m_pos));
    }
    void SkipSpace()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\n'
                                         || m_text[m_pos] == '\r' || m_text[m_pos] == '\t'))
            ++m_pos;
    }
    // Skips white space and returns the next byte without consuming it, so callers advance m_pos
    // themselves. The end of the text throws here, which spares them a bounds test.
    char Peek()
    {
        SkipSpace();
        if (m_pos >= m_text.size())
            Fail("unexpected end");
        return m_text[m_pos];
    }
    void Expect(std::string_view word)
    {
        // Near the end substr gives a shorter piece, which then differs from the word, so nothing
        // is read past the text.
        if (m_text.substr(m_pos, word.size()) != word)
            Fail("unknown literal");
        m_pos += word.size();
    }
    JsonValue Value(int depth)
    {
        if (depth > kMaxDepth)
            Fail("nesting too deep");
        JsonValue value;
        const char c = Peek();
        if (c == '{') {
            value.m_kind = JsonValue::Kind::Object;
            ++m_pos;
            // An empty object must be caught before the loop, which insists on a key; a comma
            // before the closing brace therefore fails.
            if (Peek() == '}') { ++m_pos; return value; }
            for (;;) {
                if (Peek() != '"')
                    Fail("object key expected");
                std::string key = StringBody();
                if (Peek() != ':')
                    Fail("':' expected");
                ++m_pos;
                // Duplicate keys are all kept, in the order of the text; operator[] finds the
                // first.
                value.m_members.emplace_back(std::move(key), Value(depth + 1));
                const char next = Peek();
                ++m_pos;
                if (next == '}') break;
                if (next != ',') Fail("',' or '}' expected");
            }
        } else if (c == '[') {
            value.m_kind = JsonValue::Kind::Array;
            ++m_pos;
            if (Peek() == ']') { ++m_pos; return value; }
            for (;;) {
                value.m_items.push_back(Value(depth + 1));
                const char next = Peek();
                ++m_pos;
                if (next == ']') break;
                if (next != ',') Fail("',' or ']' expected");
            }
        } else if (c == '"') {
            value.m_kind = JsonValue::Kind::String;
            value.m_string = StringBody();
        } else if (c == 't') {
            Expect("true");
            value.m_kind = JsonValue::Kind::Bool;
            value.m_bool = true;
        } else if (c == 'f') {
            Expect("false");
            value.m_kind = JsonValue::Kind::Bool;
        } else if (c == 'n') {
            // A new value is already null, so checking the word is enough.
            Expect("null");
        } else {
            value.m_kind = JsonValue::Kind::Number;
            // strtod needs a terminated string, which a view is not. Copying at most 64 bytes
            // keeps the cost of a number independent of how much text follows.
            const std::string digits(m_text.substr(m_pos, std::min<std::size_t>(64, m_text.size() - m_pos)));
            char* end = nullptr;
            value.m_number = std::strtod(digits.c_str(), &end);
            // Nothing was consumed, so the byte starts no value at all, like the ']' in "[1,]".
            if (end == digits.c_str())
                Fail("value expected");
            m_pos += static_cast<std::size_t>(end - digits.c_str());
        }
        return value;
    }
    // Expects m_pos just after the 'u' and leaves it after the fourth digit; "00e9" gives 0xE9.
    unsigned Hex4()
    {
        if (m_pos + 4 > m_text.size())
            Fail("short escape");
        unsigned code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = m_text[m_pos++];
            code <<= 4;
            if (h >= '0' && h <= '9') code |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f') code |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') code |= static_cast<unsigned>(h - 'A' + 10);
            else Fail("bad escape");
        }
        return code;
    }
    // Splits the code into groups of six bits behind a first byte that tells the length: 0xE9
    // becomes 0xC3 0xA9.
    static void PutUtf8(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    // Must be called with m_pos on the opening quote, and leaves it just after the closing one.
    // Bytes outside escapes are copied unchanged, so UTF-8 in the text passes through.
    std::string StringBody()
    {
        ++m_pos;  // opening quote
        std::string out;
        for (;;) {
            if (m_pos >= m_text.size())
                Fail("unterminated string");
            const char c = m_text[m_pos++];
            if (c == '"')
                return out;
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (m_pos >= m_text.size())
                Fail("unterminated escape");
            const char e = m_text[m_pos++];
            switch (e) {
            case 'n': out.push_back('\n'); break;
            case 't': out.push_back('\t'); break;
            case 'r': out.push_back('\r'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'u': {
                unsigned code = Hex4();
                // Characters above U+FFFF are written as two escapes: D83D and DE00 combine to
                // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                if (code >= 0xD800 && code < 0xDC00 && m_text.substr(m_pos, 2) == "\\u") {
                    m_pos += 2;
                    const unsigned low = Hex4();
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                PutUtf8(out, code);
                break;
            }
            // Serves the quote, the backslash and the slash, which stand for themselves after a
            // backslash.
            default: out.push_back(e); break;
            }
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

double JsonValue::Number(double fallback) const
{
    return m_kind == Kind::Number ? m_number : fallback;
}

const std::string& JsonValue::String() const
{
    return m_kind == Kind::String ? m_string : kEmpty;
}

bool JsonValue::Bool(bool fallback) const
{
    return m_kind == Kind::Bool ? m_bool : fallback;
}

const std::vector<JsonValue>& JsonValue::Items() const
{
    return m_kind == Kind::Array ? m_items : kNoItems;
}

const std::vector<std::pair<std::string, JsonValue>>& JsonValue::Members() const
{
    return m_kind == Kind::Object ? m_members : kNoMembers;
}

// Searches the members one by one, so the cost grows with the object. The reference lasts as long
// as this value is neither changed nor destroyed.
const JsonValue& JsonValue::operator[](std::string_view key) const
{
    for (const auto& [name, value] : Members())
        if (name == key)
            return value;
    return NullValue();
}

JsonValue JsonValue::Parse(std::string_view text)
{
    return JsonParser(text).Document();
}

}  // namespace mkdisc
