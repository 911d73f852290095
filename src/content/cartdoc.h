#pragma once
// CArticleDocument: one loaded article. It owns the reference it was loaded
// from, makes sure every online media item of the article is in the download
// cache, remembers the part named by the first search hit, and answers the
// article viewer with counts, titles and the bytes of its entries. Indexes
// are taken as unsigned 16-bit values; out-of-range indexes and an unloaded
// document give none, empty texts and 0.

#include "content/artload.h"
#include "content/cartsect.h"
#include "content/cref.h"
#include "platform/core/CObject.h"
#include "platform/core/CStringArray.h"

#include <memory>

class CArticleDocument : public CObject {
    DECLARE_DYNAMIC(CArticleDocument)
public:
    CArticleDocument();
    ~CArticleDocument() override;
    CArticleDocument(const CArticleDocument&) = delete;
    CArticleDocument& operator=(const CArticleDocument&) = delete;

    // Takes the reference (also when loading fails) and loads its article:
    // VT.DAT on disc 1 at its blocks, or the downloaded ".rcv" file of an
    // online article to its end. FALSE when there is no reference, the
    // article cannot be read, or one of its online media items cannot be
    // downloaded; the loader has shown its message then.
    BOOL LoadArticle(std::unique_ptr<CReference> reference);
    BOOL IsLoaded() const { return m_record != nullptr; }

    int GetSectionCount() const;
    int GetTableCount() const;
    // M; the article's media items are the first M div 2 entries.
    int GetMediaEntryCount() const;
    int GetLinkCount() const;
    int GetRelatedArticleCount() const;
    int GetLinkAnchorCount() const;

    CString GetTitle() const;
    std::unique_ptr<CStringArray> GetSectionTitles() const;
    std::unique_ptr<CStringArray> GetTableTitles() const;
    // M div 2 titles.
    std::unique_ptr<CStringArray> GetMediaTitles() const;
    // "vt://" links and "tf:" time-frame links, by link number.
    std::unique_ptr<CStringArray> GetLinkTargets() const;
    std::unique_ptr<CStringArray> GetRelatedArticleTitles() const;
    std::unique_ptr<CStringArray> GetRelatedArticleUrls() const;
    // Related URL n, whole.
    CString GetRelatedArticleUrl(int n) const;
    // The article's extra string (it names the opening picture), when it has one.
    std::unique_ptr<CStringArray> GetExtraStrings() const;

    // The 8-byte table entry n; the current table becomes n.
    const BYTE* GetTableEntry(int n);
    // The 10-byte media entry n and its content number.
    const BYTE* GetMediaEntry(int n) const;
    DWORD GetMediaRin(int n) const;
    // The 10-byte link entry n: link number, anchor count, first anchor.
    const BYTE* GetLinkEntry(int n) const;
    // The 4-byte anchor n, a packed hit word.
    const BYTE* GetLinkAnchor(int n) const;
    // The 6-byte related entry n; the current related entry becomes n.
    const BYTE* GetRelatedArticleEntry(int n);

    // A new view of section n.
    std::unique_ptr<CArticleSection> GetSection(int n) const;
    // The header of section 0, and of table 0.
    const BYTE* GetFirstSectionData() const;
    const BYTE* GetTableData() const;
    // The embedded GIF pictures and their length in bytes.
    const BYTE* GetPictureDataBase() const;
    DWORD GetPictureDataLength() const;

    CReference* GetReference() const { return m_reference.get(); }
    // The reference's hit list (not owned) and the part of its first hit.
    CHitList* GetHitList() const { return m_hits; }
    WORD GetFirstHitPart() const { return m_firstHitPart; }
    int GetCurrentTable() const { return m_currentTable; }
    int GetCurrentRelatedEntry() const { return m_currentRelated; }

    // The loaded article's record, for the section and table views.
    const ArticleRecord* GetRecord() const { return m_record.get(); }
    ArticleRecord* GetRecord() { return m_record.get(); }

private:
    const BYTE* Entry(std::size_t table, int count, int n, std::size_t size) const;
    static std::unique_ptr<CStringArray> ToArray(const std::vector<std::string_view>& texts, std::size_t count);
    BOOL FetchOnlineMedia() const;

    int m_currentRelated = 0;
    std::unique_ptr<ArticleRecord> m_record;
    CHitList* m_hits = nullptr;
    WORD m_firstHitPart = 0;
    std::unique_ptr<CReference> m_reference;
    int m_currentTable = 0;
};
