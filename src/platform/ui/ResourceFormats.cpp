/*
 * Parses the text descriptions of a program's resources: an index, pixel maps, 16-bit word lists,
 * string tables and menus. Each public parser splits its text into lines, skips blank and comment
 * lines, and stops at the first fault, which it describes in `error` before it returns false. What
 * was read before the fault stays in the output, so the output is complete only after true. Pixel
 * maps go in two passes, header and rows, while menus keep a stack of the item lists still open.
 */
#include "platform/ui/ResourceFormats.h"

#include "platform/core/CodePage.h"

#include <QList>
#include <set>

namespace {

QList<QByteArray> Lines(const QByteArray& text) { return text.split('\n'); }

// Cuts at the first '#' wherever it stands, so it serves only the index and the word lists; in the
// other formats a '#' may be part of a text or a pixel row. Trimming also drops the '\r' of a CRLF
// line end.
QByteArray StripComment(const QByteArray& line)
{
    const qsizetype hash = line.indexOf('#');
    return (hash < 0 ? line : line.left(hash)).trimmed();
}

// Reads a decimal number; `value` keeps what it had when the token is not one.
bool ParseUInt(const QByteArray& token, UINT& value)
{
    bool ok = false;
    const uint parsed = token.toUInt(&ok);
    if (ok)
        value = parsed;
    return ok;
}

// Splits at the 'x': "32x16" gives 32 and 16, while "32" or "32x16x8" fails on the number of
// parts. Both sides must lie from 1 to 4096. On false, width and height may already have been
// overwritten.
bool ParseSize(const QByteArray& token, int& width, int& height)
{
    const QList<QByteArray> parts = token.split('x');
    bool okW = false, okH = false;
    if (parts.size() != 2)
        return false;
    width = parts[0].toInt(&okW);
    height = parts[1].toInt(&okH);
    return okW && okH && width > 0 && height > 0 && width <= 4096 && height <= 4096;
}

// A double-quoted text at `pos`; `pos` moves past it.
bool ReadQuoted(const QByteArray& line, qsizetype& pos, QByteArray& out)
{
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
        ++pos;
    if (pos >= line.size() || line[pos] != '"')
        return false;
    out.clear();
    for (++pos; pos < line.size(); ++pos) {
        char c = line[pos];
        if (c == '"') {
            // Moves past the closing quote, so that callers can check what follows.
            ++pos;
            return true;
        }
        if (c == '\\' && pos + 1 < line.size()) {
            c = line[++pos];
            c = c == 't' ? '\t' : c == 'n' ? '\n' : c;
        }
        out += c;
    }
    return false;
}

CString ToCString(const QByteArray& utf8) { return CString(codepage::FromUtf8(utf8.toStdString())); }

QString LineError(int number, const char* what) { return QStringLiteral("line %1: %2").arg(number).arg(what); }

} // namespace

// A line holds four fields, such as `101 bitmap 32x16 a.bmp`: the id, the kind, the size and the
// file. Entries are appended in the order listed.
bool ParseResourceIndex(const QByteArray& text, std::vector<ResourceIndexEntry>& entries, QString& error)
{
    static const std::map<QByteArray, ResourceKind> kinds{
        {"bitmap", ResourceKind::Bitmap}, {"icon", ResourceKind::Icon},    {"cursor", ResourceKind::Cursor},
        {"menu", ResourceKind::Menu},     {"rcdata", ResourceKind::RawData}, {"string", ResourceKind::String}};
    std::set<std::pair<int, UINT>> seen;
    int number = 0;
    for (const QByteArray& raw : Lines(text)) {
        ++number;
        const QByteArray line = StripComment(raw);
        if (line.isEmpty())
            continue;
        // simplified() makes one space of every run of blanks, so split gives no empty fields; a
        // file name with a space counts as a fifth field and fails.
        const QList<QByteArray> fields = line.simplified().split(' ');
        ResourceIndexEntry entry;
        if (fields.size() != 4 || !ParseUInt(fields[0], entry.id) || entry.id > 0xFFFF) {
            error = LineError(number, "expected an id, a kind, a size and a file");
            return false;
        }
        const auto kind = kinds.find(fields[1]);
        if (kind == kinds.end()) {
            error = LineError(number, "unknown kind");
            return false;
        }
        entry.kind = kind->second;
        // Only pictures have a width and height read; menus and strings need some third field, but
        // it is not looked at.
        const bool sized = entry.kind == ResourceKind::Bitmap || entry.kind == ResourceKind::Icon ||
                           entry.kind == ResourceKind::Cursor;
        if (sized && !ParseSize(fields[2], entry.width, entry.height)) {
            error = LineError(number, "expected a size WxH");
            return false;
        }
        // A "-" leaves the entry's byte count as it was made.
        if (entry.kind == ResourceKind::RawData && fields[2] != "-") {
            bool ok = false;
            entry.bytes = fields[2].toLong(&ok);
            if (!ok || entry.bytes < 0) {
                error = LineError(number, "expected a byte count or -");
                return false;
            }
        }
        if (fields[3].contains("..") || fields[3].startsWith('/')) {
            error = LineError(number, "the file must lie inside res/");
            return false;
        }
        entry.file = QString::fromUtf8(fields[3]);
        // Keyed by kind and id together, so bitmap 5 and icon 5 can both be listed, while a second
        // bitmap 5 fails.
        if (!seen.insert({static_cast<int>(entry.kind), entry.id}).second) {
            error = LineError(number, "the id is listed twice for its kind");
            return false;
        }
        entries.push_back(entry);
    }
    return true;
}

