// The Plus window's updates pane: the reminder to fetch the updates index,
// the months newer online, "Download All", the new "flag.upd" handed to
// every window that shows extras, and the list of updated articles.

#include "online/cvtpmwn.h"

#include "content/CachePath.h"
#include "online/FlagFileChange.h"
#include "online/PlusMessages.h"
#include "online/ccloud.h"
#include "onlinerules/CachedUpdates.h"
#include "onlinerules/DownloadTransfer.h"
#include "onlinerules/MiniArticleFile.h"
#include "onlinerules/PlusArticleList.h"
#include "onlinerules/PlusMonths.h"
#include "onlinerules/PlusUpdatesPane.h"
#include "onlinerules/UpdateStamp.h"
#include "onlinerules/cupdfile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/PathText.h"
#include "platform/core/Profile.h"
#include "platform/core/RemoveFileQuietly.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinStyles.h"
#include "shell/FrameMessages.h"
#include "toolkit/TreeViewDefs.h"

#include <new>

namespace {

constexpr const char* kSection = "Online";
constexpr const char* kLastKey = "Last";

} // namespace

// Weighs what the cache holds, the stamp of the last index download and the present time. An empty
// result from UpdatePromptLines means that no reminder is due, and the pane shows the state of the
// cached months instead.
void CVTPlusMainWin::PromptForUpdate()
{
    const CachedUpdates cached = ReadCachedUpdates(CacheFolder());
    // The stamp is optional, so that a time that was never noted stays distinct from a real one.
    // OnOnlineUpdateDownloadDone writes it under the same key.
    const std::optional<std::time_t> last =
        ParseUpdateStamp(AfxGetAppProfile().GetProfileString(kSection, kLastKey, ""));
    const std::vector<CString> prompt = UpdatePromptLines(cached.current, last, std::time(nullptr));
    if (prompt.empty())
        ShowCachedMonths(cached);
    else
        m_updatesPane.ShowPrompt(prompt);
    // Both branches change m_updatesPane; this call carries the new state to the controls.
    ShowUpdatesPane();
}

void CVTPlusMainWin::ShowCachedMonths(const CachedUpdates& cached)
{
    if (cached.newerOnline.empty()) {
        m_updatesPane.ShowCurrent(UpToDateLines(cached.onHand.chronologies, cached.onHand.updates));
        return;
    }
    FillMonthList(cached.newerOnline);
    m_updatesPane.ShowMonths(true);
}

// Refills m_months and the list box together, because DownloadMonths turns item numbers back into
// files through m_months. If one were filled without the other, an item number could name a
// different month.
void CVTPlusMainWin::FillMonthList(const std::vector<DownloadMonth>& months)
{
    m_months.Set(months);
    m_monthList.ResetContent();
    // Captions and months are matched by position, so Captions has to give one caption for each
    // month in the same order.
    const std::vector<CString> captions = m_months.Captions();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const int item = m_monthList.AddString(captions[i]);
        m_monthList.SetItemData(item, months[i].PackedSlots());
    }
}

// Brings the window into line with m_updatesPane: first the text, then the visibility of the
// controls. It has to follow a change to the pane, or the window goes on showing the old state.
void CVTPlusMainWin::ShowUpdatesPane()
{
    CVTPlusEditStream text;
    text.Begin();
    for (const CString& line : m_updatesPane.GetText())
        text.AddLine(line.GetString());
    text.End();
    text.StreamInto(m_updatesText);
    const PlusUpdatesPane::Shown& shown = m_updatesPane.GetShown();
    const std::pair<CWnd*, bool> controls[] = {
        {&m_updatesText, shown.text},          {&m_updateButton, shown.updateButton},
        {&m_monthList, shown.monthList},       {&m_downloadButton, shown.downloadButton},
        {&m_downloadAllButton, shown.downloadAllButton},
    };
    for (const auto& [control, show] : controls)
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
    // The text and the month list share one place.
    InvalidateAround(m_updatesText);
}

