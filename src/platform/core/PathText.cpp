/*
 * Converts path text in both directions, deciding by a UTF-8 check whether the bytes need
 * conversion.
 */
#include "platform/core/PathText.h"

#include "platform/core/CodePage.h"

std::string SystemPathOf(std::string_view path)
{
    return codepage::IsUtf8(path) ? std::string(path) : codepage::ToUtf8(path);
}

CString PathForDisplay(std::string_view path)
{
    return CString(codepage::IsUtf8(path) ? codepage::FromUtf8(path) : std::string(path));
}
