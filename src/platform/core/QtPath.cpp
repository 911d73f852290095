/*
 * Converts paths between file system bytes and QString through QFile's decodeName and encodeName.
 */
#include "platform/core/QtPath.h"

#include <QByteArray>
#include <QFile>

QString ToQPath(std::string_view path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

CString FromQPath(const QString& path)
{
    return CString(QFile::encodeName(path).toStdString());
}