namespace {

// What the lines before "pixels" say: the size, the legend and the line
// where the rows start.
struct PixelMapHeader {
    int width = 0;
    int height = 0;
    std::map<char, QRgb> legend;
    qsizetype row = -1;
};

// "colour C R G B" or "colour C none" (a transparent pixel).
bool ReadLegendColour(const QList<QByteArray>& f, int n, PixelMap& map, PixelMapHeader& header, QString& error)
{
    QRgb colour = qRgba(0, 0, 0, 0);
    if (f.size() == 5) {
        const int r = f[2].toInt(), g = f[3].toInt(), b = f[4].toInt();
        if (r < 0 || r > 255 || g < 0 || g > 255 || b < 0 || b > 255) {
            error = LineError(n, "colour values run from 0 to 255");
            return false;
        }
        colour = qRgb(r, g, b);
        // Only opaque colours are listed, in file order; "none" goes into the legend alone.
        map.colours.push_back(colour);
    } else if (f[2] != "none") {
        error = LineError(n, "expected R G B or none");
        return false;
    }
    // The caller has checked that f[1] is one character. A character given twice takes the later
    // colour.
    header.legend[f[1][0]] = colour;
    return true;
}

bool ReadPixelMapHeader(const QList<QByteArray>& lines, PixelMap& map, PixelMapHeader& header, QString& error)
{
    // Ends as soon as `row` is set, since the lines after "pixels" are picture rows and not header
    // lines. Text without "pixels" also returns true, with row still -1, which ParsePixelMap
    // refuses.
    for (qsizetype i = 0; i < lines.size() && header.row < 0; ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> f = line.simplified().split(' ');
        const int n = static_cast<int>(i + 1);
        if (f[0] == "size" && f.size() == 3) {
            header.width = f[1].toInt();
            header.height = f[2].toInt();
            if (header.width <= 0 || header.height <= 0 || header.width > 4096 || header.height > 4096) {
                error = LineError(n, "bad size");
                return false;
            }
        } else if (f[0] == "hotspot" && f.size() == 3) {
            map.hotSpot = QPoint(f[1].toInt(), f[2].toInt());
        } else if (f[0] == "colour" && (f.size() == 3 || f.size() == 5) && f[1].size() == 1) {
            if (!ReadLegendColour(f, n, map, header, error))
                return false;
        } else if (f[0] == "pixels" && f.size() == 1) {
            header.row = i + 1;
        } else {
            error = LineError(n, "unknown line");
            return false;
        }
    }
    return true;
}

// One character of the legend a pixel, one row a line.
bool ReadPixelRows(const QList<QByteArray>& lines, const PixelMapHeader& header, PixelMap& map, QString& error)
{
    map.image = QImage(header.width, header.height, QImage::Format_ARGB32);
    for (int y = 0; y < header.height; ++y) {
        const qsizetype index = header.row + y;
        // Rows are not trimmed, for each character is a pixel; only a '\r' goes. A line missing at
        // the end counts as empty and so fails the width check.
        QByteArray line = index < lines.size() ? lines[index] : QByteArray();
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() != header.width) {
            error = LineError(static_cast<int>(index + 1), "a row must hold one character per pixel");
            return false;
        }
        for (int x = 0; x < header.width; ++x) {
            const auto colour = header.legend.find(line[x]);
            if (colour == header.legend.end()) {
                error = LineError(static_cast<int>(index + 1), "a character not in the legend");
                return false;
            }
            map.image.setPixel(x, y, colour->second);
        }
    }
    return true;
}

} // namespace

bool ParsePixelMap(const QByteArray& text, PixelMap& map, QString& error)
{
    const QList<QByteArray> lines = Lines(text);
    PixelMapHeader header;
    if (!ReadPixelMapHeader(lines, map, header, error))
        return false;
    if (header.row < 0 || header.width == 0) {
        error = QStringLiteral("no size or no pixels");
        return false;
    }
    // Checked only now, because "hotspot" may come before "size" in the header.
    if (map.hotSpot.x() < 0 || map.hotSpot.y() < 0 || map.hotSpot.x() >= header.width ||
        map.hotSpot.y() >= header.height) {
        error = QStringLiteral("the hot spot lies outside the picture");
        return false;
    }
    return ReadPixelRows(lines, header, map, error);
}

