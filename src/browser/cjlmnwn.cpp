// The browser window's choices, filters, thumbnails, opening of items and
// Go Back entries.

#include "browser/cjlmnwn.h"

#include "browser/BrowserCodes.h"
#include "browser/cjlhist.h"
#include "content/creffact.h"
#include "content/creflst.h"
#include "content/mediakind.h"
#include "media/CMedRef.h"
#include "media/cthbfact.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessagePayload.h"
#include "shell/CBaseWindow.h"
#include "shell/Cthmbn.h"
#include "shell/rules/ServiceBases.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShowItemWindow.h"
#include "shell/vtapp.h"

#include <algorithm>
#include <ctime>

IMPLEMENT_DYNAMIC(CZozuZavadavMainWin, CVTMainWin)

namespace {

using zozu::ContentChoice;
using zozu::kContentChoices;

constexpr const char* kNoItemsMessage = "There are no items in the current Find list\nPlease revise your search to "
                                        "include some items\nRandom Thumbnails will not be displayed";
constexpr const char* kNoRandomListMessage =
    "Unable to create Random List for the selected filter\nPlease Try Another Combination";
constexpr const char* kNoThumbnailMessage = "Unable to create Thumbnail for the selected item";
constexpr int kMostRandomAttempts = 100;

// Shows `list` on top when it is hidden and hides it when shown; `other`
// is hidden either way.
void ToggleList(CWnd& list, bool& listShown, CWnd& other, bool& otherShown)
{
    if (listShown) {
        list.ShowWindow(SW_HIDE);
    } else {
        list.ShowWindow(SW_SHOW);
        list.BringWindowToTop();
    }
    listShown = !listShown;
    other.ShowWindow(SW_HIDE);
    otherShown = false;
}

const ContentChoice* ChoiceOfLetter(char letter)
{
    for (const ContentChoice& choice : kContentChoices)
        if (choice.letter == letter)
            return &choice;
    return nullptr;
}

} // namespace

CZozuZavadavMainWin::CZozuZavadavMainWin()
    : m_random(static_cast<std::mt19937::result_type>(std::time(nullptr))), m_randomButton(FALSE), m_clearButton(FALSE),
      m_categoryButton(FALSE), m_contentButton(FALSE), m_findButton(FALSE), m_closeButton(FALSE)
{
}

CZozuZavadavMainWin::~CZozuZavadavMainWin()
{
    ClearThumbnails();
    DestroyWindow();
}

BOOL CZozuZavadavMainWin::CreateMainWin(const RECT& rect, CWnd* parent)
{
    return Create(nullptr, "ZozuZavadavMainWIndow", rect, parent, IDW_ZOZUZAVADAV);
}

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
        M::Registered("VTUpdateFlagFile", &CZozuZavadavMainWin::RebuildDataBase),
    });
    // clang-format on
    return &map;
}

void CZozuZavadavMainWin::ShowMessage(const CString& text, UINT type) { AfxMessageBox(text, MB_OK | type); }

std::vector<CThumbnail*> CZozuZavadavMainWin::GetThumbnails() const
{
    std::vector<CThumbnail*> thumbnails;
    for (const auto& thumbnail : m_thumbnails)
        thumbnails.push_back(thumbnail.get());
    return thumbnails;
}

// --- Activation ---------------------------------------------------------------------

void CZozuZavadavMainWin::Activate(BOOL becomingCurrent)
{
    CVTMainWin::Activate(becomingCurrent);
    CJlVirtualData* source = m_findList.GetSource();
    if (becomingCurrent) {
        if (m_activatedOnce && source && !m_current)
            source->ReopenDataFile();
        m_activatedOnce = true;
        m_current = true;
        PostOwnedMessage<CString>(GetParent(), VTM_SETCAPTION, 0, std::make_unique<CString>("ZOZU ZAVADAV"));
        // A text that the window before left on the status line ("Link to
        // map" of a picture's hot spot) says nothing of the browser.
        if (CWnd* parent = GetParent())
            parent->PostMessage(VTM_STATUSTEXT, 0, 0);
        return;
    }
    if (source && m_current)
        source->CloseDataFile();
    m_current = false;
    if (CWnd* parent = GetParent())
        parent->PostMessage(VTM_SETCAPTION, 0, 0);
    HideFindList();
    HideLists();
}

LRESULT CZozuZavadavMainWin::ShowMainWindow(WPARAM, LPARAM)
{
    if (m_randomDue) {
        m_randomDue = false;
        ShowRandomThumbnails();
    }
    PushHistoryEntry();
    if (auto* frame = dynamic_cast<CBaseWindow*>(GetParent()))
        frame->ActivateMainWindow(IDW_ZOZUZAVADAV, FALSE);
    return TRUE;
}

// --- The data base -------------------------------------------------------------------

