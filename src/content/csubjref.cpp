/*
 * Holds one subject-index entry: its text, two record values, note bytes and an owned list of
 * sub-entries. Clone makes an empty entry and leaves the copying to Assign, so a new field must be
 * added to Assign or clones will lack it. Hits go into the base class's hit list, which AddHit
 * creates on first use.
 */
#include "content/csubjref.h"

IMPLEMENT_DYNAMIC(CSubjectIndexReference, CReference)

namespace {

// Indexed directly by the media-note code, so the order and the 19 places must stay in step with
// the 1 to 18 test in HasMediaNote.
const char* const kMediaNotes[19] = {
    "",
    ", with portrait",
    ", with pictures and maps",
    ", with picture and map",
    ", with pictures and map",
    "", "", "", "", "", "", "", "",
    ", with picture",
    ", with pictures",
    ", with multimedia",
    ", with sound",
    ", with map",
    ", with maps",
};

} // namespace

CSubjectIndexReference::CSubjectIndexReference() : CReference(originSubjectIndex) {}

CSubjectIndexReference::~CSubjectIndexReference() = default;

void CSubjectIndexReference::SetSubReferences(std::unique_ptr<CReferenceList> list)
{
    m_subEntries = std::move(list);
}

BOOL CSubjectIndexReference::HasMediaNote() const
{
    const BYTE code = GetMediaNoteCode();
    return code >= 1 && code <= 18;
}

CString CSubjectIndexReference::GetMediaNote() const
{
    return HasMediaNote() ? CString(kMediaNotes[GetMediaNoteCode()]) : CString();
}

std::unique_ptr<CReference> CSubjectIndexReference::Clone() const
{
    auto copy = std::make_unique<CSubjectIndexReference>();
    copy->Assign(*this);
    return copy;
}

void CSubjectIndexReference::Assign(const CSubjectIndexReference& other)
{
    if (&other == this)
        return;
    CReference::operator=(other);
    m_noteBytes = other.m_noteBytes;
    m_text = other.m_text;
    m_values = other.m_values;
    if (other.m_subEntries) {
        // The clones are gathered in a new list before the old one is replaced, so the two
        // references own separate sub-entries.
        auto entries = std::make_unique<CReferenceList>();
        other.m_subEntries->AppendCopiesTo(entries.get());
        m_subEntries = std::move(entries);
    }
}

void CSubjectIndexReference::AddHit(const CHit& hit)
{
    if (!GetHitList())
        SetHitList(std::make_unique<CHitList>());
    GetHitList()->Add(hit);
}

void CSubjectIndexReference::SetEntryText(const CString& text)
{
    // A 300-character text is cut to its first 255.
    m_text = text.Left(kTextSize - 1);
}

DWORD CSubjectIndexReference::GetValue(int index) const
{
    return index == 0 || index == 1 ? m_values[static_cast<std::size_t>(index)] : 0;
}

void CSubjectIndexReference::SetValue(int index, DWORD value)
{
    if (index == 0 || index == 1)
        m_values[static_cast<std::size_t>(index)] = value;
}
