#pragma once
// The Go Back entry the article viewer makes: an "Article" entry holds a
// copy of the reference of the article (or table) shown. The media window's
// entries are made through the shell's registry (MakeMediaEntry).

#include "shell/rules/cwayback.h"

#include <memory>

class CReference;

class CArticlePositionEntry : public CHistoryItem {
    DECLARE_DYNAMIC(CArticlePositionEntry)
public:
    // Takes the reference; the title is the reference's, cut to 63 characters.
    explicit CArticlePositionEntry(std::unique_ptr<CReference> reference);
    ~CArticlePositionEntry() override;

    std::unique_ptr<CHistoryItem> Clone() const override;
    const CReference* GetReference() const { return m_reference.get(); }

private:
    std::unique_ptr<CReference> m_reference;
};