// The result of the download is awaited here, so the pane is switched and redrawn first. Success
// is passed on as a posted message, which lets this handler return before the new index is worked
// on.
void CVTPlusMainWin::OnUpdate()
{
    m_updatesPane.StartUpdate();
    ShowUpdatesPane();
    CCloud* cloud = CCloud::Instance();
    if (cloud && cloud->DownloadUpdates())
        PostMessage(PlusOnlineUpdateDoneMessage());
    else
        // The index did not come: the offer stays.
        PromptForUpdate();
}

LRESULT CVTPlusMainWin::OnOnlineUpdateDownloadDone(WPARAM, LPARAM)
{
    // Noted before the index is opened, so the time stands for the download itself and is kept
    // even when the index is then refused or cannot be read.
    AfxGetAppProfile().WriteProfileString(kSection, kLastKey, FormatUpdateStamp(std::time(nullptr)).GetString());
    try {
        const CString cache = CacheFolder();
        const COnlineUpdateFile index(COnlineUpdateFile::GetPath(cache));
        const MonthListing listing = MonthsNewerOnline(index, cache);
        if (!listing.message.IsEmpty()) {
            AfxMessageBox(listing.message);
            // The index is refused: it leaves the cache with its message.
            RemoveFileQuietly(COnlineUpdateFile::GetPath(cache).GetString());
            return 0;
        }
        FillMonthList(listing.months);
        m_updatesPane.ShowMonths(!listing.months.empty());
        ShowUpdatesPane();
        COnlineUpdateEntry flags;
        if (index.GetFlagFileEntry(flags) && flags.NeedsDownload(cache)) {
            if (CCloud* cloud = CCloud::Instance())
                cloud->DownloadFile(flags.GetName(), "Flag", "Downloading Flag file.  Please wait...");
            PostMessage(PlusFlagFileDoneMessage());
        }
        // Nothing newer online: the pane says so (or, when the extras index
        // did not arrive, offers Update again).
        if (listing.months.empty())
            PromptForUpdate();
    } catch (COnlineUpdateFileException* e) {
        // The handler owns the exception caught by pointer and must delete it, after the text has
        // been read from it.
        AfxMessageBox(e->GetErrorText());
        e->Delete();
    } catch (CFileException* e) {
        // An index that cannot be opened leaves the pane as it is.
        e->Delete();
    }
    return 0;
}

LRESULT CVTPlusMainWin::OnFlagFileDownloadDone(WPARAM, LPARAM)
{
    if (CWnd* frame = FrameOf(*this))
        AnnounceFlagFileChange(*frame);
    return 0;
}

// The tree and m_listedArticles are emptied together before the reload. LoadMiniArticleFile
// inserts just what m_listedArticles.Add returns, so an old record could hold back articles that
// the emptied tree needs again.
LRESULT CVTPlusMainWin::OnDownloadsDeleted(WPARAM, LPARAM)
{
    ShowMonth();
    m_updatedArticles.DeleteAllItems();
    m_listedArticles.Clear();
    LoadMiniArticleList();
    if (CCloud* cloud = CCloud::Instance(); cloud && cloud->IsActive())
        PromptForUpdate();
    return 0;
}

void CVTPlusMainWin::OnMonthListSelChange()
{
    // Takes back the selection over the whole list; with three months the range is 0 to 2. The
    // count is tested first because an empty list would give -1 as the end.
    if (m_monthList.GetCount() > 0)
        m_monthList.SelItemRange(FALSE, 0, m_monthList.GetCount() - 1);
}

void CVTPlusMainWin::OnDownloadAll()
{
    DownloadMonths(m_months.AllItems(), PlusUpdatesPane::kDownloadAll);
}

void CVTPlusMainWin::OnDownload()
{
    std::array<int, 12> selected{};
    const int count = m_monthList.GetSelItems(static_cast<int>(selected.size()), selected.data());
    // A list box can answer GetSelItems with -1 for an error; max turns that into an empty vector,
    // while a count of 3 takes the first three entries.
    DownloadMonths(std::vector<int>(selected.begin(), selected.begin() + std::max(count, 0)),
                   PlusUpdatesPane::kDownloadSelected);
}

