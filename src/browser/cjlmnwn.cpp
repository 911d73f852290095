// The browser window's choices, filters, thumbnails, opening of items and
// Go Back entries.

#include "browser/cjlmnwn.h"

#include "browser/rules/ZozuZavadavRandomDraw.h"
#include "browser/rules/cjlhist.h"
#include "content/creffact.h"
#include "content/creflst.h"
#include "media/cthbfact.h"
#include "navigation/NavigationService.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinStyles.h"
#include "shell/FrameServices.h"
#include "shell/Cthmbn.h"
#include "shell/rules/ServiceBases.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "toolkit/OwnedMessages.h"

#include <ctime>

IMPLEMENT_DYNAMIC(CZozuZavadavMainWin, CVTMainWin)

namespace {

constexpr const char* kNoItemsMessage = "There are no items in the current Find list\nPlease revise your search to "
                                        "include some items\nRandom Thumbnails will not be displayed";
constexpr const char* kNoRandomListMessage =
    "Unable to create Random List for the selected filter\nPlease Try Another Combination";
constexpr const char* kNoThumbnailMessage = "Unable to create Thumbnail for the selected item";

} // namespace

// The generator is seeded from the clock, so two windows created with the same clock value draw
// the same sequence of numbers.
CZozuZavadavMainWin::CZozuZavadavMainWin()
    : m_random(static_cast<std::mt19937::result_type>(std::time(nullptr))), m_randomButton(FALSE), m_clearButton(FALSE),
      m_categoryButton(FALSE), m_contentButton(FALSE), m_findButton(FALSE)
{
}

CZozuZavadavMainWin::~CZozuZavadavMainWin()
{
    // The thumbnails go first, while their parent window still exists; DestroyWindow would
    // otherwise take down their child windows under the objects the grid still owns.
    m_grid.Clear();
    // Called here rather than left to a base destructor: virtual calls made during it still reach
    // this class's handlers, and its members are still alive.
    DestroyWindow();
}

BOOL CZozuZavadavMainWin::CreateMainWin(const RECT& rect, CWnd* parent)
{
    // The id given here is the one OnRestoreHistory reads back with GetDlgCtrlID to bring this
    // window to the front.
    return Create(nullptr, "ZozuZavadavMainWIndow", rect, parent, IDW_ZOZUZAVADAV);
}

// The map is built on the first call and shared by all instances, with the base window's map
// passed in. A choice's button and its caption lead to the same handler, so either one toggles the
// list.
const CMessageMap* CZozuZavadavMainWin::GetMessageMap() const
{
    using M = CMessageMap;
    // clang-format off
    static const CMessageMap map(CVTMainWin::GetMessageMap(), {
        M::Command(kRandomId, &CZozuZavadavMainWin::OnNewRandomThumbnails),
        M::Command(kContentButtonId, &CZozuZavadavMainWin::OnContentList),
        M::Command(kContentCaptionId, &CZozuZavadavMainWin::OnContentList),
        M::Command(kCategoryButtonId, &CZozuZavadavMainWin::OnCategoryList),
        M::Command(kCategoryCaptionId, &CZozuZavadavMainWin::OnCategoryList),
        M::Command(kClearId, &CZozuZavadavMainWin::OnClear),
        M::Command(kFindButtonId, &CZozuZavadavMainWin::OnFindList),
        M::Command(kCloseFindId, &CZozuZavadavMainWin::OnHideFindList),
        M::Notify(TVN_SELCHANGED, kContentListId, &CZozuZavadavMainWin::OnContentSelected),
        M::Message(ZZM_CATEGORYCHANGED, &CZozuZavadavMainWin::OnCategorySelected),
        M::Message(ZZM_OPENFINDITEM, &CZozuZavadavMainWin::OnOpenFindItem),
        M::Message(VTM_THUMBCLICK, &CZozuZavadavMainWin::OnOpenThumbnail),
        M::Message(VTM_SHOWHISTORY, &CZozuZavadavMainWin::OnRestoreHistory),
        M::Registered(kUpdateFlagFileMessage, &CZozuZavadavMainWin::RebuildDataBase),
    });
    // clang-format on
    return &map;
}

