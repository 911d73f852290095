#pragma once
// CMediaItemReference: a keyword-search hit with the nine values of its hit
// record, which the keyword front end fills and reads.

#include "content/cref.h"

#include <array>

class CMediaItemReference : public CReference {
    DECLARE_DYNAMIC(CMediaItemReference)
public:
    static constexpr int kValueCount = 9;

    CMediaItemReference();

    std::unique_ptr<CReference> Clone() const override;
    // The reference fields, then the nine values.
    virtual void Assign(const CMediaItemReference& other);

    // Index 0..8; other indexes read 0 and are not written.
    DWORD GetValue(int index) const;
    void SetValue(int index, DWORD value);

private:
    std::array<DWORD, kValueCount> m_values{};
};
