/*
 * Shows the extras and updated articles that belong to one article as a tree, opens the chosen
 * line and prints the tree. FillList rebuilds everything from the files in the download directory,
 * both for a new article and when those files change. Each line's item data comes from m_items,
 * and OpenItem turns it back into an offset in the index or a position among the updated articles.
 * Tree and m_items must therefore be cleared and filled together. ListExtras also sets m_flagPath,
 * which OpenItem later uses to read the record again.
 */
#include "online/CONEXWN.h"

#include "article/PrintedList.h"
#include "content/CachePath.h"
#include "content/ContentServices.h"
#include "content/WindowProtocol.h"
#include "content/cartdoc.h"
#include "content/conlinrf.h"
#include "content/cref.h"
#include "content/creflst.h"
#include "navigation/NavigationService.h"
#include "online/ExtraRecordReference.h"
#include "onlinerules/CFlagFile.h"
#include "onlinerules/CPipeRecord.h"
#include "onlinerules/MiniArticleFile.h"
#include "platform/core/CFile.h"
#include "platform/core/CStringArray.h"
#include "platform/core/RemoveFileQuietly.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "shell/FrameMessages.h"
#include "toolkit/TreeViewDefs.h"

#include <array>
#include <new>

namespace {

constexpr WPARAM kMiniArticleElement = 2;

// An empty path counts as not in the cache. Otherwise only the file's presence is checked, not its
// contents.
bool InCache(const CString& cache, const CString& file)
{
    const CString path = CacheFilePath(cache, file, CacheFileKind::AnyDownload);
    CFileStatus status;
    return !path.IsEmpty() && CFile::GetStatus(path, status);
}

bool IdIsWanted(const CString& id, const CStringArray& ids)
{
    for (int i = 0; i < ids.GetSize(); ++i)
        if (id.CompareNoCase(ids.GetAt(i)) == 0)
            return true;
    return false;
}

} // namespace

COnlineExtrasWin::COnlineExtrasWin() = default;

COnlineExtrasWin::~COnlineExtrasWin()
{
    // Done here, while the object is still a COnlineExtrasWin, so that messages arriving during
    // destruction still find this class's overrides and members.
    DestroyWindow();
}

const CMessageMap* COnlineExtrasWin::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(
        COnlineExtrasWinBase::GetMessageMap(),
        {
            M::Registered(kUpdateFlagFileMessage, &COnlineExtrasWin::OnCacheFilesChanged),
            M::Registered(kCloudDownloadsDeletedMessage, &COnlineExtrasWin::OnCacheFilesChanged),
        });
    return &map;
}

int COnlineExtrasWin::SetArticle(DWORD rin, CReferenceList* list)
{
    m_article = rin;
    return FillList(list);
}

LRESULT COnlineExtrasWin::OnCacheFilesChanged(WPARAM, LPARAM)
{
    FillList(nullptr);
    return 0;
}

// Returns the number of extras and articles without their headings; m_lineCount includes the
// headings. The caller's list, the tree and m_items are emptied before the window check, so
// without a window nothing old remains. When an exception ends the filling, the result holds what
// the steps completed before it had listed.
int COnlineExtrasWin::FillList(CReferenceList* list)
{
    m_lineCount = 0;
    if (list)
        list->DeleteAll();
    if (GetList().GetSafeHwnd())
        GetList().DeleteAllItems();
    m_items.Clear();
    if (!GetList().GetSafeHwnd())
        return 0;
    int listed = 0;
    try {
        const CString cache = ContentServices().GetDownloadDir();
        listed += ListExtras(cache);
        listed += ListUpdatedArticles(cache, list);
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Insufficient memory to complete operation.\n");
    } catch (CException* e) {
        e->Delete();
    }
    return listed;
}

