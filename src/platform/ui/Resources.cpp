/*
 * Serves the program's resources by id and kind through one store, built at the first request. A
 * request is looked up in the parsed index, its file is read from the compiled-in data and decoded
 * by its kind or file ending, and damage is reported as a warning. Blocks, icons, cursors and
 * string tables are cached, failures included, so a second request for a bad one does not read its
 * file again; menus are parsed at each call. Drawn bitmaps also need the application palette,
 * which comes through the same block cache. The functions at the end only pass requests on to the
 * store.
 */
#include "platform/ui/Resources.h"

#include "platform/ui/ButtonArt.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/DibImage.h"
#include "platform/ui/IconData.h"
#include "platform/ui/ResourceFormats.h"

#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

// Outside any namespace, as the resource system asks.
static void InitCompiledResources() { Q_INIT_RESOURCE(vt_resources); }

// A resource handle is the address of one of these inside the store's block map, so it stays good
// as long as its map entry does.
struct HRSRC__ {
    ResourceData data;
};

namespace {

// A file that cannot be opened and an empty one give the same empty array, so callers cannot tell
// the two apart.
QByteArray ReadResourceFile(const QString& file)
{
    QFile in(QStringLiteral(":/res/") + file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

constexpr UINT kApplicationPaletteId = 103;

// Only reports; the caller still has to answer with null, empty or false.
void Complain(const ResourceIndexEntry& entry, const QString& what)
{
    qWarning("resource %u (%s): %s", entry.id, qPrintable(entry.file), qPrintable(what));
}

// The compiled-in resources, read on first use and kept for the run.
class ResourceStore {
public:
    static ResourceStore& Instance()
    {
        static ResourceStore store;
        return store;
    }

    // Goes through the index in order, so with a repeated id and kind the first entry wins. The
    // same id may serve several kinds, as both must match. The pointer leads into m_index, which
    // stays unchanged after construction.
    const ResourceIndexEntry* Find(UINT id, ResourceKind kind) const
    {
        for (const ResourceIndexEntry& entry : m_index)
            if (entry.id == id && entry.kind == kind)
                return &entry;
        return nullptr;
    }

    // Gives the cached block, or loads it on the first request. Null means not listed or not
    // readable.
    HRSRC Block(UINT id, ResourceKind kind)
    {
        const auto key = std::make_pair(static_cast<int>(kind), id);
        // An entry without data is a remembered failure: it answers null at once, with no second
        // read or warning.
        if (auto it = m_blocks.find(key); it != m_blocks.end())
            return it->second.handle.data.data ? &it->second.handle : nullptr;
        // The entry is made before loading. Loading a drawn bitmap calls Block again for the
        // palette and may insert into this same map; the reference survives that because std::map
        // does not move its elements.
        Stored& stored = m_blocks[key];
        if (const ResourceIndexEntry* entry = Find(id, kind))
            stored.Assign(LoadBytes(*entry));
        return stored.handle.data.data ? &stored.handle : nullptr;
    }

    // Icons and cursors have a cache each, since an icon and a cursor may share an id. The map
    // owns the object; the caller gets a plain pointer and must not delete it.
    HICON Icon(UINT id, ResourceKind kind)
    {
        auto& cache = kind == ResourceKind::Cursor ? m_cursors : m_icons;
        if (auto it = cache.find(id); it != cache.end())
            return it->second.get();
        // This puts a null pointer in the cache first, so every failure below is remembered as
        // null and only a full success replaces it.
        std::unique_ptr<HICON__>& icon = cache[id];
        const ResourceIndexEntry* entry = Find(id, kind);
        if (!entry)
            return nullptr;
        PixelMap map;
        QString error;
        if (!entry->file.endsWith(".pxm"))
            Complain(*entry, "icons and cursors are pixel maps");
        else if (!ParsePixelMap(ReadResourceFile(entry->file), map, error))
            Complain(*entry, error);
        else if (map.image.width() != entry->width || map.image.height() != entry->height)
            Complain(*entry, "its size differs from the index");
        else {
            icon = std::make_unique<HICON__>();
            icon->image = map.image;
            icon->hotSpot = map.hotSpot;
            icon->resourceId = id;
        }
        return icon.get();
    }

    // Finds the file through the index, then the text in that file's table. Ids that share a file
    // share one parsed table.
    CString String(UINT id)
    {
        const ResourceIndexEntry* entry = Find(id, ResourceKind::String);
        if (!entry)
            return {};
        auto table = m_stringTables.find(entry->file);
        if (table == m_stringTables.end()) {
            // The table enters the cache before it is parsed, so a file that fails is not parsed
            // again; later lookups see whatever the parser left in it.
            table = m_stringTables.emplace(entry->file, std::map<UINT, CString>()).first;
            QString error;
            if (!ParseStringTable(ReadResourceFile(entry->file), table->second, error))
                Complain(*entry, error);
        }
        const auto text = table->second.find(id);
        if (text == table->second.end()) {
            Complain(*entry, "the string table has no such id");
            return {};
        }
        return text->second;
    }

    // Parses into the caller's object. It is emptied before parsing and again after a failure, so
    // no half-read menu gets out; for an unlisted id it is left untouched.
    bool Menu(UINT id, MenuTemplate& menu)
    {
        const ResourceIndexEntry* entry = Find(id, ResourceKind::Menu);
        if (!entry)
            return false;
        QString error;
        menu = MenuTemplate();
        if (ParseMenuDescription(ReadResourceFile(entry->file), menu, error))
            return true;
        Complain(*entry, error);
        menu = MenuTemplate();
        return false;
    }

private:
    // Bytes kept on four-byte boundaries, so that headers can be read in place.
    struct Stored {
        std::vector<std::uint32_t> words;
        HRSRC__ handle;
        // Empty input leaves the handle's data null, which Block takes as failure.
        void Assign(const std::vector<BYTE>& bytes)
        {
            if (bytes.empty())
                return;
            // Rounds up to whole words and fills the rest with zeros: 5 bytes take (5 + 3) / 4 = 2
            // words, with 3 bytes of padding.
            words.assign((bytes.size() + 3) / 4, 0);
            std::memcpy(words.data(), bytes.data(), bytes.size());
            // The size is the true byte count without the padding. The pointer leads into words,
            // so that vector must not change once the handle is given out.
            handle.data = {reinterpret_cast<const BYTE*>(words.data()), bytes.size()};
        }
    };

    ResourceStore()
    {
        // Registration comes before the first read, because the index is itself one of the
        // compiled-in files.
        InitCompiledResources();
        QString error;
        if (!ParseResourceIndex(ReadResourceFile(QStringLiteral("resources.idx")), m_index, error)) {
            qWarning("resources.idx: %s", qPrintable(error));
            // Drops entries read before the error, so a damaged index means no resources at all
            // and not a random part of them.
            m_index.clear();
        }
    }

    // Turns an index entry into the bytes of its block. The loaders only set the error text; it is
    // reported once, at the end, and the empty result tells Block that loading failed.
    std::vector<BYTE> LoadBytes(const ResourceIndexEntry& entry)
    {
        const QByteArray file = ReadResourceFile(entry.file);
        if (file.isEmpty()) {
            Complain(entry, "missing or empty");
            return {};
        }
        std::vector<BYTE> bytes;
        QString error;
        switch (entry.kind) {
        case ResourceKind::Bitmap:
            bytes = LoadBitmap(entry, file, error);
            break;
        case ResourceKind::RawData:
            if (entry.file.endsWith(".words")) {
                if (!ParseWords(file, bytes, error))
                    bytes.clear();
            } else {
                bytes.assign(file.begin(), file.end());
            }
            // Checks the size after decoding: a .words file with two numbers gives 4 bytes, so an
            // index size of 6 is an error. A negative index size skips the check, and an earlier
            // parse error is kept, not overwritten.
            if (error.isEmpty() && entry.bytes >= 0 && bytes.size() != static_cast<std::size_t>(entry.bytes)) {
                error = QStringLiteral("%1 bytes where the index says %2").arg(bytes.size()).arg(entry.bytes);
                bytes.clear();
            }
            break;
        // Other kinds asked for as a block give their file unchanged; a menu, for instance, gives
        // the text of its description.
        default:
            bytes.assign(file.begin(), file.end());
            break;
        }
        if (!error.isEmpty())
            Complain(entry, error);
        return bytes;
    }

    // The application palette's colours (raw data 103), for drawn bitmaps.
    std::vector<QRgb> ApplicationColours()
    {
        std::vector<QRgb> colours;
        // Cannot come back here through Block, since raw data is loaded without any palette.
        const HRSRC data = Block(kApplicationPaletteId, ResourceKind::RawData);
        if (!data || data->data.size < 2)
            return colours;
        // The data is a 16-bit count, then six bytes a colour: red, green and blue as 16-bit
        // words. The count is cut to the entries really present; 1538 bytes hold at most (1538 -
        // 2) / 6 = 256.
        const BYTE* p = data->data.data;
        const std::size_t count = std::min<std::size_t>(ReadLE16(p), (data->data.size - 2) / 6);
        PALETTEENTRY system[256];
        GetSystemPaletteEntries(nullptr, 0, 256, system);
        for (std::size_t i = 0; i < count; ++i) {
            const auto red = static_cast<SHORT>(ReadLE16(p + 2 + 6 * i));
            // A negative red word stands for a system palette entry: -7 takes entry 7, and
            // anything below -255 takes entry 255. Green and blue are not read then.
            if (red < 0) {
                const PALETTEENTRY& e = system[std::min(-red, 255)];
                colours.push_back(qRgb(e.peRed, e.peGreen, e.peBlue));
            } else {
                colours.push_back(qRgb(red & 0xFF, ReadLE16(p + 4 + 6 * i) & 0xFF, ReadLE16(p + 6 + 6 * i) & 0xFF));
            }
        }
        return colours;
    }

    // A drawn-bitmap table, parsed and its label sizes shared once for all
    // its bitmaps; null (with the error) when it cannot be read.
    const std::vector<ButtonArtRow>* ArtTable(const QString& name, const QByteArray& file, QString& error)
    {
        auto known = m_artTables.find(name);
        if (known == m_artTables.end()) {
            ArtTableEntry parsed;
            // A failed parse is cached too, as an error without rows, so each further bitmap of
            // that table gets the same error without new parsing.
            if (!ParseButtonArt(file, parsed.rows, parsed.error))
                parsed.rows.clear();
            else
                ShareLabelSizes(parsed.rows);
            known = m_artTables.emplace(name, std::move(parsed)).first;
        }
        if (!known->second.error.isEmpty()) {
            error = known->second.error;
            return nullptr;
        }
        return &known->second.rows;
    }

    // The file ending picks the decoder, and each one ends in a packed DIB that must pass the size
    // check below. On failure the result is empty and error says why.
    std::vector<BYTE> LoadBitmap(const ResourceIndexEntry& entry, const QByteArray& file, QString& error)
    {
        std::vector<BYTE> dib;
        if (entry.file.endsWith(".art")) {
            const std::vector<ButtonArtRow>* table = ArtTable(entry.file, file, error);
            if (!table)
                return {};
            const std::vector<ButtonArtRow>& rows = *table;
            const auto row = std::find_if(rows.begin(), rows.end(), [&](const ButtonArtRow& r) { return r.id == entry.id; });
            const std::vector<QRgb> colours = ApplicationColours();
            if (row == rows.end() || colours.empty()) {
                error = row == rows.end() ? QStringLiteral("the table has no row for it")
                                          : QStringLiteral("the application palette is missing");
                return {};
            }
            dib = MakePackedDib(RenderButtonArt(*row, colours), colours);
        } else if (entry.file.endsWith(".pxm")) {
            PixelMap map;
            if (!ParsePixelMap(file, map, error))
                return {};
            dib = MakePackedDib(map.image, map.colours);
        } else if (entry.file.endsWith(".bmp")) {
            // A BMP file is its 14-byte file header and a packed DIB.
            const auto* bytes = reinterpret_cast<const BYTE*>(file.constData());
            const auto size = static_cast<std::size_t>(file.size());
            // The length test has to come first: it guards the two signature bytes and keeps the
            // unsigned size - 14 from wrapping round.
            if (size < 14 || bytes[0] != 'B' || bytes[1] != 'M' || !IsValidPackedDib(bytes + 14, size - 14)) {
                error = QStringLiteral("not an uncompressed BMP file");
                return {};
            }
            dib.assign(bytes + 14, bytes + size);
        } else {
            error = QStringLiteral("bitmaps are pixel maps, BMP files or drawn (.art)");
            return {};
        }
        // Width and height are at offsets 4 and 8 of the DIB header. A top-down DIB has a negative
        // height, so -16 counts as 16 against the index.
        const int width = static_cast<int>(ReadLE32(dib.data() + 4));
        const int height = std::abs(static_cast<int>(ReadLE32(dib.data() + 8)));
        if (width != entry.width || height != entry.height) {
            error = QStringLiteral("its size differs from the index");
            return {};
        }
        return dib;
    }

    // An empty error means that the rows can be used.
    struct ArtTableEntry {
        std::vector<ButtonArtRow> rows;
        QString error;
    };

    std::vector<ResourceIndexEntry> m_index;
    std::map<QString, ArtTableEntry> m_artTables;
    // Keyed by kind, then id. Handles given out point into these entries, so none may be erased or
    // replaced.
    std::map<std::pair<int, UINT>, Stored> m_blocks;
    std::map<UINT, std::unique_ptr<HICON__>> m_icons;
    std::map<UINT, std::unique_ptr<HICON__>> m_cursors;
    std::map<QString, std::map<UINT, CString>> m_stringTables;
};

// The single and the group type of a cursor (1 and 12) or icon (3 and 14) lead to the same kind. A
// type given by name or not in the list gives false and leaves kind unset.
bool KindOfType(LPCTSTR type, ResourceKind& kind)
{
    if (!IS_INTRESOURCE(type))
        return false;
    switch (reinterpret_cast<std::uintptr_t>(type)) {
    case 1: case 12: kind = ResourceKind::Cursor; return true;
    case 2: kind = ResourceKind::Bitmap; return true;
    case 3: case 14: kind = ResourceKind::Icon; return true;
    case 4: kind = ResourceKind::Menu; return true;
    case 6: kind = ResourceKind::String; return true;
    case 10: kind = ResourceKind::RawData; return true;
    default: return false;
    }
}

} // namespace

// The one module: the program itself.
struct HINSTANCE__ {};
// Only its address matters, as a module handle that is not null; the calls below ignore the module
// they are given.
static HINSTANCE__ g_program;

ResourceData FindResourceData(UINT id, ResourceKind kind)
{
    HRSRC found = ResourceStore::Instance().Block(id, kind);
    return found ? found->data : ResourceData{};
}

BOOL IsResourceListed(UINT id, ResourceKind kind) { return ResourceStore::Instance().Find(id, kind) != nullptr; }

CString LoadStringResource(UINT id) { return ResourceStore::Instance().String(id); }

HICON LoadIconResource(UINT id) { return ResourceStore::Instance().Icon(id, ResourceKind::Icon); }

HCURSOR LoadCursorResource(UINT id) { return ResourceStore::Instance().Icon(id, ResourceKind::Cursor); }

BOOL LoadMenuResource(UINT id, MenuTemplate& menu) { return ResourceStore::Instance().Menu(id, menu); }

HINSTANCE AfxGetResourceHandle() { return &g_program; }

// Both pointers must be tested for being numbers before they are converted. The resource is
// already loaded here, so null can also mean that a listed one is damaged.
HRSRC FindResource(HINSTANCE, LPCTSTR name, LPCTSTR type)
{
    ResourceKind kind;
    if (!IS_INTRESOURCE(name) || !KindOfType(type, kind))
        return nullptr;
    return ResourceStore::Instance().Block(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name)), kind);
}

// Nothing is left to load, so the handle itself serves as the loaded resource.
HGLOBAL LoadResource(HINSTANCE, HRSRC resource) { return resource; }

// Casts back to the resource handle, so only a value from LoadResource may be passed.
LPVOID LockResource(HGLOBAL loaded)
{
    return loaded ? const_cast<BYTE*>(static_cast<HRSRC>(loaded)->data.data) : nullptr;
}

DWORD SizeofResource(HINSTANCE, HRSRC resource) { return resource ? static_cast<DWORD>(resource->data.size) : 0; }

// Frees nothing, as the store keeps the block. In Win32 a zero answer from this call means
// success.
BOOL FreeResource(HGLOBAL) { return FALSE; }
