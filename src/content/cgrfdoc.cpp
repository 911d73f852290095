/*
 * Finds the file behind a reference, reads one container from it into memory and decodes its
 * header into the fields that the getters answer from. Create empties the document, picks the
 * file, clones the reference and calls ReadContainer, which sizes its read from the header and
 * then runs the Decode steps; when that returns FALSE, the document is emptied again. Load puts
 * the download before Create and the linked number after it. Documents share one open VT.DAT, so
 * its file position carries over from one read to the next. Positions in the header count from the
 * container's start, and BlockOffset turns them into data file offsets.
 */
#include "content/cgrfdoc.h"

#include "content/ByteView.h"
#include "content/ContentServices.h"
#include "content/DiscPresence.h"
#include "platform/core/PathText.h"

#include <new>
#include <string_view>

IMPLEMENT_DYNAMIC(CGrfDocument, CObject)

namespace {

// The last header field used is the four bytes at 410, which end at 414.
constexpr std::size_t kHeaderSize = 414;
constexpr std::size_t kBlockSize = 2048;
// First guesses at the size, seven blocks or one. ReadContainer trims or extends the buffer once
// the header has told it the real length.
constexpr std::size_t kFullFirstRead = 14336;
constexpr std::size_t kHeaderOnlyFirstRead = 2048;
constexpr std::size_t kHotSpotSize = 16;
constexpr std::size_t kLayerSize = 72;
constexpr std::size_t kLayerNameOffset = 48;
// The tables of the header lie end to end: 20 string entries of 10 bytes from 74 reach 274, and
// lists 0 to 9 of 10 bytes from there reach 374, where the print text fields begin. Raising either
// limit would read one table's bytes as another's.
constexpr int kMaxStrings = 20;
constexpr std::size_t kStringEntries = 74;
constexpr std::size_t kStringEntrySize = 10;
constexpr DWORD kMaxItemList = 9;
constexpr std::size_t kItemLists = 274;
constexpr std::size_t kItemListSize = 10;
constexpr int kLabelStringBase = 223;
constexpr UINT kReadFlags = CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone;

const char* const kDamaged = "Error: Damaged graphic data.";
const char* const kNoMemory = "Error: not enough memory to load graphic";

struct SharedDataFile {
    CRomFile file;
    CString path; // the path it was opened with
};

SharedDataFile& Shared()
{
    // Built on first use and kept between documents, so later reads find the file already open.
    static SharedDataFile shared;
    return shared;
}

// The shared VT.DAT of disc 1, opened when it is not open yet; a failed
// open is tried again on the next read. None while a disc swap has closed it.
CRomFile* SharedDataFileForReading()
{
    SharedDataFile& shared = Shared();
    const CString path = AppendFileName(ContentServices().GetCDPath(1), "VT.DAT");
    // The path is compared as well, because the folder of disc 1 can change while the old file is
    // still open.
    if (shared.file.IsOpen() && shared.path == path)
        return &shared.file;
    CFileException error;
    // While files are suspended, one that is marked open is left as it is, neither closed nor
    // opened again here.
    if (!(CRomFile::IsSuspended() && shared.file.IsMarkedOpen())) {
        shared.file.Close();
        if (shared.file.Open(path, kReadFlags, &error)) {
            shared.path = path;
            return &shared.file;
        }
        shared.file.Abort();
        // For a path on a missing disc the "Can't open" text below is left out.
        if (IsOnMissingDisc(path))
            return nullptr;
    }
    CString text;
    text.Format("CGrfDocument::CGrfDocument() Can't open %s\nError: %d", PathForDisplay(path.view()).GetString(),
                error.m_cause);
    ReportMessage(text);
    return nullptr;
}

std::size_t ReadFully(CFile& file, BYTE* buffer, std::size_t count)
{
    // One Read may deliver less than was asked for, so the loop goes on until the count is reached
    // or a Read gives 0. The caller detects a short file by the smaller result.
    std::size_t done = 0;
    while (done < count) {
        const UINT got = file.Read(buffer + done, static_cast<UINT>(count - done));
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

bool EndsWithNoCase(const CString& text, const char* tail)
{
    const int length = static_cast<int>(std::string_view(tail).size());
    return text.GetLength() >= length && text.Right(length).CompareNoCase(tail) == 0;
}

// A text of `length` bytes at offset, cut at its first NUL; false when it
// does not lie inside the view. Lengths below 1 give an empty text.
bool TextAt(const ByteView& view, DWORD offset, LONG length, CString& text)
{
    text.Empty();
    // This comes before the cast to size_t, which would turn a negative length into a huge one.
    // The offset is not looked at in this case, so an absent text may carry any offset.
    if (length < 1)
        return true;
    if (!view.Has(offset, static_cast<std::size_t>(length)))
        return false;
    std::string_view bytes(reinterpret_cast<const char*>(view.Data() + offset), static_cast<std::size_t>(length));
    // Without a NUL, find gives npos and substr keeps the full length. Five bytes "AB", NUL, "CD"
    // give "AB".
    text = CString(bytes.substr(0, bytes.find('\0')));
    return true;
}

// The folder carries its own backslash because Create puts it directly before the number: a video
// with RIN 123 becomes "Movies\00000123.grf". Other types lie in the disc's data folder itself.
const char* Disc2Folder(int type)
{
    switch (type) {
    case MEDIA_VIDEO:
    case MEDIA_ANIMATION: return "Movies\\";
    case MEDIA_SIMULATION: return "Sims\\";
    case MEDIA_QTVR: return "Qtvrs\\";
    default: return "";
    }
}

} // namespace

CGrfDocument::CGrfDocument() = default;

CGrfDocument::~CGrfDocument() = default;

void CGrfDocument::CloseSharedDataFile()
{
    Shared().file.Close();
    Shared().path.Empty();
}

// Runs before each Create and again after a failed read, so values of an earlier container or of a
// half-decoded header do not remain. A new decoded field must be cleared here too, since the
// Decode steps append to the vectors and leave the map name alone when there is none.
void CGrfDocument::Reset()
{
    m_reference.reset();
    m_buffer.clear();
    m_full = FALSE;
    m_loaded = FALSE;
    m_dataFilePath.Empty();
    m_mediaNumber = m_linkedArticle = m_linkedRin = m_locatorOffset = m_previewStart = m_previewEnd = 0;
    m_title.Empty();
    m_mapName.Empty();
    m_caption.Empty();
    m_captionLength = 0;
    m_firstPrintText.Empty();
    m_secondPrintText.Empty();
    m_hotSpots.clear();
    m_layers.clear();
    m_strings.clear();
    m_stringWords.clear();
    m_overlayItems.clear();
}

BOOL CGrfDocument::Load(CReference& reference, BOOL full)
{
    // The download has to come first, because Create only opens files and does not fetch them.
    if (!reference.IsAvailable() && !ContentServices().DownloadExtra(reference))
        return FALSE;
    const BOOL read = Create(reference, full);
    if (read && reference.HasLinkedItem() && m_linkedRin != 0)
        reference.SetLinkedRin(m_linkedRin);
    return read;
}

BOOL CGrfDocument::Create(const CReference& reference, BOOL full)
{
    Reset();
    CFile ownFile;
    CFile* file = &ownFile;
    // Disc 2 is decided before the data file path is looked at; its file name is built from type
    // and RIN alone.
    if (reference.GetDisc() == 2) {
        CString name;
        name.Format("%s%08lu.grf", Disc2Folder(reference.GetType()), static_cast<unsigned long>(reference.GetRin()));
        const CString path = AppendFileName(ContentServices().GetCDPath(2), name);
        if (!ownFile.Open(path, kReadFlags)) {
            if (!IsOnMissingDisc(path))
                ReportMessage("Can't open Second CD GRF file.");
            return FALSE;
        }
        // The disc is in place: its next absence is said again.
        NoteDiscFileOpened();
    } else if (EndsWithNoCase(reference.GetDataFilePath(), "vt.dat")) {
        CRomFile* shared = SharedDataFileForReading();
        if (!shared)
            return FALSE;
        file = shared;
    } else {
        const CString path = reference.GetDataFilePath();
        if (path.IsEmpty() || !ownFile.Open(path, kReadFlags)) {
            ReportMessage("Can't open Online GRF file.");
            return FALSE;
        }
    }

    // ReadContainer takes the first block from m_reference, so the clone must exist before the
    // call.
    m_reference = reference.Clone();
    m_dataFilePath = file->GetFilePath();
    // m_loaded is still FALSE here, so a file exception that leaves ReadContainer also leaves the
    // document marked as not loaded.
    if (!ReadContainer(*file, full)) {
        Reset();
        return FALSE;
    }
    m_full = full;

    // A legend kept as the preview of a map on disc 1: the preview and the
    // main picture are moved back to where the legend's picture lies.
    const auto* preview = reinterpret_cast<const char*>(m_buffer.data() + m_previewStart);
    // Both read modes bring in enough to test this: header only stops exactly three bytes after
    // the preview's start. A preview shorter than three bytes at the buffer's end counts as not
    // GIF.
    const bool gifPreview =
        m_buffer.size() >= std::size_t{m_previewStart} + 3 && std::string_view(preview, 3) == "GIF";
    const DWORD legend = GetLegendOffset();
    if (reference.GetDisc() != 2 && !gifPreview && legend != 0) {
        // With a preview from 9000 to 20000 and a legend at 6000, the shift is 3000: the preview
        // becomes 6000 to 17000 and the LEGEND layer 3000. The preview's length stays the same.
        // Should the legend lie behind the preview, the unsigned shift wraps, and subtracting it
        // still lands on the legend's offset.
        const DWORD shift = m_previewStart - legend;
        m_previewStart -= shift;
        m_previewEnd -= shift;
        // GetLegendOffset reads these layers, so its result changes here; the shift was therefore
        // computed before the loop.
        for (GrfLayer& layer : m_layers) {
            if (layer.name == "LEGEND")
                layer.pictureOffset -= shift;
        }
    }
    m_loaded = TRUE;
    return TRUE;
}

BOOL CGrfDocument::ReadContainer(CFile& file, BOOL full)
{
    // Multiplied in 64 bits, so that a high block number does not overflow: block 3 starts at
    // 6144.
    const ULONGLONG start = ULONGLONG{m_reference->GetFirstBlock()} * kBlockSize;
    // The shared file stands wherever the last container's read ended, so the seek cannot be left
    // out.
    file.Seek(static_cast<LONGLONG>(start), CFile::begin);
    const ULONGLONG length = file.GetLength();
    // Stays 0 when the start lies at or past the end of the file, instead of wrapping to a huge
    // number.
    const ULONGLONG available = length > start ? length - start : 0;
    const std::size_t firstRead = full ? kFullFirstRead : kHeaderOnlyFirstRead;
    try {
        m_buffer.assign(firstRead, 0);
        const std::size_t got = ReadFully(file, m_buffer.data(), firstRead);
        if (got < 2 || m_buffer[0] != 'G' || m_buffer[1] != 'R') {
            ReportMessage("Error: Article CReference passed to CGrfDocument::Create()");
            return FALSE;
        }
        const ByteView first(m_buffer.data(), got);
        // A full read ends where the main picture begins (field 410). A header-only read ends
        // three bytes after the preview's start (field 402): a start of 5000 needs 5003 bytes.
        const ULONGLONG needed = full ? ULONGLONG{first.U32(410)} : ULONGLONG{first.U32(402)} + 3;
        // Checked before the resize, so a damaged length can neither ask for more memory than the
        // file has bytes nor leave less than a complete header. The value of needed counts only
        // once got covers all 414 bytes.
        if (got < kHeaderSize || needed < kHeaderSize || needed > available) {
            ReportMessage(kDamaged);
            return FALSE;
        }
        m_buffer.resize(static_cast<std::size_t>(needed));
        // The file already stands behind the first part, so only the rest is read. With 20000
        // needed and 14336 read, 5664 bytes follow.
        if (needed > got &&
            ReadFully(file, m_buffer.data() + got, static_cast<std::size_t>(needed) - got) < needed - got) {
            ReportMessage(kDamaged);
            return FALSE;
        }
    } catch (const std::bad_alloc&) {
        ReportMessage(kNoMemory);
        return FALSE;
    }
    if (!DecodeHeader()) {
        ReportMessage(kDamaged);
        return FALSE;
    }
    return TRUE;
}

// The && chain stops at the first failing step, and Create then clears what the earlier steps
// stored. The overlay items come after the layers because they are found through m_layers. The
// same checks run for header-only reads, so the texts must lie within that shorter buffer as well.
bool CGrfDocument::DecodeHeader()
{
    const ByteView view(m_buffer.data(), m_buffer.size());
    return DecodeNames(view) && DecodeHotSpots(view) && DecodeLayers(view) && DecodeCaption(view) &&
           DecodeStrings(view) && DecodePrintTextsAndPicture(view) && DecodeOverlayItems(view);
}

bool CGrfDocument::DecodeNames(const ByteView& view)
{
    m_mediaNumber = view.U32(20);
    m_linkedArticle = view.U32(24);
    // The map name is optional and stays empty when it cannot be read; a missing title fails the
    // container.
    if (const auto name = view.String(view.U32(28), view.Size()))
        m_mapName = CString(*name);
    const auto title = view.String(view.U32(36), view.Size());
    if (!title)
        return false;
    m_title = CString(*title);
    return true;
}

bool CGrfDocument::DecodeHotSpots(const ByteView& view)
{
    const DWORD hotSpots = view.U32(44);
    const SHORT hotSpotCount = view.S16(52);
    // A negative count is rejected before the cast to size_t. Testing the table as a whole, 48
    // bytes for three spots, covers the reads of each record below.
    if (hotSpotCount < 0 || !view.Has(hotSpots, kHotSpotSize * static_cast<std::size_t>(hotSpotCount)))
        return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(hotSpotCount); ++i) {
        const std::size_t at = hotSpots + kHotSpotSize * i;
        m_hotSpots.push_back({view.S16(at), view.S16(at + 2), view.S16(at + 4), view.S16(at + 6), view.U32(at + 8),
                              view.S16(at + 14)});
    }
    return true;
}

bool CGrfDocument::DecodeLayers(const ByteView& view)
{
    const DWORD layers = view.U32(54);
    const SHORT layerCount = view.S16(62);
    if (layerCount < 0 || !view.Has(layers, kLayerSize * static_cast<std::size_t>(layerCount)))
        return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(layerCount); ++i) {
        const std::size_t at = layers + kLayerSize * i;
        // The search for the name is bounded by the end of its own 72-byte record, so it cannot
        // run on into the next layer.
        const auto name = view.String(at + kLayerNameOffset, at + kLayerSize);
        if (!name)
            return false;
        m_layers.push_back({view.U32(at + 2), CString(*name), view.U32(at + 64), view.U32(at + 68)});
    }
    return true;
}

