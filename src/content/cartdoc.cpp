/*
 * Loads one article and answers queries on it from the loaded record. LoadArticle takes over the
 * reference, has the article read, makes sure its media items are available and then picks up the
 * search hits; the getters turn the record's offsets and string lists into pointers and string
 * arrays. Entry does the range check for the fixed-size index entries, and ToArray builds the
 * lists. Pointers handed out lie in the record's bytes, so the next LoadArticle call with a
 * reference ends their life.
 */
#include "content/cartdoc.h"

#include "content/ContentServices.h"
#include "content/conlinrf.h"
#include "content/creffact.h"

IMPLEMENT_DYNAMIC(CArticleDocument, CObject)

namespace {

constexpr std::size_t kTableEntrySize = 8;
constexpr std::size_t kMediaEntrySize = 10;
constexpr std::size_t kLinkEntrySize = 10;
constexpr std::size_t kAnchorSize = 4;
constexpr std::size_t kRelatedEntrySize = 6;
// Blocks read for an article on disc whose reference gives no count (an empty
// default record, or a count that wrapped in its 8-bit field).
constexpr DWORD kDefaultBlockCount = 100;

// Indexes are taken as unsigned 16-bit values, so -1 is 65535.
std::size_t Index(int n)
{
    // Only the low 16 bits survive, so 65536 becomes 0 and names the first entry.
    return static_cast<WORD>(n);
}

} // namespace

CArticleDocument::CArticleDocument() = default;

CArticleDocument::~CArticleDocument() = default;

BOOL CArticleDocument::LoadArticle(std::unique_ptr<CReference> reference)
{
    if (!reference)
        return FALSE;
    // Nothing has changed up to here, so a call without a reference keeps the earlier article. The
    // old hit list came from the reference replaced here, so m_hits is cleared before anything can
    // fail.
    m_reference = std::move(reference);
    m_record.reset();
    m_hits = nullptr;
    m_firstHitPart = 0;

    // A downloaded article is a file of its own and carries no block count:
    // it is read to its end. On disc a missing count must not read the rest
    // of VT.DAT, so it stands for a fixed number of blocks.
    DWORD blockCount = m_reference->GetBlockCount();
    if (blockCount < 1 && !m_reference->IsKindOf(RUNTIME_CLASS(COnlineReference)))
        blockCount = kDefaultBlockCount;
    m_record = art_load_article(m_reference->GetDataFilePath(), m_reference->GetFirstBlock(), blockCount);
    if (!m_record)
        return FALSE;
    m_reference->SetTitle(CString(m_record->title));
    // Needs m_record, which supplies the media entries. A failure leaves the record loaded but the
    // hits unset.
    if (!FetchOnlineMedia())
        return FALSE;

    m_hits = m_reference->GetHitList();
    if (m_hits) {
        const CHit* first = m_hits->GetAt(0);
        m_firstHitPart = first ? static_cast<WORD>(first->GetPart()) : 0;
    }
    return TRUE;
}

BOOL CArticleDocument::FetchOnlineMedia() const
{
    CReferenceFactory* factory = ContentServices().GetReferenceFactory();
    // M = 5 gives items 0 and 1. The first item that fails ends the loop, and the later ones are
    // not tried.
    for (int i = 0; i < GetMediaEntryCount() / 2; ++i) {
        std::unique_ptr<CReference> media;
        try {
            media = factory->CreateReference(GetMediaRin(i));
        } catch (CException* error) {
            error->Delete();
            return FALSE;
        }
        if (!media->IsAvailable() && !ContentServices().DownloadExtra(*media))
            return FALSE;
    }
    return TRUE;
}

int CArticleDocument::GetSectionCount() const { return m_record ? m_record->sectionCount : 0; }
int CArticleDocument::GetTableCount() const { return m_record ? m_record->tableCount : 0; }
int CArticleDocument::GetMediaEntryCount() const { return m_record ? m_record->mediaCount : 0; }
int CArticleDocument::GetLinkCount() const { return m_record ? m_record->linkCount : 0; }
int CArticleDocument::GetRelatedArticleCount() const { return m_record ? m_record->relatedCount : 0; }
int CArticleDocument::GetLinkAnchorCount() const { return m_record ? m_record->anchorCount : 0; }

CString CArticleDocument::GetTitle() const
{
    return m_record ? CString(m_record->title) : CString();
}

std::unique_ptr<CStringArray> CArticleDocument::ToArray(const std::vector<std::string_view>& texts, std::size_t count)
{
    // Callers may ask for more than was kept; the clamp stops the loop from reading past the
    // vector.
    if (count > texts.size())
        count = texts.size();
    auto array = std::make_unique<CStringArray>();
    for (std::size_t i = 0; i < count; ++i)
        array->Add(CString(texts[i]));
    return array;
}

std::unique_ptr<CStringArray> CArticleDocument::GetSectionTitles() const
{
    return m_record ? ToArray(m_record->sectionHeadings, m_record->sectionHeadings.size()) : nullptr;
}

