/*
 * Holds the data of one showable item and fills it from the link table or from values set by the
 * caller. The constructors that take a number go through LookUpLink, which asks the link manager
 * for a record and unpacks it into the members. Copying goes through operator=, which both the
 * copy constructor and Clone use, so a new member has to be added there. The virtual methods give
 * the answers for an item on disc, and derived classes replace them.
 */
#include "content/cref.h"

#include "content/ContentServices.h"
#include "content/clinkmgr.h"
#include "content/creflst.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CReference, CObject)

CReference::CReference() = default;

CReference::CReference(int origin) : m_origin(origin) {}

CReference::CReference(DWORD rin, const CString& title)
{
    LookUpLink(rin);
    m_title = title;
}

CReference::CReference(DWORD rin, const CHit& hit) : CReference(rin, CString())
{
    m_hits = std::make_unique<CHitList>();
    m_hits->Add(hit);
}

CReference::CReference(const CReference& other) : CObject(other)
{
    *this = other;
}

CReference::~CReference() = default;

// The list passed in is destroyed here, since the parameter owns it.
void CReference::SetSubReferences(std::unique_ptr<CReferenceList>) {}

CReferenceList* CReference::GetSubReferences() const
{
    return nullptr;
}

BOOL CReference::IsSameTopic(const CReference& other) const
{
    return other.m_rin == m_rin;
}

BOOL CReference::HasMediaNote() const
{
    return FALSE;
}

CString CReference::GetMediaNote() const
{
    return {};
}

int CReference::GetDisc() const
{
    return m_disc;
}

CString CReference::GetDataFilePath() const
{
    return AppendFileName(ContentServices().GetCDPath(1), "vt.dat");
}

BOOL CReference::IsAvailable() const
{
    return TRUE;
}

void CReference::BuildUrl()
{
    // The URL does not follow later changes of the number; call this again after SetLocation or
    // LookUpLink.
    m_url.Format("vt:%lu", static_cast<unsigned long>(m_rin));
}

std::unique_ptr<CReference> CReference::Clone() const
{
    auto copy = std::make_unique<CReference>();
    *copy = *this;
    return copy;
}

CReference& CReference::operator=(const CReference& other)
{
    if (&other == this)
        return *this;
    m_title = other.m_title;
    m_origin = other.m_origin;
    m_level = other.m_level;
    m_category = other.m_category;
    m_type = other.m_type;
    m_rin = other.m_rin;
    m_firstBlock = other.m_firstBlock;
    m_blockCount = other.m_blockCount;
    m_url = other.m_url;
    m_disc = other.m_disc;
    m_linked = other.m_linked;
    // A deep copy, because each reference owns its hit list and destroys it.
    m_hits = other.m_hits ? std::make_unique<CHitList>(*other.m_hits) : nullptr;
    return *this;
}

void CReference::CopyTitle(char* buffer, int size) const
{
    if (!buffer || size <= 0)
        return;
    std::memset(buffer, 0, static_cast<std::size_t>(size));
    // The zero fill supplies the terminator. A title of 9 characters fits a size of 10, while one
    // of 10 leaves the buffer empty rather than cut short.
    if (m_title.GetLength() < size)
        std::memcpy(buffer, m_title.GetString(), static_cast<std::size_t>(m_title.GetLength()));
}

void CReference::SetLocation(DWORD rin, DWORD firstBlock, DWORD blockCount)
{
    m_rin = rin;
    m_firstBlock = firstBlock;
    m_blockCount = blockCount;
}

void CReference::LookUpLink(DWORD rin)
{
    CLinkManager* manager = ContentServices().GetLinkManager();
    LinkRecord record;
    if (!manager || !manager->GetLinkRecord(rin, record))
        return;
    m_category = record.GetCategoryBit();
    // Taken from the record, not the argument: on a table miss the reference takes on the number
    // of the default record.
    m_rin = record.rin;
    m_firstBlock = record.GetFirstBlock();
    m_blockCount = record.GetBlockCount();
    m_type = record.GetMediaType();
    m_disc = record.GetDisc();
    // The record tells only that a linked item exists, so -1 stands in until SetLinkedRin gives
    // its number.
    m_linked = record.HasLinkedItem() ? -1 : 0;
}