bool CGrfDocument::DecodeCaption(const ByteView& view)
{
    // Keeps the header's length as a signed number. It can be negative, with an empty caption, or
    // larger than the text when a NUL cuts the caption short.
    m_captionLength = static_cast<LONG>(view.U32(68));
    return TextAt(view, view.U32(64), m_captionLength, m_caption);
}

bool CGrfDocument::DecodeStrings(const ByteView& view)
{
    const SHORT stringCount = view.S16(72);
    if (stringCount < 0 || stringCount > kMaxStrings)
        return false;
    for (std::size_t i = 0; i < static_cast<std::size_t>(stringCount); ++i) {
        const std::size_t entry = kStringEntries + kStringEntrySize * i;
        const auto text = view.String(view.U32(entry + 4), view.Size());
        if (!text)
            return false;
        // Both vectors grow together, so m_stringWords[i] always belongs to m_strings[i];
        // NamedStringCount relies on that.
        m_stringWords.push_back(view.U32(entry));
        m_strings.emplace_back(*text);
    }
    return true;
}

bool CGrfDocument::DecodePrintTextsAndPicture(const ByteView& view)
{
    if (!TextAt(view, view.U32(374), static_cast<LONG>(view.U32(378)), m_firstPrintText) ||
        !TextAt(view, view.U32(382), static_cast<LONG>(view.U32(386)), m_secondPrintText))
        return false;
    m_linkedRin = view.U32(390);
    m_locatorOffset = view.U32(394);
    m_previewStart = view.U32(402);
    m_previewEnd = view.U32(410);
    // Guarantees that end minus start, which CreatePicture uses as a length, does not wrap.
    return m_previewStart <= m_previewEnd;
}

