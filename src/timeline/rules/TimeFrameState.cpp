/*
 * Converts a time frame between its digits and its text forms. One direction rounds the digits
 * down to the scale and writes a date code and a title; the other reads a code back into digits. A
 * third function widens a span code into a keyword query. The '#' marks a span in all three, and a
 * code without one names a single year.
 */
#include "timeline/rules/TimeFrameState.h"

namespace {

// "%0<width>d" of the value with the character `fromEnd` places before its
// end replaced by '#'.
CString SpanDigits(int value, int width, int fromEnd)
{
    CString digits;
    digits.Format("%0*d", width, value);
    // The padding guarantees a character to replace: value 0 at width 3 becomes "000", then "#00".
    digits.SetAt(digits.GetLength() - fromEnd, '#');
    return digits;
}

} // namespace

TimeFrameCode MakeTimeFrameCode(const TimeFrameState& state)
{
    const int value = state.Value();
    const bool ad = state.anno == 1;
    CString codeDigits;
    CString titleDigits;
    switch (state.scale) {
    case kYearScale:
        codeDigits.Format("%d", value);
        titleDigits = codeDigits;
        break;
    case kDecadeScale:
        // For 1994 this gives "199#", while the title keeps the rounded 1990.
        codeDigits = SpanDigits(value / 10 * 10, 1, 1);
        titleDigits.Format("%02d", value / 10 * 10);
        break;
    case kCenturyScale:
        codeDigits = SpanDigits(value / 100 * 100, 2, 2);
        titleDigits.Format("%03d", value / 100 * 100);
        break;
    default:
        codeDigits = SpanDigits(value / 1000 * 1000, 3, 3);
        titleDigits.Format("%04d", value / 1000 * 1000);
        break;
    }
    TimeFrameCode result;
    result.code = (ad ? "A" : "B") + codeDigits + (ad ? "D" : "C");
    if (state.scale == kYearScale)
        result.title = ad ? titleDigits : titleDigits + " B.C.";
    else
        result.title = titleDigits + (ad ? "'s" : "'s B.C.");
    return result;
}

CString DateQueryOfCode(const CString& code)
{
    CString query = code;
    const int span = query.Find('#');
    if (span < 0)
        return query;
    // Stops at the closing letter, so only digits change and the length stays the same.
    for (int i = span + 1; i < query.GetLength() && query[i] >= '0' && query[i] <= '9'; ++i)
        query.SetAt(i, '#');
    return query;
}

ReadCode ReadTimeFrameCode(const CString& code)
{
    ReadCode read;
    int value = 0;
    for (int i = 1; i < code.GetLength(); ++i) {
        const char c = code[i];
        if (c == '#') {
            value = value * 10 % 10000;
        } else if (c >= '0' && c <= '9') {
            // The remainder keeps the last four digits and also keeps a long code from overflowing
            // the int.
            value = (value * 10 + (c - '0')) % 10000;
        } else {
            break;
        }
    }
    read.millennium = value / 1000;
    read.century = value % 1000 / 100;
    read.decade = value % 100 / 10;
    read.year = value % 10;
    read.span = code.Find('#') >= 0;
    read.anno = !code.IsEmpty() && code[0] == 'A' ? 1 : 0;
    return read;
}