LRESULT CZozuZavadavMainWin::RebuildDataBase(WPARAM, LPARAM)
{
    // The find list reads jlmerge.dat while the browser is current; its
    // files are not replaced under it.
    if (m_current) {
        ShowMessage(CZozuZavadavDataBase::kOutputInUseMessage, MB_ICONERROR);
        return 1;
    }
    CWaitCursor wait;
    if (!RebuildFiles())
        return 1;
    if (m_findList.GetSource())
        ReloadAfterRebuild();
    else
        m_indexRebuildPending = true;
    return 1;
}

BOOL CZozuZavadavMainWin::RebuildFiles()
{
    if (!m_dataBase || !m_dataBase->Rebuild())
        return FALSE;
    CVTApp* app = CVTApp::Get();
    if (auto* factory = dynamic_cast<CThumbnailFactory*>(app ? app->GetThumbnailFactory() : nullptr))
        factory->ReloadFlagIndex();
    return TRUE;
}

void CZozuZavadavMainWin::ReadRebuiltFiles()
{
    m_dataBase->ReadDirectory();
    if (CJlVirtualData* source = m_findList.GetSource()) {
        source->ReloadMergedFile(m_dataBase->Files().Index());
        m_total = source->GetTotal();
        if (!m_current)
            source->CloseDataFile();
    }
}

void CZozuZavadavMainWin::ReloadAfterRebuild()
{
    m_indexRebuildPending = false;
    ReadRebuiltFiles();
    m_contentChanged = m_categoryChanged = true;
    ApplyFilter();
    if (m_contentLetter == '0' && m_categoryDigit == '0')
        m_itemCount = m_total;
}

void CZozuZavadavMainWin::LoadCurrentFilter()
{
    const ZozuZavadavFilterList list = m_dataBase->GetList(m_categoryIndex, m_contentSlot);
    m_itemCount = list.count;
    if (list.count == 0) {
        m_filterOffsets.clear();
        return;
    }
    const auto ascending = [this] { return std::is_sorted(m_filterOffsets.begin(), m_filterOffsets.end()); };
    if (m_dataBase->LoadFilterOffsets(list.start, list.count, m_filterOffsets) && ascending()) {
        m_itemCount = GetFilterCount();
        return;
    }
    // A damaged list: the files are built anew once and the list read again.
    ShowMessage(kDamagedMessage, MB_ICONINFORMATION);
    CWaitCursor wait;
    if (RebuildFiles()) {
        ReadRebuiltFiles();
        const ZozuZavadavFilterList again = m_dataBase->GetList(m_categoryIndex, m_contentSlot);
        if (again.count > 0 && m_dataBase->LoadFilterOffsets(again.start, again.count, m_filterOffsets) &&
            ascending()) {
            m_itemCount = GetFilterCount();
            return;
        }
    }
    m_filterOffsets.clear();
    m_itemCount = 0;
}

// --- Choices and the filter ----------------------------------------------------------------

void CZozuZavadavMainWin::HideLists()
{
    if (m_contentList.GetSafeHwnd())
        m_contentList.ShowWindow(SW_HIDE);
    if (m_categoryList.GetSafeHwnd())
        m_categoryList.ShowWindow(SW_HIDE);
    m_contentListShown = m_categoryListShown = false;
}

void CZozuZavadavMainWin::HideFindList()
{
    for (CWnd* window : {static_cast<CWnd*>(&m_findList), static_cast<CWnd*>(&m_edit), static_cast<CWnd*>(&m_backdrop),
                         static_cast<CWnd*>(&m_closeButton)})
        if (window->GetSafeHwnd())
            window->ShowWindow(SW_HIDE);
    m_findListShown = false;
}

void CZozuZavadavMainWin::ApplyFilter()
{
    HideFindList();
    if (!m_contentChanged && !m_categoryChanged)
        return;
    m_contentChanged = m_categoryChanged = false;
    if (m_contentLetter == '0' && m_categoryDigit == '0') {
        m_findList.ClearFilter();
        m_itemCount = m_total;
        return;
    }
    LoadCurrentFilter();
    m_findList.SetFilter(m_filterOffsets.data(), GetFilterCount());
}

void CZozuZavadavMainWin::OnContentSelected(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 0;
    m_contentList.ShowWindow(SW_HIDE);
    m_contentListShown = false;
    HideFindList();
    const HTREEITEM selected = m_contentList.GetSelection();
    DWORD position = selected ? m_contentList.GetItemData(selected) : 0;
    if (position >= std::size(kContentChoices))
        position = 0;
    const ContentChoice& choice = kContentChoices[position];
    m_contentSlot = choice.slot;
    if (choice.letter == m_contentLetter) {
        m_contentChanged = false;
    } else {
        m_contentChanged = true;
        m_contentLetter = choice.letter;
        m_contentCaption.SetText(choice.caption);
        PushHistoryEntry();
    }
    if (m_contentLetter == '0')
        m_contentCaption.SetText("Content");
    ApplyFilter();
}