bool CGrfDocument::DecodeOverlayItems(const ByteView& view)
{
    for (const GrfLayer& layer : m_layers) {
        if (layer.name != "MAP_OLAY" && layer.name != "TRA_OLAY")
            continue;
        // The layer's target is the number of an item list, 0 to 9. List 9 starts at 364 and ends
        // with the table at 374.
        if (layer.target > kMaxItemList)
            return false;
        const std::size_t list = kItemLists + kItemListSize * layer.target;
        std::size_t cursor = view.U32(list);
        for (WORD item = 0, count = view.U16(list + 8); item < count; ++item) {
            const auto name = view.String(cursor, view.Size());
            if (!name)
                return false;
            // An item is a NUL-ended name followed directly by its four-byte number. A name
            // "Roads" at 1000 has its number at 1006, and the next item starts at 1010.
            cursor += name->size() + 1;
            if (!view.Has(cursor, 4))
                return false;
            m_overlayItems.emplace_back(CString(*name), view.U32(cursor));
            cursor += 4;
        }
    }
    return true;
}

CDibPtr CGrfDocument::CreatePicture() const
{
    const ByteView buffer(m_buffer.data(), m_buffer.size());
    // A full buffer ends at the preview's original end, but the legend shift in Create can move
    // the range beyond it, so the range is tested again here.
    if (!m_loaded || !m_full || !buffer.Has(m_previewStart, m_previewEnd - m_previewStart))
        return CDibPtr(nullptr, nullptr);
    return ContentServices().CreateDibFromMemory(m_buffer.data() + m_previewStart, m_previewEnd - m_previewStart);
}

