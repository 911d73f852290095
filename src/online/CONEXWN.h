#pragma once
// COnlineExtrasWin: the article window's Online Extras tab. For the article
// on show it lists, from the online extras index "flag.upd" of the download
// cache, the article's extras under "Aeonfold", "Online Library" and "Web
// Sites" (a heading without items is left out), and under "Updated
// Articles" its mini-articles from the cache's "*.wum" files, whose
// references go to the article window's list. Each item keeps a record of
// its own (which file, which line), so no listing is limited in size; an
// extra is read again from "flag.upd" when it is opened, and a "flag.upd"
// that cannot be opened then is named in a message. A missing "flag.upd"
// lists the updated articles alone; a malformed one ends the listing. Image
// 184 marks a web site and an extra not yet in the cache. A double click
// opens the item: a web site in the browser through CCloud, an online
// article as a new COnlineReference posted to the frame (0x401, 8001),
// which shows it in the article window after downloading it; an updated
// article scrolls the article text to it (20010, 2, n). The listing
// is rebuilt on "VTUpdateFlagFile" and after downloaded files were deleted
// ("VTWM:CCloud:DownloadsDeleted"), so that a deleted extra is shown as not
// in the cache.

#include "article/OnlineExtrasTab.h"
#include "onlinerules/OnlineExtrasItems.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CPipeRecord;

class COnlineExtrasWin : public COnlineExtrasWinBase {
public:
    static constexpr int kMissingImage = 184;

    COnlineExtrasWin();
    ~COnlineExtrasWin() override;

    int SetArticle(DWORD rin, CReferenceList* list) override;
    int FillList(CReferenceList* list);
    // Opens the item as a double click does.
    void OpenItem(HTREEITEM item);
    // Lines the printed list has: the items plus one heading per group.
    int GetLineCount() const { return m_lineCount; }
    // The print selection's "Online Extras": the headings and their items,
    // an item with a picture marked by bitmap 214.
    void Print(const CArticleDocument& document) override;

protected:
    void OnListDblClk(HTREEITEM item, DWORD data) override;
    const CMessageMap* GetMessageMap() const override;

private:
    LRESULT OnCacheFilesChanged(WPARAM, LPARAM);
    void OpenRecord(const CPipeRecord& record);
    int ListExtras(const CString& cache);
    int ListExtrasFrom(const CString& cache);
    int ListUpdatedArticles(const CString& cache, CReferenceList* list);

    DWORD m_article = 0;
    // The "flag.upd" the extras were listed from.
    CString m_flagPath;
    // What each item (its item data) stands for.
    OnlineExtrasItems m_items;
    int m_lineCount = 0;
};