LRESULT CZozuZavadavMainWin::OnCategorySelected(WPARAM, LPARAM)
{
    HideFindList();
    m_categoryList.ShowWindow(SW_HIDE);
    m_categoryListShown = false;
    const int index = m_categoryList.GetListBox().GetCurSel();
    const char digit = index >= 1 && index <= 8 ? static_cast<char>('0' + index) : '0';
    m_categoryIndex = digit - '0';
    if (digit == m_categoryDigit) {
        m_categoryChanged = false;
    } else {
        m_categoryChanged = true;
        m_categoryDigit = digit;
        CString text;
        m_categoryList.GetListBox().GetText(static_cast<int>(m_categoryIndex), text);
        m_categoryCaption.SetText(text);
        PushHistoryEntry();
    }
    if (m_categoryDigit == '0')
        m_categoryCaption.SetText("Categories");
    ApplyFilter();
    return 0;
}

void CZozuZavadavMainWin::OnContentList()
{
    ToggleList(m_contentList, m_contentListShown, m_categoryList, m_categoryListShown);
}

void CZozuZavadavMainWin::OnCategoryList()
{
    ToggleList(m_categoryList, m_categoryListShown, m_contentList, m_contentListShown);
}

void CZozuZavadavMainWin::OnLButtonDown(UINT, CPoint) { HideLists(); }

void CZozuZavadavMainWin::OnClear()
{
    HideLists();
    HideFindList();
    ClearThumbnails();
}

// --- Thumbnails ----------------------------------------------------------------------

CThumbnail* CZozuZavadavMainWin::MakeThumbnail(const CReference& reference)
{
    CVTApp* app = CVTApp::Get();
    CThumbnailFactoryBase* factory = app ? app->GetThumbnailFactory() : nullptr;
    return factory ? factory->CreateThumbnail(reference) : nullptr;
}

void CZozuZavadavMainWin::PlaceThumbnail(CThumbnail& thumbnail, int place)
{
    const CPoint corner = m_places[static_cast<std::size_t>(place)];
    thumbnail.Create(this, corner.x, corner.y);
}

void CZozuZavadavMainWin::ClearThumbnails()
{
    while (!m_thumbnails.empty())
        m_thumbnails.pop_back();
    m_nextPlace = 0;
}

void CZozuZavadavMainWin::OnNewRandomThumbnails()
{
    CWaitCursor wait;
    HideLists();
    if (m_findListShown)
        HideFindList();
    ClearThumbnails();
    ShowRandomThumbnails();
    PushHistoryEntry();
}

void CZozuZavadavMainWin::ShowRandomThumbnails()
{
    if (m_itemCount <= 0) {
        ShowMessage(kNoItemsMessage, MB_ICONERROR);
        return;
    }
    CJlVirtualData* source = m_findList.GetSource();
    CVTApp* app = CVTApp::Get();
    CReferenceFactory* references = app ? app->GetReferenceFactory() : nullptr;
    const int places = static_cast<int>(m_places.size());
    if (!source || !references || places == 0)
        return;
    // Items are drawn from what the item source lists: the filtered records
    // while a filter is in force.
    const int count = std::min(m_itemCount, source->GetCount());
    std::vector<int> chosen;
    int attempts = 0;
    for (int place = 0; place < places && place < count;) {
        if (attempts > kMostRandomAttempts) {
            ShowMessage(kNoRandomListMessage, MB_ICONERROR);
            break;
        }
        ++attempts;
        int index = static_cast<int>(chosen.size());
        if (count > places) {
            std::uniform_int_distribution<int> pick(0, count - 1);
            do
                index = pick(m_random);
            while (std::find(chosen.begin(), chosen.end(), index) != chosen.end());
        }
        TV_ITEM item{};
        item.hItem = HandleOfKey(index + 1);
        if (!source->GetItem(&item))
            continue;
        CString title(item.pszText ? item.pszText : "");
        if (!title.IsEmpty() && (title[title.GetLength() - 1] == '\n' || title[title.GetLength() - 1] == ' ' ||
                                 title[title.GetLength() - 1] == '\r' || title[title.GetLength() - 1] == '\t'))
            title = title.Left(title.GetLength() - 1);
        const std::unique_ptr<CReference> reference = references->CreateReference(static_cast<DWORD>(item.lParam),
                                                                                  title);
        std::unique_ptr<CThumbnail> thumbnail(reference ? MakeThumbnail(*reference) : nullptr);
        if (!thumbnail)
            continue;
        PlaceThumbnail(*thumbnail, place);
        if (m_thumbnails.size() <= static_cast<std::size_t>(place))
            m_thumbnails.resize(static_cast<std::size_t>(place) + 1);
        m_thumbnails[static_cast<std::size_t>(place)] = std::move(thumbnail);
        chosen.push_back(index);
        ++place;
    }
    m_nextPlace = 0;
}

