#pragma once
// The Qt boundary for paths: a path held as the file system's bytes
// (PathText.h) crosses to or from Qt through the file system's own encoding,
// never through the code page, so that Qt opens the file the program names.

#include "platform/core/CString.h"

#include <QString>

#include <string>
#include <string_view>

QString ToQPath(std::string_view path);
inline QString ToQPath(const std::string& path) { return ToQPath(std::string_view(path)); }
inline QString ToQPath(const CString& path) { return ToQPath(path.view()); }
CString FromQPath(const QString& path);
