/*
 * Wraps a std::string in an interface of int lengths and positions, where -1 stands for not found.
 * Text pointers pass through View, which turns null into an empty text, and positions and counts
 * are checked or clamped before they reach std::string, which would throw or wrap on bad ones.
 * Case changes and caseless comparison go byte by byte through the codepage functions, so they do
 * not depend on the locale. Many short forms hand over to one fuller form, such as Left and Right
 * to Mid, or Format to FormatV.
 */
#include "platform/core/CString.h"

#include "platform/core/CodePage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kBlanks = " \t\r\n\v\f";

// A string_view made from a null pointer is undefined, so null is caught here.
std::string_view View(const char* text)
{
    return text ? std::string_view(text) : std::string_view();
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

CString::CString(const char* text) : m_text(View(text)) {}

// Takes exactly length bytes, '\0' included, so text must have that many; a length of zero or less
// gives an empty string.
CString::CString(const char* text, int length)
{
    if (text && length > 0)
        m_text.assign(text, static_cast<size_t>(length));
}

CString::CString(char ch, int repeat)
{
    if (repeat > 0)
        m_text.assign(static_cast<size_t>(repeat), ch);
}

CString& CString::operator=(const char* text)
{
    m_text = View(text);
    return *this;
}

CString& CString::operator=(char ch)
{
    m_text.assign(1, ch);
    return *this;
}

char CString::GetAt(int index) const
{
    return index >= 0 && index < GetLength() ? m_text[static_cast<size_t>(index)] : '\0';
}

void CString::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength())
        m_text[static_cast<size_t>(index)] = ch;
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    // first is clamped before count, so that the room left is not negative. On "abcdef", Mid(4,
    // 10) gives "ef", Mid(9, 2) is empty and Mid(-2, 3) gives "abc", as a negative start does not
    // shorten the count.
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const
{
    // Clamped before the subtraction, so that asking for more than there is gives the whole text.
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    const size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const
{
    // A start equal to the length is allowed: an empty or null sub is found there, so Find("", 3)
    // on "abc" gives 3.
    if (start < 0 || start > GetLength())
        return -1;
    const size_t at = m_text.find(View(sub), static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const
{
    const size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const char* charSet) const
{
    const size_t at = m_text.find_first_of(View(charSet));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Compare(const char* other) const
{
    return Sign(m_text.compare(View(other)));
}

// Orders by the lower-case byte, so '_' (0x5F) comes before 'A', which counts as 'a' (0x61), while
// Compare puts 'A' (0x41) first.
int CString::CompareNoCase(const char* other) const
{
    const std::string_view b = View(other);
    const size_t n = std::min(m_text.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int ca = codepage::ToLower(static_cast<unsigned char>(m_text[i]));
        const int cb = codepage::ToLower(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return Sign(ca - cb);
    }
    // The common part is equal, so the shorter text comes first: "ab" against "ABC" gives -1.
    return Sign(static_cast<int>(m_text.size()) - static_cast<int>(b.size()));
}

CString& CString::MakeUpper()
{
    for (char& c : m_text)
        c = static_cast<char>(codepage::ToUpper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_text)
        c = static_cast<char>(codepage::ToLower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft()
{
    return TrimLeft(kBlanks);
}

CString& CString::TrimRight()
{
    return TrimRight(kBlanks);
}

CString& CString::TrimLeft(char ch)
{
    // The set needs its own terminator because View reads up to it.
    const char set[2] = {ch, '\0'};
    return ch ? TrimLeft(set) : *this;
}

CString& CString::TrimRight(char ch)
{
    const char set[2] = {ch, '\0'};
    return ch ? TrimRight(set) : *this;
}

CString& CString::TrimLeft(const char* charSet)
{
    const size_t first = m_text.find_first_not_of(View(charSet));
    // No character outside the set means that the whole text goes. An empty set finds position 0
    // and removes nothing.
    m_text.erase(0, first == std::string::npos ? m_text.size() : first);
    return *this;
}

CString& CString::TrimRight(const char* charSet)
{
    const size_t last = m_text.find_last_not_of(View(charSet));
    m_text.erase(last == std::string::npos ? 0 : last + 1);
    return *this;
}

int CString::Replace(char from, char to)
{
    int count = 0;
    for (char& c : m_text)
        if (c == from) {
            c = to;
            ++count;
        }
    return count;
}

int CString::Replace(const char* from, const char* to)
{
    const std::string_view f = View(from), t = View(to);
    // An empty pattern matches everywhere without moving pos on, so the loop would not end.
    if (f.empty())
        return 0;
    int count = 0;
    std::string result;
    size_t pos = 0;
    // Goes on after each match and builds a new string, so inserted text is not searched again:
    // replacing "a" by "aa" in "aba" gives "aabaa" and 2. m_text stays unchanged meanwhile, so
    // from and to may point into it.
    for (size_t at; (at = m_text.find(f, pos)) != std::string::npos; pos = at + f.size()) {
        result.append(m_text, pos, at - pos).append(t);
        ++count;
    }
    result.append(m_text, pos);
    m_text = std::move(result);
    return count;
}

int CString::Remove(char ch)
{
    const size_t before = m_text.size();
    std::erase(m_text, ch);
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, char ch)
{
    const char text[2] = {ch, '\0'};
    // As a text, '\0' would be an empty one, so nothing is inserted.
    if (ch == '\0')
        return GetLength();
    return Insert(index, text);
}

int CString::Insert(int index, const char* text)
{
    // A negative index inserts at the front and one past the end appends, whereas Delete ignores
    // an index out of range.
    index = std::clamp(index, 0, GetLength());
    m_text.insert(static_cast<size_t>(index), View(text));
    return GetLength();
}

int CString::Delete(int index, int count)
{
    // erase stops at the end of the text, so count may be too large.
    if (index >= 0 && index < GetLength() && count > 0)
        m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    // Measuring uses up an argument list, so it works on a copy and args stays fresh for the
    // second pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format ? format : "", copy);
    va_end(copy);
    // Negative means a formatting error. A null format measures as 0 and also leaves here, so the
    // second pass gets a real one.
    if (length <= 0) {
        m_text.clear();
        return;
    }
    // One byte more for the terminator, cut off again below: 42 with "%d" measures 2, needs 3 and
    // ends as 2. The old text lives until the move, so an argument may point into this string.
    std::string result(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(result.data(), result.size(), format, args);
    result.resize(static_cast<size_t>(length));
    m_text = std::move(result);
}

void CString::AppendFormat(const char* format, ...)
{
    CString tail;
    va_list args;
    va_start(args, format);
    tail.FormatV(format, args);
    va_end(args);
    m_text += tail.m_text;
}

char* CString::GetBuffer(int minLength)
{
    // Grows but does not shrink, and fills up with '\0'. GetLength counts the filling until
    // ReleaseBuffer: after GetBuffer(10) and writing "hello", ReleaseBuffer() brings the length to
    // 5.
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength));
    return m_text.data();
}

char* CString::GetBufferSetLength(int length)
{
    m_text.resize(static_cast<size_t>(std::max(length, 0)));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = static_cast<int>(std::strlen(m_text.c_str()));
    // Can shorten the text but not lengthen it.
    m_text.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}

CString& CString::operator+=(const char* other)
{
    m_text += View(other);
    return *this;
}

CString operator+(const CString& a, const char* b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}
