#pragma once
// The Go Back entries the article viewer makes: an "Article" entry holds a
// copy of the reference of the article (or table) shown; a "Media" entry
// (main window 8005) the media item opened from the article with copies of
// the article's media references.

#include "shell/cwayback.h"

#include <memory>

class CReference;
class CReferenceList;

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

class MediaPositionEntry : public CHistoryItem {
    DECLARE_DYNAMIC(MediaPositionEntry)
public:
    // Keeps copies of the reference and of the list's references.
    MediaPositionEntry(const CReference& reference, const CReferenceList& media, int selected);
    ~MediaPositionEntry() override;

    std::unique_ptr<CHistoryItem> Clone() const override;
    int GetDiscNumber() const override;
    const CReference* GetReference() const { return m_reference.get(); }
    const CReferenceList* GetMedia() const { return m_media.get(); }
    int GetSelected() const { return m_selected; }

private:
    std::unique_ptr<CReference> m_reference;
    std::unique_ptr<CReferenceList> m_media;
    int m_selected;
};