void CZozuZavadavMainWin::ShowMessage(const CString& text, UINT type) { AfxMessageBox(text, MB_OK | type); }

// --- Activation ---------------------------------------------------------------------

void CZozuZavadavMainWin::Activate(BOOL becomingCurrent)
{
    CVTMainWin::Activate(becomingCurrent);
    // m_state decides whether the merged data file is opened or closed on this switch; the window
    // only carries that out, and only once the find list has a source.
    const ZozuZavadavBrowserState::DataFile file = m_state.Activate(becomingCurrent);
    if (CJlVirtualData* source = m_find.Source()) {
        if (file == ZozuZavadavBrowserState::DataFile::Reopen)
            source->ReopenDataFile();
        else if (file == ZozuZavadavBrowserState::DataFile::Close)
            source->CloseDataFile();
    }
    if (becomingCurrent) {
        PostOwnedMessage<VTM_SETCAPTION>(FrameOf(*this), 0, std::make_unique<CString>("ZOZU ZAVADAV"));
        return;
    }
    // Posted without a string, unlike the caption above, whose CString travels with the message.
    if (CWnd* frame = FrameOf(*this))
        frame->PostMessage(VTM_SETCAPTION, 0, 0);
    m_find.Hide();
    HideLists();
}

LRESULT CZozuZavadavMainWin::ShowMainWindow(WPARAM, LPARAM)
{
    // The draw comes before the history entry, because PushHistoryEntry records whatever the grid
    // holds at that moment.
    if (m_state.TakeRandomDue())
        ShowRandomThumbnails();
    PushHistoryEntry();
    if (CFrameServices* frame = FrameServicesOf(*this))
        frame->ActivateMainWindow(IDW_ZOZUZAVADAV, FALSE);
    return TRUE;
}

// --- The data base -------------------------------------------------------------------

LRESULT CZozuZavadavMainWin::RebuildDataBase(WPARAM, LPARAM)
{
    // Nothing to build from while the category list's disc is gone (said
    // once, for all readers).
    if (m_dataBase && m_dataBase->IsCategoryDiscMissing())
        return 1;
    // The find list reads jlmerge.dat while the browser is current; its
    // files are not replaced under it.
    if (!m_state.MayRebuild()) {
        ShowMessage(CZozuZavadavDataBase::kOutputInUseMessage, MB_ICONERROR);
        return 1;
    }
    CWaitCursor wait;
    // After a failed rebuild the filter and m_discMissing stay as they were. The result is 1 on
    // each path, so the caller cannot tell a refusal or failure from success.
    if (!RebuildFiles())
        return 1;
    m_discMissing = false;
    // Without an item source there is no list to refresh yet, so the reload is only noted as
    // pending in m_state.
    if (m_find.Source())
        ReloadAfterRebuild();
    else
        m_state.SetIndexRebuildPending(true);
    return 1;
}

BOOL CZozuZavadavMainWin::RebuildFiles()
{
    if (!m_dataBase || !m_dataBase->Rebuild())
        return FALSE;
    CVTApp* app = CVTApp::Get();
    // Only a CThumbnailFactory has the flag index to reload; with no application or another kind
    // of factory the step is skipped and the rebuild still counts as done.
    if (auto* factory = dynamic_cast<CThumbnailFactory*>(app ? app->GetThumbnailFactory() : nullptr))
        factory->ReloadFlagIndex();
    return TRUE;
}

void CZozuZavadavMainWin::ReadRebuiltFiles()
{
    // Needs m_dataBase to be set. The directory is read before Files().Index() is handed to the
    // source, so that the source is given the index as it stands after the rebuild.
    m_dataBase->ReadDirectory();
    if (CJlVirtualData* source = m_find.Source()) {
        source->ReloadMergedFile(m_dataBase->Files().Index());
        Filter().SetTotal(source->GetTotal());
        // Away from the current window the data file is closed again, which keeps the rule that
        // the browser reads it only while current.
        if (!m_state.IsCurrent())
            source->CloseDataFile();
    }
}

