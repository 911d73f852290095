#pragma once
// CReference: one item the system can show, with what is needed to find and
// show it: title, kind, content number, where its bytes lie (first 2048-byte
// block and block count in the data file of disc 1 or 2), an optional hit
// list of places to show first or to mark, the link text it was made from,
// and whether a linked item goes with it. A reference owns its hit list.

#include "content/CHITLST.h"
#include "content/mediakind.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>

class CReferenceList;

class CReference : public CObject {
    DECLARE_DYNAMIC(CReference)
public:
    // Where a reference came from.
    enum Origin { originKeywordHit = 0, originSubjectIndex = 1, originPlain = 3 };

    CReference();
    // Located through the link table (LookUpLink), then titled. A number the
    // table lacks takes the default record of its range, that record's RIN
    // included.
    CReference(DWORD rin, const CString& title);
    // As (rin, empty title) with a hit list holding a copy of the hit.
    CReference(DWORD rin, const CHit& hit);
    CReference(const CReference& other);
    ~CReference() override;

    // Sub-entries: ignored here, kept by subject-index entries.
    virtual void SetSubReferences(std::unique_ptr<CReferenceList> list);
    virtual CReferenceList* GetSubReferences() const;
    // TRUE when both name the same content number.
    virtual BOOL IsSameTopic(const CReference& other) const;
    virtual BOOL HasMediaNote() const;
    virtual CString GetMediaNote() const;
    virtual int GetDisc() const;
    // The file that holds the item: VT.DAT in the data folder of disc 1.
    virtual CString GetDataFilePath() const;
    // Items on disc are always there.
    virtual BOOL IsAvailable() const;
    // URL := "vt:" followed by the content number in decimal.
    virtual void BuildUrl();
    virtual std::unique_ptr<CReference> Clone() const;
    // Copies everything; the hit list becomes an own copy of the other's
    // (or none when the other has none).
    virtual CReference& operator=(const CReference& other);

    const CString& GetTitle() const { return m_title; }
    void SetTitle(const CString& title) { m_title = title; }
    // Zero-fills the buffer and copies the title with its terminator only
    // when the title is shorter than size.
    void CopyTitle(char* buffer, int size) const;
    int GetOrigin() const { return m_origin; }
    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    DWORD GetRin() const { return m_rin; }
    DWORD GetFirstBlock() const { return m_firstBlock; }
    DWORD GetBlockCount() const { return m_blockCount; }
    DWORD GetFirstBlockOffset() const { return m_firstBlock * 2048; }
    void SetLocation(DWORD rin, DWORD firstBlock, DWORD blockCount);
    int GetLevel() const { return m_level; }
    void SetLevel(int level) { m_level = level; }
    int GetCategory() const { return m_category; }
    void SetCategory(int category) { m_category = category; }
    void SetDisc(int disc) { m_disc = disc; }
    const CString& GetUrl() const { return m_url; }
    void SetUrl(const CString& url) { m_url = url; }
    CHitList* GetHitList() const { return m_hits.get(); }
    void SetHitList(std::unique_ptr<CHitList> hits) { m_hits = std::move(hits); }
    // The linked field: 0 none, -1 linked but its number not yet known,
    // otherwise the linked item's content number.
    BOOL HasLinkedItem() const { return m_linked != 0; }
    DWORD GetLinkedRin() const { return m_linked == 0 || m_linked == -1 ? 0 : static_cast<DWORD>(m_linked); }
    void SetHasLinkedItem(BOOL flag) { m_linked = flag ? -1 : 0; }
    void SetLinkedRin(DWORD rin) { m_linked = static_cast<LONG>(rin); }

    // Copies category, content number, location, type, disc and linked flag
    // from the link table's record for the number; unchanged when there is
    // no link manager or no table.
    void LookUpLink(DWORD rin);

protected:
    explicit CReference(int origin);

private:
    CString m_title;
    int m_origin = originPlain;
    int m_level = 0;
    int m_category = 0;
    int m_type = 0;
    DWORD m_rin = 0;
    DWORD m_firstBlock = 0;
    DWORD m_blockCount = 0;
    CString m_url;
    std::unique_ptr<CHitList> m_hits;
    int m_disc = 0;
    LONG m_linked = 0;
};
