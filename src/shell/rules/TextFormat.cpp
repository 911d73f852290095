/*
 * Scans a caller's format before snprintf sees it, so that the one int passed always fits what the
 * format asks for.
 */
#include "shell/rules/TextFormat.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxLength = 255;

// Counts the integer conversions; -1 when there is any other conversion.
int IntegerConversions(const char* format)
{
    int count = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        p += std::strspn(p, "-+ #0");
        p += std::strspn(p, "0123456789");
        if (*p == '.') {
            ++p;
            p += std::strspn(p, "0123456789");
        }
        // The end of the text is tested first because strchr also finds the terminating null. A
        // lone "%" at the end, a "*" width or a length as in "%ld" gives -1.
        if (!*p || !std::strchr("diuxXc", *p))
            return -1;
        ++count;
    }
    return count;
}

} // namespace

CString FormatWithOneInteger(const char* format, int value)
{
    if (!format)
        return {};
    const int conversions = IntegerConversions(format);
    // A format without conversions still goes on to snprintf, which turns "%%" into "%".
    if (conversions < 0 || conversions > 1)
        return CString(format).Left(kMaxLength);
    char text[kMaxLength + 1];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, format, value);
#pragma GCC diagnostic pop
    return text;
}