int COnlineExtrasWin::ListExtras(const CString& cache)
{
    m_flagPath = CacheFilePath(cache, "flag.upd", CacheFileKind::ExtrasIndex);
    // A damaged index is taken away and lists nothing, as if it had never
    // been fetched: the Plus window then offers Update, which fetches it
    // anew, and the updated articles are listed all the same.
    if (ExamineExtrasIndex(m_flagPath) != ExtrasIndexCondition::Whole)
        return 0;
    try {
        return ListExtrasFrom(cache);
    } catch (CFileException* e) {
        // A missing or unreadable index means no extras; the updated
        // articles are listed all the same.
        e->Delete();
        return 0;
    }
}

int COnlineExtrasWin::ListExtrasFrom(const CString& cache)
{
    CFlagFile flags(m_flagPath.GetString());
    CStringArray ids;
    if (!flags.FindRecordById(static_cast<LONG>(m_article), ids))
        return 0;
    std::array<HTREEITEM, OnlineExtrasItems::kGroupCount> headings{};
    // Headings go in before any record is read, so the groups appear in their fixed order whatever
    // the order of the index.
    for (size_t g = 0; g < headings.size(); ++g)
        headings[g] = InsertListItem(TVI_ROOT, OnlineExtrasItems::GroupHeading(static_cast<int>(g)), 0);
    int listed = 0;
    CPipeRecord record;
    while (flags.ReadRecord(record)) {
        CString id;
        CString category;
        if (!record.GetIdField(id) || !record.GetCategoryField(category) || !IdIsWanted(id, ids))
            continue;
        const int group = OnlineExtrasItems::GroupOf(category);
        if (group < 0)
            continue;
        CString file;
        CString title;
        // Unlike id and category, a missing file or title does not drop the record.
        record.GetFileField(file);
        record.GetTitleField(title);
        const bool inCache = group != OnlineExtrasItems::kWebSites && InCache(cache, file);
        const int image = OnlineExtrasItems::ShowsMissingPicture(group, inCache) ? kMissingImage : 0;
        // The record's offset is kept, not the record itself; OpenItem reads it again from the
        // index.
        InsertListItem(headings[static_cast<size_t>(group)], title, m_items.AddExtra(record.GetOffset()), image);
        ++listed;
    }
    int headingsKept = 0;
    for (HTREEITEM heading : headings) {
        // Headings that received no item are removed. Three extras in two groups return 3 and add
        // 5 to m_lineCount.
        if (GetList().ItemHasChildren(heading)) {
            GetList().Expand(heading, TVE_EXPAND);
            ++headingsKept;
        } else {
            GetList().DeleteItem(heading);
        }
    }
    m_lineCount += listed + headingsKept;
    return listed;
}

int COnlineExtrasWin::ListUpdatedArticles(const CString& cache, CReferenceList* list)
{
    const std::vector<CString> files = MiniArticleFilesIn(cache);
    if (files.empty())
        return 0;
    const HTREEITEM heading = InsertListItem(TVI_ROOT, "Updated Articles", 0);
    int listed = 0;
    bool ended = false;
    for (auto path = files.begin(); path != files.end() && !ended; ++path) {
        // A malformed file ends the loop, but the references read from it before that are still
        // listed. Files after it are not read in this pass.
        MiniArticleListing read = ReadMiniArticleFile(path->GetString(), m_article);
        ended = read.status == MiniArticleListing::Malformed;
        for (std::unique_ptr<CReference>& reference : read.references) {
            // The title is read before the reference is moved into the list below. The position
            // counts on across files, and as both additions happen in the same order it matches
            // the reference's index in the emptied list.
            InsertListItem(heading, reference->GetTitle(), m_items.AddUpdatedArticle(listed));
            if (list)
                list->Add(std::move(reference));
            ++listed;
        }
        if (ended && !read.message.IsEmpty())
            AfxMessageBox(read.message);
        // A damaged file leaves the cache, so that no later reading meets it.
        if (ended)
            RemoveFileQuietly(path->GetString());
    }
    if (listed == 0) {
        GetList().DeleteItem(heading);
        return 0;
    }
    // After a malformed file the heading stays closed, though its articles are listed and counted.
    if (!ended)
        GetList().Expand(heading, TVE_EXPAND);
    m_lineCount += listed + 1;
    return listed;
}

