// The Plus window's updates pane: the reminder to fetch the updates index,
// the months newer online, "Download All", the new "flag.upd" handed to
// every window that shows extras, and the list of updated articles.

#include "online/cvtpmwn.h"

#include "content/CachePath.h"
#include "online/FlagFileChange.h"
#include "online/PlusMessages.h"
#include "online/ccloud.h"
#include "online/cupdfile.h"
#include "onlinerules/MiniArticleFile.h"
#include "onlinerules/MonthNames.h"
#include "onlinerules/PlusArticleList.h"
#include "onlinerules/PlusMonths.h"
#include "onlinerules/UpdateStamp.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Profile.h"
#include "platform/core/RemoveFileQuietly.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinStyles.h"
#include "toolkit/TreeViewDefs.h"

#include <new>

namespace {

constexpr const char* kSection = "Online";
constexpr const char* kLastKey = "Last";

// The months the index offers, with the files that must be fetched.
MonthListing MonthsNewerOnline(const COnlineUpdateFile& index, const CString& cache)
{
    MonthSlots chronologies;
    MonthSlots updates;
    for (int m = 0; m < 12; ++m) {
        COnlineUpdateEntry entry;
        if (index.GetChronologyEntry(m, entry) && entry.NeedsDownload(cache))
            chronologies[static_cast<size_t>(m)] = entry.GetName();
        if (index.GetUpdateEntry(m, entry) && entry.NeedsDownload(cache))
            updates[static_cast<size_t>(m)] = entry.GetName();
    }
    return ListMonthsToDownload(chronologies, updates);
}

// What Download All brought: the months whose chronology and whose updated
// articles arrived (first to last, in the list's date order), and the files
// that did not arrive, by their display names.
struct DownloadReport {
    std::vector<CString> chronologies;
    std::vector<CString> updates;
    std::vector<CString> missed;

    std::vector<CString> Lines() const
    {
        const auto span = [](const std::vector<CString>& months) {
            return months.size() == 1 ? months.front() : months.front() + " to " + months.back();
        };
        std::vector<CString> lines;
        if (chronologies.empty() && updates.empty()) {
            lines.push_back("Nothing arrived from Veltrane Online.");
        } else {
            lines.push_back("Downloaded from Veltrane Online:");
            if (!chronologies.empty())
                lines.push_back("Chronology: " + span(chronologies) + ".");
            if (!updates.empty())
                lines.push_back("Updated articles: " + span(updates) + ".");
        }
        if (!missed.empty()) {
            CString line = "Did not arrive: ";
            for (size_t i = 0; i < missed.size(); ++i)
                line += (i == 0 ? "" : ", ") + missed[i];
            lines.push_back(line + ".");
        }
        return lines;
    }
};

} // namespace

LRESULT CVTPlusMainWin::OnPromptForUpdate(WPARAM, LPARAM)
{
    std::vector<CString> lines;
    CFileStatus status;
    const std::optional<std::time_t> last =
        ParseUpdateStamp(AfxGetAppProfile().GetProfileString(kSection, kLastKey, ""));
    if (!COnlineUpdateFile::GetFileStatus(CacheFolder(), status) || !last) {
        lines = {"Update information is not current.", "Do you wish to download?"};
    } else if (const long days = CalendarDaysBetween(*last, std::time(nullptr)); days > 0) {
        CString text;
        text.Format(days == 1 ? "You have not updated in %ld day." : "You have not updated in %ld days.", days);
        lines = {text, "Do you wish to download?"};
    }
    ShowUpdatePrompt(lines);
    return 0;
}

void CVTPlusMainWin::ShowUpdatePrompt(const std::vector<CString>& lines)
{
    if (lines.empty()) {
        m_updatesState = kNothingShown;
        ClearUpdatesText();
        m_updatesText.ShowWindow(SW_HIDE);
        m_updateButton.ShowWindow(SW_HIDE);
        return;
    }
    m_updatesState = kPromptShown;
    ShowUpdatesLines(lines);
    m_monthList.ShowWindow(SW_HIDE);
    m_downloadAllButton.ShowWindow(SW_HIDE);
    m_updateButton.ShowWindow(SW_SHOW);
    InvalidateAround(m_updatesText);
}

