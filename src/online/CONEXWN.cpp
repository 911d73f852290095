#include "online/CONEXWN.h"

#include "article/PrintedList.h"
#include "content/CachePath.h"
#include "content/cartdoc.h"
#include "content/ContentServices.h"
#include "content/conlinrf.h"
#include "content/creflst.h"
#include "content/crin.h"
#include "online/MiniArticleFile.h"
#include "online/ccloud.h"
#include "platform/core/CFile.h"
#include "platform/core/CFileFind.h"
#include "platform/core/CStringArray.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessagePayload.h"
#include "toolkit/TreeViewDefs.h"

#include <array>
#include <new>

namespace {

constexpr UINT kShowItem = 0x401;
constexpr WPARAM kArticleWindow = 8001;
constexpr int kArticleType = 0x100;
constexpr int kMiniArticleType = 0x80000;
constexpr UINT kScrollToElement = 20010;
constexpr WPARAM kMiniArticleElement = 2;

struct Group {
    const char* category;
    const char* heading;
};
constexpr std::array<Group, 3> kGroups = {{{"OC", "Aeonfold"}, {"OL", "Online Library"}, {"WS", "Web Sites"}}};

bool InCache(const CString& cache, const CString& file)
{
    const CString path = CacheFilePath(cache, file, CacheFileKind::AnyDownload);
    CFileStatus status;
    return !path.IsEmpty() && CFile::GetStatus(path, status);
}

} // namespace

COnlineExtrasWin::COnlineExtrasWin() = default;

COnlineExtrasWin::~COnlineExtrasWin()
{
    DestroyWindow();
}

const CMessageMap* COnlineExtrasWin::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(COnlineExtrasWinBase::GetMessageMap(), {
        M::Registered("VTUpdateFlagFile", &COnlineExtrasWin::OnUpdateFlagFile),
    });
    return &map;
}

int COnlineExtrasWin::SetArticle(DWORD rin, CReferenceList* list)
{
    m_article = rin;
    return FillList(list);
}

LRESULT COnlineExtrasWin::OnUpdateFlagFile(WPARAM, LPARAM)
{
    FillList(nullptr);
    return 0;
}

int COnlineExtrasWin::FillList(CReferenceList* list)
{
    m_lineCount = 0;
    if (list)
        list->DeleteAll();
    if (GetList().GetSafeHwnd())
        GetList().DeleteAllItems();
    m_items.clear();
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
    const CString path = CacheFilePath(cache, "flag.upd", CacheFileKind::ExtrasIndex);
    if (path.IsEmpty() || !m_index.Read(path))
        return 0;
    const std::vector<CString> ids = m_index.IdsOf(CRin(m_article).FormatName());
    if (ids.empty())
        return 0;
    std::array<HTREEITEM, kGroups.size()> headings{};
    for (size_t g = 0; g < kGroups.size(); ++g)
        headings[g] = InsertListItem(TVI_ROOT, kGroups[g].heading, 0);
    int listed = 0;
    for (const ExtrasRecord& record : m_index.Records()) {
        bool wanted = false;
        for (const CString& id : ids)
            wanted |= record.id.CompareNoCase(id) == 0;
        size_t group = kGroups.size();
        for (size_t g = 0; g < kGroups.size(); ++g) {
            if (record.category.CompareNoCase(kGroups[g].category) == 0)
                group = g;
        }
        if (!wanted || group == kGroups.size())
            continue;
        const bool site = group == 2;
        const int image = site || !InCache(cache, record.file) ? kMissingImage : 0;
        m_items.push_back({false, record.offset, 0});
        InsertListItem(headings[group], record.title, static_cast<DWORD>(m_items.size()), image);
        ++listed;
    }
    int headingsKept = 0;
    for (HTREEITEM heading : headings) {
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
    CFileFind finder;
    BOOL more = !cache.IsEmpty() && finder.FindFile(cache + "*.wum");
    if (!more)
        return 0;
    const HTREEITEM heading = InsertListItem(TVI_ROOT, "Updated Articles", 0);
    int listed = 0;
    bool ended = false;
    while (more && !ended) {
        more = finder.FindNextFile();
        const CString path = CacheFilePath(cache, finder.GetFileName(), CacheFileKind::AnyDownload);
        if (path.IsEmpty() || finder.IsDirectory())
            continue;
        std::vector<MiniArticleItem> items;
        CString message;
        ended = ReadMiniArticles(path, m_article, items, message) == MiniArticleOutcome::EndListing;
        for (const MiniArticleItem& item : items) {
            m_items.push_back({true, 0, listed});
            InsertListItem(heading, item.title, static_cast<DWORD>(m_items.size()));
            if (list) {
                auto reference = std::make_unique<CReference>(item.key, item.title);
                reference->SetType(kMiniArticleType);
                reference->SetUrl(item.text);
                list->Add(std::move(reference));
            }
            ++listed;
        }
        if (ended && !message.IsEmpty())
            AfxMessageBox(message);
    }
    if (listed == 0) {
        GetList().DeleteItem(heading);
        return 0;
    }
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
    const DWORD data = item ? GetList().GetItemData(item) : 0;
    if (data == 0 || data > m_items.size())
        return;
    const ListedItem& listed = m_items[data - 1];
    if (listed.updatedArticle) {
        if (CWnd* articleWindow = GetParent())
            articleWindow->PostMessage(kScrollToElement, kMiniArticleElement, static_cast<LPARAM>(listed.position));
        return;
    }
    const ExtrasRecord* record = m_index.RecordAt(listed.offset);
    if (!record)
        return;
    try {
        OpenRecord(*record);
    } catch (const std::bad_alloc&) {
        AfxMessageBox("Insufficient memory to complete operation.");
    } catch (CException* e) {
        e->Delete();
        AfxMessageBox("An unexpected error occured. Unable to complete operation.");
    }
}

void COnlineExtrasWin::OpenRecord(const ExtrasRecord& record)
{
    if (record.category.CompareNoCase("WS") == 0) {
        if (CCloud* cloud = CCloud::Instance())
            cloud->LaunchBrowser(record.file);
        return;
    }
    CRin rin;
    rin.ParseName(record.id, 1);
    if (!rin.IsTextKind()) {
        AfxMessageBox("The selected item has an unexpected type.  Your selection cannot be displayed.");
        AfxThrowUserException();
    }
    auto reference = std::make_unique<COnlineReference>(rin, m_index.GetRcvPrefix() + record.file);
    reference->SetType(kArticleType);
    reference->SetCategory(OnlineExtrasIndex::SubjectMask(record.subject));
    reference->SetTitle(record.title);
    CWnd* frame = AfxGetMainWnd();
    if (!frame)
        frame = GetTopLevelParent();
    PostOwnedMessage<CReference>(frame, kShowItem, kArticleWindow, std::move(reference));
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
    if (const std::unique_ptr<CStringArray> sections = document.GetSectionTitles(); sections && sections->GetSize() > 0)
        printed.title = sections->GetAt(0);
    CVTListWnd& tree = GetList();
    for (HTREEITEM heading = tree.GetRootItem(); heading; heading = tree.GetNextSiblingItem(heading)) {
        printed.entries.push_back(tree.GetItemText(heading));
        printed.levels.push_back(0);
        printed.icons.bitmaps.push_back(0);
        for (HTREEITEM item = tree.GetChildItem(heading); item; item = tree.GetNextSiblingItem(item)) {
            printed.entries.push_back(tree.GetItemText(item));
            printed.levels.push_back(1);
            printed.icons.bitmaps.push_back(tree.GetItemImage(item) != 0 ? kItemPicture : 0);
        }
    }
    PrintList(this, printed);
}