void CZozuZavadavMainWin::ReloadAfterRebuild()
{
    m_state.SetIndexRebuildPending(false);
    ReadRebuiltFiles();
    // The choices are the same as before, but the offsets belong to the old files. Marking the
    // filter as changed comes before ApplyFilter, because a Keep step there would leave the old
    // offsets in the list.
    Filter().MarkChanged();
    ApplyFilter();
}

void CZozuZavadavMainWin::LoadCurrentFilter()
{
    // With the disc missing, a list that fails to load is passed over without a message or a
    // rebuild.
    if (Filter().Load(*m_dataBase) || m_discMissing)
        return;
    // A damaged list: the files are built anew once and the list read again.
    ShowMessage(CZozuZavadavDataBase::kDamagedMessage, MB_ICONINFORMATION);
    CWaitCursor wait;
    if (RebuildFiles()) {
        ReadRebuiltFiles();
        // The result is not tested, so a list that still cannot be read does not start another
        // rebuild; one call rebuilds at most once.
        Filter().Load(*m_dataBase);
    }
}

// --- Choices and the filter ----------------------------------------------------------------

void CZozuZavadavMainWin::HideLists() { m_choices.Close(); }

void CZozuZavadavMainWin::ApplyFilter()
{
    // The find list is hidden even when the step is Keep, so each caller ends up with it closed.
    m_find.Hide();
    switch (m_state.ApplyFilter()) {
    case ZozuZavadavBrowserState::FilterStep::Keep: break;
    case ZozuZavadavBrowserState::FilterStep::MatchEverything:
        m_find.List().ClearFilter();
        Filter().MatchEverything();
        m_find.ShowFirstItem(Filter());
        break;
    case ZozuZavadavBrowserState::FilterStep::ReadList:
        LoadCurrentFilter();
        // Has to follow the load: pointer and count describe the offsets just read, and a pointer
        // taken earlier could refer to storage the load has replaced.
        m_find.List().SetFilter(Filter().Offsets().data(), Filter().OffsetCount());
        m_find.ShowFirstItem(Filter());
        break;
    }
}

void CZozuZavadavMainWin::OnContentSelected(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    m_choices.CloseContent();
    m_find.Hide();
    const ZozuZavadavBrowserState::Choice choice = m_state.ChooseContent(m_choices.SelectedContentLine());
    if (choice.caption)
        m_choices.SetContentCaption(*choice.caption);
    // Only a choice reported as changed adds a Go Back entry, while ApplyFilter runs either way.
    // The entry is made after ChooseContent, so it is built from the filter as that call left it.
    if (choice.changed)
        PushHistoryEntry();
    ApplyFilter();
}

LRESULT CZozuZavadavMainWin::OnCategorySelected(WPARAM, LPARAM)
{
    m_find.Hide();
    m_choices.CloseCategory();
    const ZozuZavadavBrowserState::Choice choice = m_state.ChooseCategory(m_choices.SelectedCategoryLine());
    if (choice.caption)
        m_choices.SetCategoryCaption(*choice.caption);
    // As with the content choice, the entry follows ChooseCategory and is skipped when nothing
    // changed.
    if (choice.changed)
        PushHistoryEntry();
    ApplyFilter();
    return 0;
}

void CZozuZavadavMainWin::OnContentList() { m_choices.ToggleContent(); }

void CZozuZavadavMainWin::OnCategoryList() { m_choices.ToggleCategory(); }

void CZozuZavadavMainWin::OnLButtonDown(UINT, CPoint) { HideLists(); }

void CZozuZavadavMainWin::OnClear()
{
    HideLists();
    m_find.Hide();
    // Also sets the round back to the first place. No history entry is pushed for a cleared panel.
    m_grid.Clear();
}

// --- Thumbnails ----------------------------------------------------------------------