void CZozuZavadavMainWin::AddThumbnail(const CReference& reference)
{
    std::unique_ptr<CThumbnail> thumbnail(MakeThumbnail(reference));
    if (!thumbnail) {
        ShowMessage(kNoThumbnailMessage, MB_ICONERROR);
        return;
    }
    if (m_places.empty())
        return;
    const auto place = static_cast<std::size_t>(m_nextPlace);
    if (m_thumbnails.size() <= place)
        m_thumbnails.resize(place + 1);
    m_thumbnails[place].reset();
    PlaceThumbnail(*thumbnail, m_nextPlace);
    m_thumbnails[place] = std::move(thumbnail);
    m_nextPlace = (m_nextPlace + 1) % static_cast<int>(m_places.size());
}

// --- Opening items and Go Back -------------------------------------------------------------

LRESULT CZozuZavadavMainWin::OnOpenThumbnail(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CReference> reference = TakeMessagePayload<CReference>(lParam);
    if (!reference)
        return 1;
    CWnd* frame = GetTopLevelParent();
    const int type = reference->GetType();
    if (const int window = ShowItemWindowOf(type)) {
        PostOwnedMessage<CReference>(frame, VTM_SHOWITEM, window, std::move(reference));
    } else if (IsMediaWindowKind(type)) {
        CReferenceList shown;
        for (const auto& thumbnail : m_thumbnails)
            if (thumbnail)
                if (std::unique_ptr<CReference> copy = thumbnail->CloneReference())
                    shown.AddReference(std::move(copy));
        std::unique_ptr<CHistoryItem> entry = std::make_unique<MediaPositionEntry>(reference.get(), &shown, 0);
        PostOwnedMessage<CHistoryItem>(frame, VTM_SHOWMEDIA, IDW_MEDIA, std::move(entry));
    } else {
        ShowMessage("Bad Media Type in Topic " + reference->GetUrl(), MB_ICONERROR);
    }
    return 1;
}

void CZozuZavadavMainWin::PushHistoryEntry()
{
    std::unique_ptr<CHistoryItem> entry = std::make_unique<ZozuZavadavPositionEntry>(
        GetThumbnails(), m_contentLetter, m_categoryDigit, m_contentSlot, m_categoryIndex);
    PostOwnedMessage<CHistoryItem>(GetParent(), VTM_PUSHHISTORY, 0, std::move(entry));
}

LRESULT CZozuZavadavMainWin::OnRestoreHistory(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CHistoryItem> taken = TakeMessagePayload<CHistoryItem>(lParam);
    const auto* entry = dynamic_cast<const ZozuZavadavPositionEntry*>(taken.get());
    if (!entry)
        return 1;
    // Copies of what the entry holds: the entry goes back onto the Go Back
    // list at once.
    const ZozuZavadavPositionEntry state(*entry);
    PostOwnedMessage<CHistoryItem>(GetParent(), VTM_PUSHHISTORY, 0, std::move(taken));

    m_categoryChanged = state.GetCategoryDigit() != m_categoryDigit;
    if (m_categoryChanged) {
        m_categoryDigit = state.GetCategoryDigit();
        m_categoryIndex = std::clamp<long>(state.GetCategoryIndex(), 0, 8);
        CString text;
        m_categoryList.GetListBox().GetText(static_cast<int>(m_categoryIndex), text);
        m_categoryCaption.SetText(text);
    }
    m_contentChanged = state.GetContentLetter() != m_contentLetter;
    if (m_contentChanged) {
        const ContentChoice* choice = ChoiceOfLetter(state.GetContentLetter());
        m_contentLetter = choice ? choice->letter : '0';
        m_contentSlot = choice ? choice->slot : 0;
        m_contentCaption.SetText(choice ? choice->caption : "All content");
    }

    ClearThumbnails();
    CVTApp* app = CVTApp::Get();
    if (CReferenceFactory* references = app ? app->GetReferenceFactory() : nullptr) {
        const int shown = std::min(state.GetItemCount(), static_cast<int>(m_places.size()));
        for (int i = 0; i < shown; ++i)
            if (const std::unique_ptr<CReference> reference = references->CreateReference(
                    static_cast<DWORD>(state.GetItemNumber(i)), state.GetItemTitle(i)))
                AddThumbnail(*reference);
    }
    ApplyFilter();
    HideFindList();
    HideLists();
    if (auto* frame = dynamic_cast<CBaseWindow*>(GetParent()))
        frame->ActivateMainWindow(GetDlgCtrlID(), FALSE);
    return 1;
}