bool ParseWords(const QByteArray& text, std::vector<BYTE>& bytes, QString& error)
{
    int number = 0;
    for (const QByteArray& raw : Lines(text)) {
        ++number;
        const QByteArray line = StripComment(raw);
        if (line.isEmpty())
            continue;
        for (const QByteArray& token : line.simplified().split(' ')) {
            bool ok = false;
            const int value = token.toInt(&ok);
            // Signed and unsigned words are both taken: -1 and 65535 both give 0xFFFF.
            if (!ok || value < -32768 || value > 65535) {
                error = LineError(number, "expected 16-bit numbers");
                return false;
            }
            const auto word = static_cast<WORD>(value);
            // Low byte first: 258 is 0x0102 and gives the bytes 02 01.
            bytes.push_back(LOBYTE(word));
            bytes.push_back(HIBYTE(word));
        }
    }
    return true;
}

bool ParseStringTable(const QByteArray& text, std::map<UINT, CString>& strings, QString& error)
{
    int number = 0;
    for (const QByteArray& raw : Lines(text)) {
        ++number;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype space = line.indexOf(' ');
        UINT id = 0;
        qsizetype pos = space;
        QByteArray value;
        // The order of the tests matters: `pos` is -1 in a line without a space, and the first
        // test stops there before ReadQuoted would use it. ReadQuoted skips the blanks before the
        // text, and after the closing quote only blanks may follow.
        if (space <= 0 || !ParseUInt(line.left(space), id) || id > 0xFFFF || !ReadQuoted(line, pos, value) ||
            !line.mid(pos).trimmed().isEmpty()) {
            error = LineError(number, "expected an id and a quoted text");
            return false;
        }
        if (!strings.emplace(id, ToCString(value)).second) {
            error = LineError(number, "the id is listed twice");
            return false;
        }
    }
    return true;
}

namespace {

using MenuItems = std::vector<MenuTemplateItem>;

// `POPUP "text"`: an item whose own items follow, up to its END.
bool ReadPopup(const QByteArray& line, int number, std::vector<MenuItems*>& open, QString& error)
{
    MenuTemplateItem item;
    qsizetype pos = 6;
    QByteArray caption;
    if (!ReadQuoted(line, pos, caption) || !line.mid(pos).trimmed().isEmpty()) {
        error = LineError(number, "expected POPUP \"text\"");
        return false;
    }
    item.text = ToCString(caption);
    open.back()->push_back(std::move(item));
    // This pointer into the parent's vector holds only while that vector does not grow. It cannot,
    // since new items go to the innermost open list until END closes it.
    open.push_back(&open.back()->back().items);
    return true;
}

// The flags after a menu item's id.
bool ReadMenuItemFlags(const QList<QByteArray>& rest, int number, MenuTemplateItem& item, QString& error)
{
    // The first two parts are the empty one before the first comma and the id, so flags start at
    // 2.
    for (qsizetype i = 2; i < rest.size(); ++i) {
        const QByteArray flag = rest[i].trimmed();
        if (flag == "GRAYED" || flag == "INACTIVE")
            item.grayed = true;
        else if (flag == "CHECKED")
            item.checked = true;
        else {
            error = LineError(number, "unknown menu item flag");
            return false;
        }
    }
    return true;
}

// `MENUITEM SEPARATOR` or `MENUITEM "text", id[, flag...]`.
bool ReadMenuItem(const QByteArray& line, int number, MenuItems& items, QString& error)
{
    MenuTemplateItem item;
    if (line.mid(9).trimmed() == "SEPARATOR") {
        item.separator = true;
        items.push_back(std::move(item));
        return true;
    }
    qsizetype pos = 9;
    QByteArray caption;
    if (!ReadQuoted(line, pos, caption)) {
        error = LineError(number, "expected MENUITEM \"text\", id");
        return false;
    }
    // For `MENUITEM "Open", 100, GRAYED` this splits `, 100, GRAYED` into an empty part, 100 and
    // GRAYED. The first part must be empty, or something stood between the text and the comma.
    const QList<QByteArray> rest = line.mid(pos).split(',');
    if (rest.size() < 2 || !rest[0].trimmed().isEmpty() || !ParseUInt(rest[1].trimmed(), item.id) ||
        item.id == 0 || item.id > 0xFFFF) {
        error = LineError(number, "expected a command id from 1 to 65535");
        return false;
    }
    if (!ReadMenuItemFlags(rest, number, item, error))
        return false;
    item.text = ToCString(caption);
    items.push_back(std::move(item));
    return true;
}

} // namespace

bool ParseMenuDescription(const QByteArray& text, MenuTemplate& menu, QString& error)
{
    // The stack of lists being filled, innermost last; the menu's own list stays at the bottom.
    std::vector<MenuItems*> open{&menu.items};
    int number = 0;
    for (const QByteArray& raw : Lines(text)) {
        ++number;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line == "END") {
            // Only the menu's own list is left, which no END may close.
            if (open.size() == 1) {
                error = LineError(number, "END without POPUP");
                return false;
            }
            open.pop_back();
            continue;
        }
        if (line.startsWith("POPUP ")) {
            if (!ReadPopup(line, number, open, error))
                return false;
            continue;
        }
        if (!line.startsWith("MENUITEM ")) {
            error = LineError(number, "expected POPUP, MENUITEM or END");
            return false;
        }
        if (!ReadMenuItem(line, number, *open.back(), error))
            return false;
    }
    if (open.size() != 1) {
        error = QStringLiteral("a POPUP has no END");
        return false;
    }
    return true;
}