void CVTPlusMainWin::ShowDownloadSummary(const std::vector<CString>& lines)
{
    ShowUpdatesLines(lines);
    InvalidateAround(m_updatesText);
}

void CVTPlusMainWin::ShowUpdatesLines(const std::vector<CString>& lines)
{
    CVTPlusEditStream text;
    text.Begin();
    for (const CString& line : lines)
        text.AddLine(line.GetString());
    text.End();
    text.StreamInto(m_updatesText);
    m_updatesText.ShowWindow(SW_SHOW);
}

void CVTPlusMainWin::OnUpdate()
{
    m_updatesState = kNothingShown;
    m_updateButton.ShowWindow(SW_HIDE);
    m_updatesText.ShowWindow(SW_HIDE);
    ClearUpdatesText();
    InvalidateAround(m_updatesText);
    CCloud* cloud = CCloud::Instance();
    if (cloud && cloud->DownloadUpdates())
        PostMessage(PlusOnlineUpdateDoneMessage());
}

LRESULT CVTPlusMainWin::OnOnlineUpdateDownloadDone(WPARAM, LPARAM)
{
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
        m_monthList.ResetContent();
        if (!listing.months.empty()) {
            for (const DownloadMonth& month : listing.months) {
                const int item = m_monthList.AddString(MonthCaption(month.year, month.month));
                m_monthList.SetItemData(item, month.PackedSlots());
            }
            m_updatesState = kMonthsShown;
            m_updatesText.ShowWindow(SW_HIDE);
            m_updateButton.ShowWindow(SW_HIDE);
            m_downloadAllButton.ShowWindow(SW_SHOW);
            m_monthList.ShowWindow(SW_SHOW);
            InvalidateAround(m_monthList);
        }
        COnlineUpdateEntry flags;
        if (index.GetFlagFileEntry(flags) && flags.NeedsDownload(cache)) {
            if (CCloud* cloud = CCloud::Instance())
                cloud->DownloadFile(flags.GetName(), "Flag", "Downloading Flag file.  Please wait...");
            PostMessage(PlusFlagFileDoneMessage());
        }
    } catch (COnlineUpdateFileException* e) {
        AfxMessageBox(e->GetErrorText());
        e->Delete();
    } catch (CException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    return 0;
}

LRESULT CVTPlusMainWin::OnFlagFileDownloadDone(WPARAM, LPARAM)
{
    if (CWnd* frame = GetParent())
        AnnounceFlagFileChange(*frame);
    return 0;
}

LRESULT CVTPlusMainWin::OnDownloadsDeleted(WPARAM, LPARAM)
{
    ShowMonth();
    m_updatedArticles.DeleteAllItems();
    OnLoadMiniArticleListbox(0, 0);
    if (CCloud* cloud = CCloud::Instance(); cloud && cloud->IsActive())
        OnPromptForUpdate(0, 0);
    return 0;
}

void CVTPlusMainWin::OnMonthListSelChange()
{
    if (m_monthList.GetCount() > 0)
        m_monthList.SelItemRange(FALSE, 0, m_monthList.GetCount() - 1);
}

void CVTPlusMainWin::OnDownloadAll()
{
    std::vector<int> items;
    for (int i = 0; i < m_monthList.GetCount(); ++i)
        items.push_back(i);
    DownloadMonths(items, kDownloadAllButton);
}

void CVTPlusMainWin::OnDownload()
{
    std::array<int, 12> selected{};
    const int count = m_monthList.GetSelItems(static_cast<int>(selected.size()), selected.data());
    DownloadMonths(std::vector<int>(selected.begin(), selected.begin() + std::max(count, 0)), kDownloadButton);
}

