#pragma once
// CSubjectIndexReference: an entry of the subject (title) index with its
// owned sub-entries and a media note ("with pictures", ...). The subject
// index engine fills the entry text and its two record values.

#include "content/cref.h"
#include "content/creflst.h"

#include <array>

class CSubjectIndexReference : public CReference {
    DECLARE_DYNAMIC(CSubjectIndexReference)
public:
    CSubjectIndexReference();
    ~CSubjectIndexReference() override;

    // Deletes the previous list when it is another one and keeps the new one
    // (none is allowed).
    void SetSubReferences(std::unique_ptr<CReferenceList> list) override;
    CReferenceList* GetSubReferences() const override { return m_subEntries.get(); }
    // TRUE for media-note codes 1 to 18.
    BOOL HasMediaNote() const override;
    // The suffix of the media-note code (", with portrait", ...).
    CString GetMediaNote() const override;
    std::unique_ptr<CReference> Clone() const override;
    // The reference fields, the note bytes, the text and the two values; the
    // other's sub-entries are cloned when it has any (else this keeps its own).
    virtual void Assign(const CSubjectIndexReference& other);

    // Creates the hit list when there is none and appends a copy of the hit.
    void AddHit(const CHit& hit);

    BYTE GetMediaNoteCode() const { return m_noteBytes[3]; }
    void SetMediaNoteCode(BYTE code) { m_noteBytes[3] = code; }
    // The entry text, at most 255 characters.
    const CString& GetEntryText() const { return m_text; }
    void SetEntryText(const CString& text);
    // The two record values, index 0 or 1; other indexes read 0 and are not
    // written.
    DWORD GetValue(int index) const;
    void SetValue(int index, DWORD value);

private:
    static constexpr int kTextSize = 256;

    std::unique_ptr<CReferenceList> m_subEntries;
    std::array<BYTE, 4> m_noteBytes{};
    CString m_text;
    std::array<DWORD, 2> m_values{};
};
