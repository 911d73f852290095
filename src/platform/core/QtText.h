#pragma once
// The Qt boundary for text: every QString made from or turned into a CString
// goes through these, over the one Windows-1252 table (CodePage.h).

#include "platform/core/CString.h"

#include <QString>

QString ToQString(std::string_view cp1252);
inline QString ToQString(const CString& text) { return ToQString(text.view()); }
CString FromQString(const QString& text, char replacement = '?');