void CVTPlusMainWin::DownloadMonths(const std::vector<int>& items, UINT buttonToHide)
{
    m_updatesState = kNothingShown;
    m_monthList.ShowWindow(SW_HIDE);
    InvalidateAround(m_monthList);
    GetButton(buttonToHide).ShowWindow(SW_HIDE);
    CCloud* cloud = CCloud::Instance();
    if (!cloud)
        return;
    DownloadReport report;
    try {
        const CString cache = CacheFolder();
        const COnlineUpdateFile index(COnlineUpdateFile::GetPath(cache));
        // Fetches the file of an index entry under the name "<month> <what>";
        // its path in the cache once fetched, empty otherwise.
        const auto download = [&](const COnlineUpdateEntry& entry, CacheFileKind kind, const CString& name) {
            const CString path = CacheFilePath(cache, entry.GetName(), kind);
            CString progress;
            progress.Format("Downloading %s file.  Please wait...", name.GetString());
            return !path.IsEmpty() && cloud->DownloadFile(entry.GetName(), name, progress) ? path : CString();
        };
        for (const int item : items) {
            CString month;
            m_monthList.GetText(item, month);
            const DWORD slots = static_cast<DWORD>(m_monthList.GetItemData(item));
            COnlineUpdateEntry entry;
            if (const int c = DownloadMonth::ChronologySlotOf(slots); c >= 0 && index.GetChronologyEntry(c, entry)) {
                const CString name = month + " Chronology";
                const CString path = download(entry, CacheFileKind::Chronology, name);
                if (!path.IsEmpty() && ProcessChronologyFile(path, name + " graphic"))
                    report.chronologies.push_back(month);
                else
                    report.missed.push_back(name);
            }
            if (const int u = DownloadMonth::UpdateSlotOf(slots); u >= 0 && index.GetUpdateEntry(u, entry)) {
                const CString name = month + " Update";
                const CString path = download(entry, CacheFileKind::MiniArticles, name);
                if (!path.IsEmpty() && LoadMiniArticleFile(path))
                    report.updates.push_back(month);
                else
                    report.missed.push_back(name);
            }
        }
    } catch (CException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    if (!items.empty())
        ShowDownloadSummary(report.Lines());
}

LRESULT CVTPlusMainWin::OnLoadMiniArticleListbox(WPARAM, LPARAM)
{
    for (const CString& path : MiniArticleFilesIn(CacheFolder()))
        LoadMiniArticleFile(path);
    return 0;
}

BOOL CVTPlusMainWin::LoadMiniArticleFile(const CString& path)
{
    PlusArticleListing listing;
    try {
        listing = ReadPlusArticleList(path.GetString());
    } catch (const std::bad_alloc&) {
        CString text;
        text.Format("Insufficient memory to load Mini-Article file '%s'\n", path.GetString());
        AfxMessageBox(text);
        return FALSE;
    }
    if (listing.status == PlusArticleListing::Read) {
        // The list at the head is whole; the rest of the file must be too,
        // so that a file cut short is refused.
        const MiniArticleListing whole = ReadMiniArticleFile(path.GetString(), 0);
        if (whole.status == MiniArticleListing::Malformed) {
            listing.status = PlusArticleListing::Malformed;
            listing.message = whole.message;
        }
    }
    if (listing.status != PlusArticleListing::Read) {
        if (!listing.message.IsEmpty())
            AfxMessageBox(listing.message);
        // A damaged file leaves the cache, so that no later run reads it.
        if (listing.status == PlusArticleListing::Malformed)
            RemoveFileQuietly(path.GetString());
        return FALSE;
    }
    for (const PlusArticle& article : listing.articles) {
        bool listed = false;
        for (HTREEITEM item = m_updatedArticles.GetRootItem(); item && !listed;
             item = m_updatedArticles.GetNextSiblingItem(item))
            listed = m_updatedArticles.GetItemData(item) == article.rin;
        if (listed)
            continue;
        TV_INSERTSTRUCT insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_SORT;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<LPSTR>(article.title.GetString());
        insert.item.lParam = static_cast<LPARAM>(article.rin);
        m_updatedArticles.InsertItem(&insert);
    }
    return TRUE;
}