DWORD CGrfDocument::BlockOffset() const
{
    return m_reference ? m_reference->GetFirstBlockOffset() : 0;
}

DWORD CGrfDocument::GetPictureOffset() const
{
    // The main picture starts where the preview ends. Only header values are used, so this also
    // works after a header-only read.
    return BlockOffset() + m_previewEnd;
}

std::unique_ptr<CReference> CGrfDocument::CreateLinkedReference() const
{
    if (!m_loaded)
        return nullptr;
    return std::make_unique<CReference>(m_linkedArticle, m_title);
}

const GrfHotSpot* CGrfDocument::GetHotSpot(int index) const
{
    // The cast turns a negative index into a very large one, so one comparison rejects both ends.
    // GetHotSpotStringId depends on this for number 0, which arrives as -1.
    return static_cast<UINT>(index) < m_hotSpots.size() ? &m_hotSpots[static_cast<UINT>(index)] : nullptr;
}

int CGrfDocument::HitTest(int x, int y) const
{
    for (std::size_t i = 0; i < m_hotSpots.size(); ++i) {
        const GrfHotSpot& spot = m_hotSpots[i];
        // The borders do not count: a spot from 10 to 20 is hit by 11 to 19. Where spots overlap,
        // the one stored first wins.
        if ((spot.target != 0 || spot.kind == GrfHotSpot::kindLabel) && spot.left < x && x < spot.right &&
            spot.top < y && y < spot.bottom)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

std::unique_ptr<CReference> CGrfDocument::GetHotSpotReference(int index) const
{
    const GrfHotSpot* spot = GetHotSpot(index);
    if (!spot || spot->kind != GrfHotSpot::kindLink)
        return nullptr;
    return std::make_unique<CReference>(spot->target, CString());
}

DWORD CGrfDocument::GetHotSpotValue(int index) const
{
    const GrfHotSpot* spot = GetHotSpot(index);
    return spot && spot->kind == GrfHotSpot::kindValue ? spot->target : 0;
}

// Counts the strings before the first one whose word is 0; the labels are numbered from there.
// Words 7, 9, 0, 0 give 2, so the labels are strings 2 and 3.
int CGrfDocument::NamedStringCount() const
{
    int named = 0;
    while (named < GetStringCount() && m_stringWords[static_cast<std::size_t>(named)] != 0)
        ++named;
    return named;
}

int CGrfDocument::GetHotSpotStringId(int number) const
{
    const GrfHotSpot* spot = GetHotSpot(number - 1);
    if (!spot || spot->kind != GrfHotSpot::kindLabel)
        return 0;
    int labelsBefore = 0;
    for (int i = 0; i < number - 1; ++i)
        labelsBefore += m_hotSpots[static_cast<std::size_t>(i)].kind == GrfHotSpot::kindLabel ? 1 : 0;
    // With two named strings and one label spot before this one, the result is 2 + 1 + 223 = 226,
    // which stands for string 3. GetLabelHotSpot goes the opposite way and must keep the same
    // numbering.
    return NamedStringCount() + labelsBefore + kLabelStringBase;
}

const GrfHotSpot* CGrfDocument::GetLabelHotSpot(int stringIndex) const
{
    int label = stringIndex - NamedStringCount();
    if (label < 0)
        return nullptr;
    for (const GrfHotSpot& spot : m_hotSpots) {
        // The && keeps label from counting down on spots that are not labels. For string 3 with
        // two named strings it starts at 1 and stops at the second label spot.
        if (spot.kind == GrfHotSpot::kindLabel && label-- == 0)
            return &spot;
    }
    return nullptr;
}

int CGrfDocument::CountKind2HotSpots() const
{
    int count = 0;
    for (const GrfHotSpot& spot : m_hotSpots)
        count += spot.kind == GrfHotSpot::kindFurther ? 1 : 0;
    return count;
}

const char* CGrfDocument::GetString(int n) const
{
    // The pointer refers to the document's own string and is valid only until the next Create or
    // the document's end.
    return static_cast<UINT>(n) < m_strings.size() ? m_strings[static_cast<UINT>(n)].GetString() : nullptr;
}

const GrfLayer* CGrfDocument::GetLayer(int n) const
{
    return static_cast<UINT>(n) < m_layers.size() ? &m_layers[static_cast<UINT>(n)] : nullptr;
}

const GrfLayer* CGrfDocument::FindLayer(const char* name) const
{
    for (const GrfLayer& layer : m_layers) {
        if (layer.name == name)
            return &layer;
    }
    return nullptr;
}

DWORD CGrfDocument::GetLegendOffset() const
{
    const GrfLayer* legend = FindLayer("LEGEND");
    // Only the first LEGEND layer counts; when its flag is 0, a later one is not tried.
    return legend && legend->flag != 0 ? legend->pictureOffset : 0;
}

DWORD CGrfDocument::GetLegendPictureOffset() const
{
    const DWORD legend = GetLegendOffset();
    // 0 has to stay 0 for "none"; adding the block offset would make it look like a real position.
    return legend == 0 ? 0 : BlockOffset() + legend;
}

DWORD CGrfDocument::GetLocatorPictureOffset() const
{
    return m_locatorOffset == 0 ? 0 : BlockOffset() + m_locatorOffset;
}

std::unique_ptr<CReference> CGrfDocument::GetZoomOutReference() const
{
    const GrfLayer* zoomOut = FindLayer("ZOOM_OUT");
    return zoomOut ? std::make_unique<CReference>(zoomOut->target, CString()) : nullptr;
}

std::unique_ptr<CReferenceList> CGrfDocument::GetOverlayReferences() const
{
    if (m_overlayItems.empty())
        return nullptr;
    auto list = std::make_unique<CReferenceList>();
    for (const auto& [name, rin] : m_overlayItems)
        list->Add(std::make_unique<CReference>(rin, name));
    return list;
}

CString CGrfDocument::GetMediaFileName() const
{
    if (!m_reference)
        return {};
    // A linked item makes the name that of a video, whatever type the reference has.
    const int type = m_reference->HasLinkedItem() ? MEDIA_VIDEO : m_reference->GetType();
    // Only the last four digits count, padded to six: number 123456 gives "Movies\VD003456.mov"
    // for a video. Types without a case below give an empty name.
    const unsigned long number = m_mediaNumber % 10000;
    CString name;
    switch (type) {
    case MEDIA_ANIMATION: name.Format("Movies\\AM%06lu.mov", number); break;
    case MEDIA_VIDEO: name.Format("Movies\\VD%06lu.mov", number); break;
    case MEDIA_QTVR: name.Format("Qtvrs\\QR%06lu.mov", number); break;
    case MEDIA_SIMULATION: name.Format("si%06lu.dll", number); break;
    default: break;
    }
    return name;
}
