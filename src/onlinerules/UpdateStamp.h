#pragma once
// The time of the last completed download of "online.upd", as profile
// "Online"/"Last" keeps it: the decimal seconds since 1970 followed by one
// check digit over those digits, so that a value edited by hand counts as
// missing. The age of the stamp is counted in calendar days of the local
// time zone, so a change to or from daylight saving between the two times
// never adds or loses a day.

#include "platform/core/CString.h"

#include <ctime>
#include <optional>

CString FormatUpdateStamp(std::time_t when);
// The stored time; none when the text is not all digits or its check digit
// does not verify.
std::optional<std::time_t> ParseUpdateStamp(const CString& text);
// Local calendar days from the day of `then` to the day of `now` (negative
// when `then` is later).
long CalendarDaysBetween(std::time_t then, std::time_t now);