CThumbnail* CZozuZavadavMainWin::MakeThumbnail(const CReference& reference)
{
    // Gives null when there is no application, no factory or no thumbnail for the item. The caller
    // owns the raw pointer; both callers wrap it in a unique_ptr at once.
    CVTApp* app = CVTApp::Get();
    CThumbnailFactoryBase* factory = app ? app->GetThumbnailFactory() : nullptr;
    return factory ? factory->CreateThumbnail(reference) : nullptr;
}

// The thumbnail must already be in the grid, because StackInPlaceOrder walks the grid's own list
// and would otherwise leave it out. Corner does not check its index, so `place` must be below
// PlaceCount().
void CZozuZavadavMainWin::PlaceThumbnail(CThumbnail& thumbnail, int place)
{
    const CPoint corner = m_grid.Corner(place);
    thumbnail.Create(this, corner.x, corner.y);
    thumbnail.ModifyStyle(0, WS_TABSTOP);
    m_grid.StackInPlaceOrder();
}

void CZozuZavadavMainWin::OnNewRandomThumbnails()
{
    CWaitCursor wait;
    HideLists();
    if (m_find.IsShown())
        m_find.Hide();
    m_grid.Clear();
    ShowRandomThumbnails();
    // Pushed even when the draw placed nothing, in which case the entry holds the choices and no
    // items.
    PushHistoryEntry();
}

void CZozuZavadavMainWin::ShowRandomThumbnails()
{
    if (!m_state.HasItemsToDraw()) {
        // Says nothing when the missing disc is the reason, as that has been reported already.
        if (!m_discMissing)
            ShowMessage(kNoItemsMessage, MB_ICONERROR);
        return;
    }
    CJlVirtualData* source = m_find.Source();
    CVTApp* app = CVTApp::Get();
    CReferenceFactory* references = app ? app->GetReferenceFactory() : nullptr;
    if (!source || !references || m_grid.PlaceCount() == 0)
        return;
    // Items are drawn from what the item source lists: the filtered records
    // while a filter is in force.
    ZozuZavadavRandomDraw draw(m_state.ItemsToDraw(source->GetCount()), m_grid.PlaceCount());
    // A pass that finds no item or makes no thumbnail goes round again without Accept, so its
    // place stays open for the next draw. GaveUp() is what ends the loop when too little can be
    // shown; thumbnails placed by then stay.
    while (draw.Wanted()) {
        if (draw.GaveUp()) {
            ShowMessage(kNoRandomListMessage, MB_ICONERROR);
            break;
        }
        const int index = draw.Draw(m_random);
        // Draws count from 0 and keys from 1: index 0 asks for key 1, index 41 for key 42.
        const std::optional<ZozuZavadavFindPanel::Item> item = ZozuZavadavFindPanel::ItemOfKey(*source, index + 1);
        if (!item)
            continue;
        const std::unique_ptr<CReference> reference = references->CreateReference(
            item->number, zozu::RandomThumbnailTitle(item->title));
        std::unique_ptr<CThumbnail> thumbnail(reference ? MakeThumbnail(*reference) : nullptr);
        if (!thumbnail)
            continue;
        // Read before Accept records the draw, so places fill in order without gaps: with three
        // thumbnails accepted, the next one goes to place 3.
        const int place = draw.Filled();
        PlaceThumbnail(m_grid.Put(place, std::move(thumbnail)), place);
        draw.Accept(index);
    }
    // Put does not move the round's cursor, and ShowMainWindow draws without clearing the grid
    // first. Resetting it here makes the next single pick replace the thumbnail at the first
    // place.
    m_grid.RestartRound();
}

void CZozuZavadavMainWin::AddThumbnail(const CReference& reference)
{
    std::unique_ptr<CThumbnail> thumbnail(MakeThumbnail(reference));
    if (!thumbnail) {
        ShowMessage(kNoThumbnailMessage, MB_ICONERROR);
        return;
    }
    // Taken before the move, which leaves `thumbnail` empty. When PutNext returns -1 the object is
    // already destroyed and this reference dangles, so it is used only for a place of 0 or more.
    CThumbnail& added = *thumbnail;
    if (const int place = m_grid.PutNext(std::move(thumbnail)); place >= 0)
        PlaceThumbnail(added, place);
}

