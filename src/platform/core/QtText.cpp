/*
 * Maps text between code page bytes and QString, one character at a time, through the codepage
 * functions.
 */
#include "platform/core/QtText.h"

#include "platform/core/CodePage.h"

#include <QList>

QString ToQString(std::string_view cp1252)
{
    QString result;
    result.reserve(static_cast<qsizetype>(cp1252.size()));
    for (unsigned char byte : cp1252)
        result.append(QChar(static_cast<char16_t>(codepage::ToUnicode(byte))));
    return result;
}

CString FromQString(const QString& text, char replacement)
{
    std::string result;
    result.reserve(static_cast<size_t>(text.size()));
    // UCS-4 joins surrogate pairs, so a character beyond U+FFFF becomes one replacement, not two.
    for (char32_t cp : text.toUcs4()) {
        const int byte = codepage::FromUnicode(cp);
        result.push_back(byte < 0 ? replacement : static_cast<char>(byte));
    }
    return CString(std::move(result));
}
