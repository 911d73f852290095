/*
 * Shows a keyword engine text as a notice, null as empty.
 */
#include "search/rules/KeywordMessages.h"

#include "content/ContentServices.h"

void ShowKeywordMessage(const char* text)
{
    ReportMessage(CString(text ? text : ""), MessageStyle::Notice);
}