void COnlineExtrasWin::OnListDblClk(HTREEITEM item, DWORD)
{
    OpenItem(item);
}

void COnlineExtrasWin::OpenItem(HTREEITEM item)
{
    // Headings are inserted with item data 0, and a missing item is looked up with the same value.
    const OnlineExtrasItems::Opening opening = m_items.Open(item ? GetList().GetItemData(item) : 0);
    if (opening.kind == OnlineExtrasItems::Opening::kNothing)
        return;
    if (opening.kind == OnlineExtrasItems::Opening::kUpdatedArticle) {
        // The article window is asked to scroll to the mini-article at this position, so no
        // reference is built here.
        if (CWnd* articleWindow = GetParent())
            articleWindow->PostMessage(VTM_SCROLLTOELEMENT, kMiniArticleElement, static_cast<LPARAM>(opening.position));
        return;
    }
    try {
        CPipeRecord record;
        BOOL read = FALSE;
        // File errors are caught here first to show a text for their cause; the outer handlers
        // take the rest. The cause has to be read before Delete. The index object is gone by the
        // time OpenRecord runs, since its scope ends with this block.
        try {
            CFlagFile flags(m_flagPath.GetString());
            read = flags.ReadRecordAt(opening.offset, record);
        } catch (CFileException* e) {
            AfxMessageBox(FlagFileErrorText(e->m_cause));
            e->Delete();
            return;
        }
        if (read)
            OpenRecord(record);
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Insufficient memory to complete operation.");
    } catch (CException* e) {
        e->Delete();
        AfxMessageBox("An unexpected error occured. Unable to complete operation.");
    }
}

void COnlineExtrasWin::OpenRecord(const CPipeRecord& record)
{
    std::unique_ptr<CReference> reference = ReferenceOfExtraRecord(record);
    // A record that yields no reference opens nothing, and no message is shown.
    if (!reference)
        return;
    NavigationOf(*this, FrameReach::ApplicationFirst)->OpenArticle(std::move(reference));
}

void COnlineExtrasWin::Print(const CArticleDocument& document)
{
    constexpr UINT kItemPicture = 214;
    PrintedList printed;
    printed.documentName = "Veltrane Multimedia Encyclopedia Article Outline";
    printed.styles[0] = {120, true, 500, 550};
    printed.styles[1] = {110, false, 600, 650};
    printed.icons.left = 600;
    printed.icons.right = 760;
    printed.icons.textLeft = 780;
    // An article without section titles leaves the printed title as it was initialised.
    if (const std::unique_ptr<CStringArray> sections = document.GetSectionTitles(); sections && sections->GetSize() > 0)
        printed.title = sections->GetAt(0);
    CVTListWnd& tree = GetList();
    // Walks the two levels of the tree in display order, whether or not a heading is expanded.
    // Entries, levels and bitmaps are parallel lists, so each line must add one value to all
    // three; a heading adds 0 as its bitmap.
    for (HTREEITEM heading = tree.GetRootItem(); heading; heading = tree.GetNextSiblingItem(heading)) {
        printed.entries.push_back(tree.GetItemText(heading));
        printed.levels.push_back(0);
        printed.icons.bitmaps.push_back(0);
        for (HTREEITEM item = tree.GetChildItem(heading); item; item = tree.GetNextSiblingItem(item)) {
            printed.entries.push_back(tree.GetItemText(item));
            printed.levels.push_back(1);
            // Only items shown with a picture in the tree, those whose file is missing, print one;
            // the others add 0 to keep the lists in step.
            printed.icons.bitmaps.push_back(tree.GetItemImage(item) != 0 ? kItemPicture : 0);
        }
    }
    PrintList(this, printed);
}
