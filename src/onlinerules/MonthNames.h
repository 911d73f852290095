#pragma once
// The English month names of the online files and the Plus window: the
// three lower-case letters of file names and month keys ("jan" ... "dec")
// and the full names of captions and list items ("January" ... "December").

#include "platform/core/CString.h"

// Month 1 to 12; an empty text for any other.
const char* MonthAbbreviation(int month);
const char* MonthName(int month);
// "%s %d": the full name and the year ("February 1997").
CString MonthCaption(int year, int month);
// The month (1 to 12) whose three letters `text` begins with, compared
// exactly; 0 for none.
int MonthOfAbbreviation(const CString& text);