std::unique_ptr<CStringArray> CArticleDocument::GetTableTitles() const
{
    return m_record ? ToArray(m_record->tableTitles, m_record->tableTitles.size()) : nullptr;
}

std::unique_ptr<CStringArray> CArticleDocument::GetMediaTitles() const
{
    // The record holds ceil(M / 2) titles, but only M div 2 are wanted: with M = 5 it keeps 3 and
    // 2 are returned.
    return m_record ? ToArray(m_record->mediaTitles, static_cast<std::size_t>(m_record->mediaCount / 2)) : nullptr;
}

std::unique_ptr<CStringArray> CArticleDocument::GetLinkTargets() const
{
    return m_record ? ToArray(m_record->linkTargets, m_record->linkTargets.size()) : nullptr;
}

std::unique_ptr<CStringArray> CArticleDocument::GetRelatedArticleTitles() const
{
    return m_record ? ToArray(m_record->relatedTitles, m_record->relatedTitles.size()) : nullptr;
}

std::unique_ptr<CStringArray> CArticleDocument::GetRelatedArticleUrls() const
{
    return m_record ? ToArray(m_record->relatedUrls, m_record->relatedUrls.size()) : nullptr;
}

CString CArticleDocument::GetRelatedArticleUrl(int n) const
{
    if (!m_record || Index(n) >= m_record->relatedUrls.size())
        return {};
    return CString(m_record->relatedUrls[Index(n)]);
}

std::unique_ptr<CStringArray> CArticleDocument::GetExtraStrings() const
{
    // An article without further strings gives an empty array; none means that nothing is loaded.
    return m_record ? ToArray(m_record->furtherStrings, 1) : nullptr;
}

// Entry n starts at table + n * size: with 8-byte entries and a table at 114, entry 1 lies at 122.
// Only the index is tested here; that the table lies inside the bytes read was settled by the
// load.
const BYTE* CArticleDocument::Entry(std::size_t table, int count, int n, std::size_t size) const
{
    if (!m_record || Index(n) >= static_cast<std::size_t>(count))
        return nullptr;
    return m_record->data.data() + table + Index(n) * size;
}

const BYTE* CArticleDocument::GetTableEntry(int n)
{
    // The argument is evaluated before Entry can test for a record, so it needs its own test; the
    // 0 never serves as an offset, since Entry then returns none.
    const BYTE* entry = Entry(m_record ? m_record->tableTable : 0, GetTableCount(), n, kTableEntrySize);
    // An index out of range leaves the earlier current table in place.
    if (entry)
        m_currentTable = static_cast<int>(Index(n));
    return entry;
}

const BYTE* CArticleDocument::GetMediaEntry(int n) const
{
    return Entry(m_record ? m_record->mediaTable : 0, GetMediaEntryCount(), n, kMediaEntrySize);
}

DWORD CArticleDocument::GetMediaRin(int n) const
{
    const BYTE* entry = GetMediaEntry(n);
    return entry ? ReadLE32(entry) : 0;
}

const BYTE* CArticleDocument::GetLinkEntry(int n) const
{
    return Entry(m_record ? m_record->linkTable : 0, GetLinkCount(), n, kLinkEntrySize);
}

const BYTE* CArticleDocument::GetLinkAnchor(int n) const
{
    return Entry(m_record ? m_record->anchorTable : 0, GetLinkAnchorCount(), n, kAnchorSize);
}

const BYTE* CArticleDocument::GetRelatedArticleEntry(int n)
{
    const BYTE* entry = Entry(m_record ? m_record->relatedTable : 0, GetRelatedArticleCount(), n, kRelatedEntrySize);
    if (entry)
        m_currentRelated = static_cast<int>(Index(n));
    return entry;
}

std::unique_ptr<CArticleSection> CArticleDocument::GetSection(int n) const
{
    if (!m_record || Index(n) >= m_record->sections.size())
        return nullptr;
    // The section keeps a reference to the record, so it must be gone before the next LoadArticle
    // or the end of the document.
    return std::make_unique<CArticleSection>(*m_record, static_cast<int>(Index(n)));
}

const BYTE* CArticleDocument::GetFirstSectionData() const
{
    return m_record && !m_record->sections.empty() ? m_record->data.data() + m_record->sections.front().header
                                                   : nullptr;
}

const BYTE* CArticleDocument::GetTableData() const
{
    return m_record && !m_record->tables.empty() ? m_record->data.data() + m_record->tables.front().header : nullptr;
}

const BYTE* CArticleDocument::GetPictureDataBase() const
{
    // An article without pictures still gets an address here, so callers have to go by
    // GetPictureDataLength.
    return m_record ? m_record->data.data() + m_record->pictureBase : nullptr;
}

DWORD CArticleDocument::GetPictureDataLength() const
{
    return m_record ? m_record->pictureLength : 0;
}