// --- Opening items and Go Back -------------------------------------------------------------

LRESULT CZozuZavadavMainWin::OnOpenThumbnail(WPARAM, LPARAM lParam)
{
    OpenOptions options;
    // A media item offers every item on show.
    options.makeMedia = [this] {
        // Runs when the navigation service calls it, not here: it clones what the grid shows at
        // that moment and needs this window to be alive. Empty places, and thumbnails that yield
        // no copy, are left out.
        auto shown = std::make_unique<CReferenceList>();
        for (CThumbnail* thumbnail : m_grid.Thumbnails())
            if (thumbnail)
                if (std::unique_ptr<CReference> copy = thumbnail->CloneReference())
                    shown->AddReference(std::move(copy));
        return shown;
    };
    // Takes ownership of the reference carried in lParam, so the payload may be taken only once
    // per message.
    NavigationOf(*this)->OpenReference(TakeMessagePayload<VTM_THUMBCLICK>(lParam), options);
    return 1;
}

void CZozuZavadavMainWin::PushHistoryEntry()
{
    // Held as the base type because that is the payload type of the history messages;
    // OnRestoreHistory gets it back as CHistoryItem and casts down.
    std::unique_ptr<CHistoryItem> entry = std::make_unique<ZozuZavadavPositionEntry>(
        m_grid.ShownItems(), Filter().ContentLetter(), Filter().CategoryDigit(), Filter().ContentSlot(),
        Filter().CategoryIndex());
    // The message is posted, but the entry was filled above, so later changes to the grid or the
    // filter do not reach it.
    PostOwnedMessage<VTM_PUSHHISTORY>(FrameOf(*this), 0, std::move(entry));
}

LRESULT CZozuZavadavMainWin::OnRestoreHistory(WPARAM, LPARAM lParam)
{
    // Owned from here on, so an entry of another kind is deleted by the early return.
    std::unique_ptr<CHistoryItem> taken = TakeMessagePayload<VTM_SHOWHISTORY>(lParam);
    const auto* entry = dynamic_cast<const ZozuZavadavPositionEntry*>(taken.get());
    if (!entry)
        return 1;
    // Copies of what the entry holds: the entry goes back onto the Go Back
    // list at once.
    const ZozuZavadavPositionEntry state(*entry);
    // This repost stands in for PushHistoryEntry, which is not called here. After the move `entry`
    // must not be used; the code below reads `state`.
    PostOwnedMessage<VTM_PUSHHISTORY>(FrameOf(*this), 0, std::move(taken));

    const ZozuZavadavBrowserState::RestoredCaptions captions = m_state.Restore(state);
    if (captions.category)
        m_choices.SetCategoryCaption(*captions.category);
    if (captions.content)
        m_choices.SetContentCaption(*captions.content);

    // Clearing also sets the round back to 0, so the AddThumbnail calls below fill the places from
    // the first one on. ItemsFor is given the present place count, which can differ from the one
    // the entry was made with.
    m_grid.Clear();
    CVTApp* app = CVTApp::Get();
    if (CReferenceFactory* references = app ? app->GetReferenceFactory() : nullptr)
        for (const ZozuZavadavShownItem& item : state.ItemsFor(m_grid.PlaceCount()))
            if (const std::unique_ptr<CReference> reference = references->CreateReference(
                    static_cast<DWORD>(item.number), item.title))
                AddThumbnail(*reference);
    // Comes after Restore, so that the list is filtered by the restored choices and not by the
    // ones before them.
    ApplyFilter();
    m_find.Hide();
    HideLists();
    if (CFrameServices* frame = FrameServicesOf(*this))
        frame->ActivateMainWindow(GetDlgCtrlID(), FALSE);
    return 1;
}
