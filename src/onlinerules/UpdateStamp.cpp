/*
 * Writes and reads the time stamp with its check digit, and counts the calendar days between two
 * times. FormatUpdateStamp and ParseUpdateStamp share CheckDigit, so a change to that sum would
 * make stamps already stored unreadable.
 */
#include "onlinerules/UpdateStamp.h"

#include <cctype>
#include <cstdio>

namespace {

// The Luhn check digit over the digits: catches every changed digit and
// most swaps of neighbours.
char CheckDigit(const CString& digits)
{
    // Works from the right, doubling every second digit starting with the last. For "123" that is
    // 6 + 2 + 2 = 10, so the check digit is 0 and the stamp reads "1230".
    int sum = 0;
    bool doubled = true;
    for (int i = digits.GetLength() - 1; i >= 0; --i) {
        int d = digits[i] - '0';
        if (doubled) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
        doubled = !doubled;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
long DaysFromCivil(long year, unsigned month, unsigned day)
{
    // January and February count as the end of the previous year, which puts the leap day last.
    // For 1970-01-01 the year becomes 1969, era 4, day of era 135080, and 584388 + 135080 - 719468
    // gives 0.
    year -= month <= 2;
    const long era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long>(dayOfEra) - 719468;
}

long LocalDayNumber(std::time_t when)
{
    std::tm parts{};
    localtime_r(&when, &parts);
    return DaysFromCivil(parts.tm_year + 1900L, static_cast<unsigned>(parts.tm_mon + 1),
                         static_cast<unsigned>(parts.tm_mday));
}

} // namespace

CString FormatUpdateStamp(std::time_t when)
{
    CString digits;
    digits.Format("%lu", static_cast<unsigned long>(when));
    return digits + CString(CheckDigit(digits));
}

std::optional<std::time_t> ParseUpdateStamp(const CString& text)
{
    // At least one digit of time and the check digit; no more digits than
    // a time value holds.
    if (text.GetLength() < 2 || text.GetLength() > 20)
        return std::nullopt;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
    }
    const CString digits = text.Left(text.GetLength() - 1);
    if (CheckDigit(digits) != text[text.GetLength() - 1])
        return std::nullopt;
    unsigned long long value = 0;
    for (int i = 0; i < digits.GetLength(); ++i) {
        value = value * 10 + static_cast<unsigned>(digits[i] - '0');
        // Tested after each digit, so the value stops far below the range of its type and cannot
        // wrap.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return static_cast<std::time_t>(value);
}

long CalendarDaysBetween(std::time_t then, std::time_t now)
{
    // Clock times drop out: from 23:59 to 00:01 the next day counts as 1.
    return LocalDayNumber(now) - LocalDayNumber(then);
}