// Fetches the files of the given months one after another, reads each as it arrives and ends with
// a report. The items are positions in m_months, so that list must stay as it is until the loop is
// over.
void CVTPlusMainWin::DownloadMonths(const std::vector<int>& items, PlusUpdatesPane::DownloadButton pressed)
{
    m_updatesPane.StartDownload(pressed);
    ShowUpdatesPane();
    CCloud* cloud = CCloud::Instance();
    DownloadTransfer transfer([](const CString& name, const CString& error) {
        return AfxMessageBox(TransferRetryPrompt(name, error), MB_OKCANCEL) == IDOK;
    });
    // Every file needs the updates index of this run: without it the
    // transfer fetches nothing.
    if (!cloud ||
        (!cloud->IsIdentified() && !transfer.Fetch("Updates", [cloud] { return cloud->TryDownloadUpdates(); })))
        transfer.End();
    PlusDownloadReport report;
    report.monthsAsked = static_cast<int>(items.size());
    try {
        const CString cache = CacheFolder();
        const COnlineUpdateFile index(COnlineUpdateFile::GetPath(cache));
        for (const MonthFile& file : m_months.FilesOf(items)) {
            COnlineUpdateEntry entry;
            // A file that the index does not list is passed over and does not enter the report's
            // count.
            if (!FindMonthFileEntry(index, file, entry))
                continue;
            // Fetched into the cache under the entry's own name, then read.
            const CString path = CacheFilePath(cache, entry.GetName(), file.Kind());
            // An empty path skips the fetch. The lambda uses cloud without a test, which holds
            // because a null cloud has already ended the transfer above.
            const bool fetched = !path.IsEmpty() && transfer.Fetch(file.Name(), [&] {
                return cloud->TryDownloadFile(entry.GetName(), file.Name(), file.ProgressText());
            });
            // A file counts as good when it was both fetched and read; the && keeps a file that
            // did not arrive from being read.
            report.Count(file,
                         fetched && (file.chronology ? ProcessChronologyFile(path, file.Name() + " graphic", transfer)
                                                     : LoadMiniArticleFile(path)));
        }
    } catch (COnlineUpdateFileException* e) {
        // A damaged or missing index fetches nothing more; the report says
        // what came before.
        e->Delete();
    } catch (CFileException* e) {
        e->Delete();
    }
    report.cancelled = transfer.Cancelled();
    // ListMonthsLeft reads the cache again, so the list and its answer take in the files that have
    // just arrived.
    m_updatesPane.ShowReport(report, ListMonthsLeft());
    ShowUpdatesPane();
}

bool CVTPlusMainWin::ListMonthsLeft()
{
    const CachedUpdates cached = ReadCachedUpdates(CacheFolder());
    FillMonthList(cached.newerOnline);
    return !cached.newerOnline.empty();
}

void CVTPlusMainWin::LoadMiniArticleList()
{
    for (const CString& path : MiniArticleFilesIn(CacheFolder()))
        LoadMiniArticleFile(path);
}

// Returns TRUE once the file was read, even when Add leaves nothing to insert, and FALSE for want
// of memory or a refused file.
BOOL CVTPlusMainWin::LoadMiniArticleFile(const CString& path)
{
    PlusArticleListing listing;
    try {
        listing = ReadUpdatedArticleFile(path.GetString());
    } catch (const std::bad_alloc&) {
        // Want of memory says nothing against the file, so it stays in the cache; removal is
        // decided further down, for refused files.
        CString text;
        text.Format("Insufficient memory to load Mini-Article file '%s'\n", PathForDisplay(path.view()).GetString());
        AfxMessageBox(text);
        return FALSE;
    }
    if (listing.status != PlusArticleListing::Read) {
        if (!listing.message.IsEmpty())
            AfxMessageBox(listing.message);
        if (RemovesRefusedFile(listing))
            RemoveFileQuietly(path.GetString());
        return FALSE;
    }
    for (const PlusArticle& article : m_listedArticles.Add(listing.articles)) {
        TV_INSERTSTRUCT insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_SORT;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        // The cast is needed because the structure also serves queries that write into the buffer;
        // an insertion just reads the text.
        insert.item.pszText = const_cast<LPSTR>(article.title.GetString());
        insert.item.lParam = static_cast<LPARAM>(article.rin);
        m_updatedArticles.InsertItem(&insert);
    }
    return TRUE;
}
