#pragma once
// Platform-only: the text formats of the files in res/ (the index, pixel
// maps, 16-bit word data, the string table and menu descriptions). Each
// parser checks all it reads and says what is wrong with a damaged file.

#include "platform/ui/Resources.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QString>

#include <map>
#include <vector>

struct ResourceIndexEntry {
    UINT id = 0;
    ResourceKind kind = ResourceKind::RawData;
    int width = 0;   // bitmaps, icons, cursors
    int height = 0;
    long bytes = -1; // raw data: the size it must have
    QString file;    // relative to res/
};

bool ParseResourceIndex(const QByteArray& text, std::vector<ResourceIndexEntry>& entries, QString& error);

// A pixel map: "size W H", optional "hotspot X Y", "colour C R G B" or
// "colour C none" lines (C one character), then "pixels" and H rows of W
// characters. Lines beginning with "#" before "pixels" are comments.
struct PixelMap {
    QImage image;                // ARGB32
    QPoint hotSpot;
    std::vector<QRgb> colours;   // the legend's colours, in legend order
};
bool ParsePixelMap(const QByteArray& text, PixelMap& map, QString& error);

// Numbers from -32768 to 65535 separated by blanks, each stored as a
// little-endian 16-bit word; "#" starts a comment to the end of the line.
bool ParseWords(const QByteArray& text, std::vector<BYTE>& bytes, QString& error);

// Lines of an id and a text in double quotes (with \" \\ \t \n escapes);
// the file is UTF-8, the strings become Windows-1252.
bool ParseStringTable(const QByteArray& text, std::map<UINT, CString>& strings, QString& error);

// POPUP "text" ... END blocks and MENUITEM "text", id [, GRAYED] [, CHECKED]
// or MENUITEM SEPARATOR lines, as in a resource script.
bool ParseMenuDescription(const QByteArray& text, MenuTemplate& menu, QString& error);
