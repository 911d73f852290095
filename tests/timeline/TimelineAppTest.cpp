// The time line in the program over the small sample: the toolbar opens it
// with the items of the 1990's; every scale, A.D. and B.C., finds items
// through the keyword index's date words; a category filters the cached
// result without a new query; an era lists its topics from the era file; a
// "tf:" link shows its frame and a short one does nothing; Go Back brings
// an earlier frame back; a pressed thumbnail records the frame and opens
// its item in the article or the media window; each quick press on a
// digit's arrow steps it; a frame is listed once in
// the History lines however it is left and brought back; a missing era file is
// reported; and the window as the user sees it on the offscreen platform.

#include "content/cref.h"
#include "content/creflst.h"
#include "content/mediakind.h"
#include "media/CMedRef.h"
#include "media/ThumbnailRegistration.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/MessagePayload.h"
#include "search/SearchRegistration.h"
#include "shell/CBaseWindow.h"
#include "shell/CPalMnWn.h"
#include "shell/Cthmbn.h"
#include "shell/ShellRegistry.h"
#include "shell/rules/HistoryLines.h"
#include "shell/rules/ShellIds.h"
#include "shell/rules/cwayback.h"
#include "shell/vtapp.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"
#include "support/SampleDiscs.h"
#include "support/TempFolder.h"
#include "timeline/TimelineRegistration.h"
#include "timeline/ctfmnwn.h"
#include "timeline/ctfthumb.h"
#include "timeline/ctftmach.h"
#include "timeline/rules/CTimeFramePositionEntry.h"
#include "timeline/rules/TimeMachineControls.h"
#include "toolkit/TabFocus.h"

#include "../shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// A main window that keeps what the frame hands it: the reference of 0x401
// or the entry of 0x402.
class RecordingMainWin : public CVTMainWin {
public:
    explicit RecordingMainWin(int id) : m_id(id) {}
    ~RecordingMainWin() override { DestroyWindow(); }
    void Print() override {}
    BOOL CreateMainWin(const RECT& rect, CWnd* parent) override
    {
        return Create(nullptr, "Recording", rect, parent, static_cast<UINT>(m_id));
    }

    static std::vector<std::unique_ptr<CReference>>& Items()
    {
        static std::vector<std::unique_ptr<CReference>> items;
        return items;
    }
    static std::vector<std::unique_ptr<CHistoryItem>>& Entries()
    {
        static std::vector<std::unique_ptr<CHistoryItem>> entries;
        return entries;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == VTM_SHOWITEM) {
            if (auto reference = TakeMessagePayload<CReference>(lParam))
                Items().push_back(std::move(reference));
            return 0;
        }
        if (message == VTM_SHOWMEDIA) {
            if (auto entry = TakeMessagePayload<CHistoryItem>(lParam))
                Entries().push_back(std::move(entry));
            return 0;
        }
        return CVTMainWin::WindowProc(message, wParam, lParam);
    }

private:
    int m_id;
};

// The Go Back entry an article window leaves for what it shows.
class ArticleEntry : public CHistoryItem {
public:
    explicit ArticleEntry(const CString& title)
    {
        SetWindowId(IDW_ARTICLE);
        SetTitle(title);
    }
    std::unique_ptr<CHistoryItem> Clone() const override { return std::make_unique<ArticleEntry>(*this); }
};

class TimelineAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string data = SampleDir() + "/discs/VTDS400/info_dat/";
        if (SampleDir().empty() || !std::filesystem::exists(data + "ERASORT.dat"))
            GTEST_SKIP() << "the small sample is not built";
        dataDir = data;
        RecordingMainWin::Items().clear();
        RecordingMainWin::Entries().clear();
        for (int id : {IDW_ARTICLE, IDW_MEDIA})
            TheShellRegistry().mainWindows[id] = [id] { return std::make_unique<RecordingMainWin>(id); };
        RegisterSearch(TheShellRegistry());
        RegisterThumbnails(TheShellRegistry());
        RegisterTimeline(TheShellRegistry());
        // The media window's Go Back entry, as the media viewers register it.
        TheShellRegistry().mediaEntry = [](const CReference& item, const CReferenceList* media, int selected) {
            return std::unique_ptr<CHistoryItem>(std::make_unique<MediaPositionEntry>(&item, media, selected));
        };
    }

    // Starts the program over the sample (or a copy of its disc 1 when the
    // test changes it).
    void Start(const std::string& discOne)
    {
        const std::string program = ProgramNameOfThisProcess("vt97timeline");
        folder.Write(program + ".ini", SampleProgramSettings(discOne));
        std::filesystem::copy_file(SampleDir() + "/program/TOP50.DAT", folder.File("TOP50.DAT"));
        std::filesystem::copy_file(SampleDir() + "/program/TITLELNK.DAT", folder.File("TITLELNK.DAT"));
        std::filesystem::copy_file(SampleDir() + "/program/firstln.dat", folder.File("firstln.dat"));
        frame = StartProgram(app, folder.File(program), messages.texts);
        ASSERT_NE(frame, nullptr);
    }

    void TearDown() override
    {
        if (frame) {
            EndProgram(app, frame);
        }
        for (int id : {IDW_ARTICLE, IDW_MEDIA, IDW_TIMEFRAME})
            TheShellRegistry().mainWindows.erase(id);
        TheShellRegistry().searchTab = nullptr;
        TheShellRegistry().subjectIndexSearch = nullptr;
        TheShellRegistry().keywordSearch = nullptr;
        TheShellRegistry().thumbnailFactory = nullptr;
        TheShellRegistry().mediaEntry = nullptr;
        RecordingMainWin::Items().clear();
        RecordingMainWin::Entries().clear();
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }

    // Opens the time line from the toolbar.
    void OpenFromToolbar()
    {
        frame->SendMessage(WM_COMMAND, ID_TB_TIMEFRAME, 0);
        uitest::ProcessMessages();
        timeline = dynamic_cast<CTimeTravelMainWin*>(frame->GetMainWindow(IDW_TIMEFRAME));
        ASSERT_NE(timeline, nullptr) << "the time line replaces the stand-in";
        ASSERT_NE(timeline->GetPanel(), nullptr);
        panel = timeline->GetPanel();
        view = timeline->GetView();
    }

    // Shows and runs a date code as a link or Go Back does; the Go Back
    // entry it posts reaches the frame.
    void Apply(const char* code)
    {
        panel->ApplyTimeFrameCode(code);
        uitest::ProcessMessages();
    }

    void Press(UINT id)
    {
        panel->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        uitest::ProcessMessages();
    }

    // The content numbers the view shows, articles and media.
    std::set<DWORD> Shown() const
    {
        std::set<DWORD> numbers;
        for (const auto* slots : {&view->GetArticleSlots(), &view->GetMediaSlots()})
            for (const auto& slot : *slots)
                numbers.insert(slot.reference->GetRin());
        return numbers;
    }

    // Chooses the era whose name holds `part` in era mode; its era index.
    int ChooseEra(const char* part)
    {
        Press(CTimeMachineWin::kEraModeId);
        Press(CTimeMachineWin::kEraDropId);
        const EraTables& eras = panel->GetEraTables();
        for (int s = 0; s < eras.sectionCount; ++s)
            if (eras.sections[static_cast<std::size_t>(s)].name.Find(part) >= 0) {
                CVTListWnd& list = panel->GetEraList();
                list.SelectItem(list.GetItemAt(s + 1));
                uitest::ProcessMessages();
                return s + 1;
            }
        return 0;
    }

    int ThumbnailsMade() const
    {
        int made = 0;
        for (const auto* slots : {&view->GetArticleSlots(), &view->GetMediaSlots()})
            for (const auto& slot : *slots)
                made += slot.thumbnail ? 1 : 0;
        return made;
    }

    // The History dialog's lines, newest first.
    std::vector<std::string> HistoryTexts()
    {
        std::vector<std::string> texts;
        for (const HistoryLine& line : MakeHistoryLines(*frame->GetHistoryList()))
            texts.emplace_back(line.text.GetString());
        return texts;
    }

    void PressFirstArticle()
    {
        ASSERT_FALSE(view->GetArticleSlots().empty());
        const auto& first = view->GetArticleSlots().front();
        ASSERT_NE(first.thumbnail, nullptr);
        CRect pressed;
        first.thumbnail->GetWindowRect(&pressed);
        uitest::Click(pressed.CenterPoint());
        uitest::ProcessMessages();
    }

    const CTimeFramePositionEntry* NewestEntry()
    {
        return dynamic_cast<const CTimeFramePositionEntry*>(frame->GetHistoryList()->Peek());
    }

    std::string dataDir;
    TempFolder folder;
    MessageRecorder messages;
    CVTApp app;
    CBaseWindow* frame = nullptr;
    CTimeTravelMainWin* timeline = nullptr;
    CTimeMachineWin* panel = nullptr;
    CTimeFrameThumbnailView* view = nullptr;
};

constexpr DWORD kHydrogen = 2001;

TEST_F(TimelineAppTest, TheToolbarOpensTheNineteenNineties)
{
    Start(dataDir);
    OpenFromToolbar();
    EXPECT_EQ(frame->GetCurrentMainWindow(), timeline);
    EXPECT_EQ(panel->GetDisplayTitle(), "1990's");
    EXPECT_EQ(panel->GetState().code, "A199#D");
    // The view's own start query: the sample names 1990.
    EXPECT_FALSE(Shown().empty());
    const CTimeFramePositionEntry* entry = NewestEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetTitle(), "1990's");
    EXPECT_EQ(panel->GetQueryCount(), 0) << "the panel's first result is the view's";

    // The panel sits centred at the bottom, the view fills the rest; the same
    // size twice is laid out once.
    const int layouts = timeline->GetLayoutCount();
    timeline->SendMessage(WM_SIZE, 0, MAKELPARAM(701, 501));
    timeline->SendMessage(WM_SIZE, 0, MAKELPARAM(701, 501));
    EXPECT_EQ(timeline->GetLayoutCount(), layouts + 1);
    CRect placed;
    panel->GetWindowRect(&placed);
    timeline->ScreenToClient(&placed);
    EXPECT_EQ(placed.left, (701 - CTimeMachineWin::kWidth) / 2);
    EXPECT_EQ(placed.top, 501 - CTimeMachineWin::kHeight);
    view->GetWindowRect(&placed);
    EXPECT_EQ(placed.Height(), 501 - CTimeMachineWin::kHeight);
}

// Tab goes from the window into the panel and through the buttons that do
// something (the digits' arrows, the scales, Find, the category list's
// button), never to a frame picture laid over the digits.
TEST_F(TimelineAppTest, TabReachesThePanelsButtonsAndNoPicture)
{
    Start(dataDir);
    OpenFromToolbar();
    timeline->SetFocus();
    std::set<UINT> reached;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(MoveTabFocus(*timeline, false));
        if (CWnd* focus = CWnd::GetFocus(); focus && focus->GetParent() == panel)
            reached.insert(static_cast<UINT>(focus->GetDlgCtrlID()));
    }
    using Ids = TimeMachineIds;
    for (UINT id : {Ids::kFindId, Ids::kMillenniumStepId, Ids::kMillenniumStepId + 2, Ids::kCenturyId,
                    Ids::kCategoryDropId})
        EXPECT_TRUE(reached.count(id)) << id;
    for (UINT id : {Ids::kPictureLeftId, Ids::kPictureRightId, Ids::kFirstDigitFrameId})
        EXPECT_FALSE(reached.count(id)) << id;
}

// Clicked about four times a second, an arrow gets its second press as a
// double click; that press steps the digit too.
TEST_F(TimelineAppTest, EachQuickPressOnADigitsArrowStepsTheDigit)
{
    Start(dataDir);
    OpenFromToolbar();
    Apply("A1492D");
    const int before[] = {1, 4, 9, 2};
    for (int digit = kMillenniumDigit; digit <= kYearDigit; ++digit) {
        SCOPED_TRACE(digit);
        CDibButton* arrow = panel->GetButton(CTimeMachineWin::kMillenniumStepId + static_cast<UINT>(digit));
        ASSERT_NE(arrow, nullptr);
        ASSERT_EQ(panel->GetDigitWindow(digit).GetDigit(), before[digit]);
        CRect place;
        arrow->GetWindowRect(&place);
        uitest::DoubleClick(place.CenterPoint());
        uitest::ProcessMessages();
        EXPECT_EQ(panel->GetDigitWindow(digit).GetDigit(), (before[digit] + 2) % 10);
    }
}

TEST_F(TimelineAppTest, EveryScaleFindsItemsThroughTheDateWords)
{
    Start(dataDir);
    OpenFromToolbar();
    struct Case {
        const char* code;
        const char* title;
    };
    // Codes with '#' keep the scale on show, so each is read at its scale.
    const std::vector<std::pair<UINT, Case>> cases = {
        {CTimeMachineWin::kYearId, {"A1766D", "1766"}},
        {CTimeMachineWin::kDecadeId, {"A176#D", "1760's"}},
        {CTimeMachineWin::kCenturyId, {"A17#0D", "1700's"}},
        {CTimeMachineWin::kMillenniumId, {"A1#00D", "1000's"}},
    };
    for (const auto& [button, c] : cases) {
        SCOPED_TRACE(c.code);
        Apply("A1766D");
        Press(button);
        Press(CTimeMachineWin::kFindId);
        EXPECT_EQ(panel->GetState().code, c.code);
        EXPECT_EQ(panel->GetDisplayTitle(), c.title);
        EXPECT_FALSE(Shown().empty());
    }
    // Hydrogen was described in 1766; the tour names 500 B.C.
    Apply("A1766D");
    EXPECT_TRUE(Shown().count(kHydrogen)) << "the year finds its article";
    Apply("B500C");
    EXPECT_EQ(panel->GetDisplayTitle(), "500 B.C.");
    EXPECT_FALSE(Shown().empty());
}

TEST_F(TimelineAppTest, AYearShowsOnlyItselfAndASpanEveryYearInIt)
{
    Start(dataDir);
    OpenFromToolbar();
    // Hydrogen says "first described in 1766, in the 1760's": the decade it
    // names is no year of its own, and every span holding 1766 shows it.
    Apply("A1766D");
    EXPECT_TRUE(Shown().count(kHydrogen));
    Apply("A1760D");
    EXPECT_FALSE(Shown().count(kHydrogen)) << "1760 is not 1766";
    for (const UINT scale : {CTimeMachineWin::kDecadeId, CTimeMachineWin::kCenturyId, CTimeMachineWin::kMillenniumId}) {
        SCOPED_TRACE(scale);
        Apply("A1766D");
        Press(scale);
        Press(CTimeMachineWin::kFindId);
        EXPECT_TRUE(Shown().count(kHydrogen)) << panel->GetState().code.str();
    }
}

TEST_F(TimelineAppTest, ACategoryFiltersTheKeptResultWithoutANewQuery)
{
    Start(dataDir);
    OpenFromToolbar();
    Apply("A1766D");
    const int queries = panel->GetQueryCount();
    const std::set<DWORD> all = Shown();
    ASSERT_TRUE(all.count(kHydrogen));

    // Physical science keeps the element; geography leaves nothing.
    TimeFrameState state = panel->GetState();
    state.category = 6;
    panel->SetState(state);
    Press(CTimeMachineWin::kFindId);
    EXPECT_TRUE(Shown().count(kHydrogen));
    EXPECT_EQ(panel->GetCategoryLabel().GetText(), "Physical Science / Math");
    state.category = 1;
    panel->SetState(state);
    Press(CTimeMachineWin::kFindId);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(panel->GetQueryCount(), queries) << "the same code runs no query";
    EXPECT_EQ(panel->GetDisplayTitle(), "1766") << "the title and the entry are set all the same";
}

TEST_F(TimelineAppTest, AnEraListsItsTopicsFromTheEraFile)
{
    Start(dataDir);
    OpenFromToolbar();
    Press(CTimeMachineWin::kEraModeId);
    EXPECT_EQ(panel->GetState().eraMode, 1);
    EXPECT_TRUE(panel->GetEraLabel().IsWindowVisible());
    // Find without an era shows nothing and records nothing.
    const CHistoryItem* before = frame->GetHistoryList()->Peek();
    Press(CTimeMachineWin::kFindId);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(frame->GetHistoryList()->Peek(), before);

    // The era list's items: "No ERAs", then the eras of the file.
    CVTListWnd& list = panel->GetEraList();
    ASSERT_EQ(list.GetItemCount(), 27);
    EXPECT_EQ(list.GetItemText(list.GetItemAt(0)), "No ERAs");
    const EraTables& eras = panel->GetEraTables();
    int era = 0;
    for (int s = 0; s < eras.sectionCount && era == 0; ++s)
        if (eras.sections[static_cast<std::size_t>(s)].name.Find("Enlightenment") >= 0)
            era = s + 1;
    ASSERT_GT(era, 0) << "the sample's era of the 1700s";
    EXPECT_EQ(list.GetItemText(list.GetItemAt(era)), eras.sections[static_cast<std::size_t>(era - 1)].name);

    // Choosing the era changes only the label; Find lists it, its last entry too.
    Press(CTimeMachineWin::kEraDropId);
    EXPECT_TRUE(panel->IsEraListOpen());
    list.SelectItem(list.GetItemAt(era));
    uitest::ProcessMessages();
    EXPECT_FALSE(panel->IsEraListOpen());
    EXPECT_EQ(panel->GetState().eraIndex, era);
    EXPECT_EQ(panel->GetEraLabel().GetText(), eras.sections[static_cast<std::size_t>(era - 1)].name);
    EXPECT_TRUE(Shown().empty());
    Press(CTimeMachineWin::kFindId);
    std::set<DWORD> listed;
    for (const EraEntry& entry : EraEntriesOf(eras, era - 1))
        listed.insert(static_cast<DWORD>(entry.topicId));
    EXPECT_EQ(Shown(), listed);
    EXPECT_TRUE(Shown().count(kHydrogen));
    EXPECT_EQ(panel->GetDisplayTitle(), "Age of Enlightenment");
    ASSERT_NE(NewestEntry(), nullptr);
    EXPECT_EQ(NewestEntry()->GetTitle(), "Age of Enlightenment");
    EXPECT_TRUE(NewestEntry()->GetState().code.IsEmpty()) << "an era sets no date code";

    // An empty code read back shows the era chosen again.
    Apply("A1766D");
    ASSERT_EQ(panel->GetState().eraMode, 0);
    Apply("");
    EXPECT_EQ(panel->GetState().eraMode, 1);
    EXPECT_EQ(Shown(), listed);
}

TEST_F(TimelineAppTest, ATimeFrameLinkShowsItsFrameAndAShortOneDoesNothing)
{
    Start(dataDir);
    // A short link: nothing happens, and the window is not made current.
    PostOwnedMessage<CString>(frame, VTM_SHOWTIMEFRAME, IDW_TIMEFRAME, std::make_unique<CString>("tf://"));
    uitest::ProcessMessages();
    EXPECT_NE(frame->GetCurrentMainWindow(), frame->GetMainWindow(IDW_TIMEFRAME));

    // What the article text posts for its link "1766".
    PostOwnedMessage<CString>(frame, VTM_SHOWTIMEFRAME, IDW_TIMEFRAME, std::make_unique<CString>("tf://A1766D"));
    uitest::ProcessMessages();
    timeline = dynamic_cast<CTimeTravelMainWin*>(frame->GetMainWindow(IDW_TIMEFRAME));
    ASSERT_NE(timeline, nullptr);
    panel = timeline->GetPanel();
    view = timeline->GetView();
    EXPECT_EQ(frame->GetCurrentMainWindow(), timeline);
    EXPECT_EQ(panel->GetState().scale, kYearScale);
    EXPECT_EQ(panel->GetState().code, "A1766D");
    EXPECT_EQ(panel->GetDisplayTitle(), "1766");
    EXPECT_TRUE(Shown().count(kHydrogen));
    EXPECT_EQ(panel->GetDigitWindow(0).GetDigit(), 1);
    EXPECT_EQ(panel->GetDigitWindow(3).GetDigit(), 6);

    // A span keeps the scale on show: "the 1760's" at year scale is 1760.
    PostOwnedMessage<CString>(frame, VTM_SHOWTIMEFRAME, IDW_TIMEFRAME, std::make_unique<CString>("tf://A176#D"));
    uitest::ProcessMessages();
    EXPECT_EQ(panel->GetState().code, "A1760D");
    // In era mode a span shows its digits at the scale the panel kept.
    Press(CTimeMachineWin::kDecadeId);
    Press(CTimeMachineWin::kEraModeId);
    PostOwnedMessage<CString>(frame, VTM_SHOWTIMEFRAME, IDW_TIMEFRAME, std::make_unique<CString>("tf://A199#D"));
    uitest::ProcessMessages();
    EXPECT_EQ(panel->GetState().eraMode, 0);
    EXPECT_EQ(panel->GetState().code, "A199#D");
    EXPECT_EQ(panel->GetDisplayTitle(), "1990's");
}

TEST_F(TimelineAppTest, GoBackShowsTheEarlierFrameAgain)
{
    Start(dataDir);
    OpenFromToolbar();
    Apply("A1766D");
    Press(CTimeMachineWin::kCenturyId);
    Press(CTimeMachineWin::kFindId);
    ASSERT_EQ(panel->GetState().code, "A17#0D");
    Apply("B500C");
    ASSERT_EQ(panel->GetDisplayTitle(), "500 B.C.");

    // Back to the century: its digits, scale and title, the century button checked.
    frame->SendMessage(WM_COMMAND, ID_TB_GOBACK, 0);
    uitest::ProcessMessages();
    EXPECT_EQ(panel->GetState().code, "A17#0D");
    EXPECT_EQ(panel->GetState().scale, kCenturyScale);
    EXPECT_EQ(panel->GetDisplayTitle(), "1700's");
    EXPECT_EQ(panel->GetState().anno, 1);
    EXPECT_EQ(panel->GetDigitWindow(1).GetDigit(), 7);
    EXPECT_TRUE(panel->GetButton(CTimeMachineWin::kCenturyId)->GetCheck());
    EXPECT_FALSE(panel->GetButton(CTimeMachineWin::kYearId)->GetCheck());
    EXPECT_FALSE(Shown().empty());
    // At year scale the year button shows checked, not in its first pressed look.
    Apply("A1492D");
    EXPECT_TRUE(panel->GetButton(CTimeMachineWin::kYearId)->GetCheck());
    EXPECT_EQ(panel->GetButton(CTimeMachineWin::kYearId)->GetState() & BST_PUSHED, 0u);

    // An entry equal to what is shown runs no query but still makes the window current.
    const int queries = panel->GetQueryCount();
    frame->SendMessage(WM_COMMAND, ID_TB_ARTICLE, 0);
    uitest::ProcessMessages();
    SendOwnedMessage<CHistoryItem>(timeline, VTM_SHOWHISTORY, 0,
                                   std::make_unique<CTimeFramePositionEntry>(panel->GetState()));
    uitest::ProcessMessages();
    EXPECT_EQ(panel->GetQueryCount(), queries);
    EXPECT_EQ(frame->GetCurrentMainWindow(), timeline);
}

TEST_F(TimelineAppTest, APressedThumbnailRecordsTheFrameAndOpensItsItem)
{
    Start(dataDir);
    OpenFromToolbar();
    // The era of the 1700s lists the elements found then with their tiles.
    ASSERT_GT(ChooseEra("Enlightenment"), 0);
    Press(CTimeMachineWin::kFindId);
    ASSERT_FALSE(view->GetMediaSlots().empty());
    ASSERT_FALSE(view->GetArticleSlots().empty());
    frame->GetHistoryList()->Push(std::make_unique<CTimeFramePositionEntry>());

    // A press on an article's thumbnail opens it in the article window.
    const auto& first = view->GetArticleSlots().front();
    ASSERT_NE(first.thumbnail, nullptr);
    const CReference* article = first.reference;
    CRect pressed;
    first.thumbnail->GetWindowRect(&pressed);
    uitest::Click(pressed.CenterPoint());
    uitest::ProcessMessages();
    ASSERT_EQ(RecordingMainWin::Items().size(), 1u);
    EXPECT_EQ(RecordingMainWin::Items().front()->GetRin(), article->GetRin());
    ASSERT_NE(NewestEntry(), nullptr);
    EXPECT_EQ(NewestEntry()->GetTitle(), "Age of Enlightenment") << "the frame is recorded first";

    // A medium opens in the media window with every medium shown.
    const CReference* medium = view->GetMediaSlots().front().reference;
    PostOwnedMessage<CReference>(view, VTM_THUMBCLICK, 0, medium->Clone());
    uitest::ProcessMessages();
    ASSERT_EQ(RecordingMainWin::Entries().size(), 1u);
    const auto* entry = dynamic_cast<const MediaPositionEntry*>(RecordingMainWin::Entries().front().get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetReference()->GetRin(), medium->GetRin());
    EXPECT_EQ(entry->GetMediaList()->GetCount(), static_cast<int>(view->GetMediaSlots().size()));
    EXPECT_EQ(entry->GetSelected(), 0);

    // A kind the time line cannot open is reported.
    auto odd = medium->Clone();
    odd->SetType(0);
    odd->SetUrl("vt://odd");
    PostOwnedMessage<CReference>(view, VTM_THUMBCLICK, 0, std::move(odd));
    uitest::ProcessMessages();
    ASSERT_FALSE(messages.texts.empty());
    EXPECT_EQ(messages.texts.back(), "Bad Media Type in Topic vt://odd");
}

TEST_F(TimelineAppTest, AFrameLeftForAnItemAndBroughtBackIsListedOnce)
{
    Start(dataDir);
    OpenFromToolbar();
    Apply("A1766D");
    const std::vector<std::string> shown = {"1766", "1990's"};
    ASSERT_EQ(HistoryTexts(), shown);
    // The toolbar button again, while the frame is on show.
    frame->SendMessage(WM_COMMAND, ID_TB_TIMEFRAME, 0);
    uitest::ProcessMessages();
    EXPECT_EQ(HistoryTexts(), shown);

    // Find has recorded the frame; opening an item from it adds nothing more.
    PressFirstArticle();
    ASSERT_EQ(RecordingMainWin::Items().size(), 1u);
    EXPECT_EQ(HistoryTexts(), shown);

    // The article's own entry, then Go Back to the frame: the frame shown
    // again heads the list, so the next item opened from it adds nothing.
    frame->GetHistoryList()->Push(std::make_unique<ArticleEntry>("Hydrogen"));
    const int queries = panel->GetQueryCount();
    frame->SendMessage(WM_COMMAND, ID_TB_GOBACK, 0);
    uitest::ProcessMessages();
    EXPECT_EQ(frame->GetCurrentMainWindow(), timeline);
    EXPECT_EQ(panel->GetQueryCount(), queries);
    EXPECT_EQ(HistoryTexts(), shown);
    PressFirstArticle();
    EXPECT_EQ(RecordingMainWin::Items().size(), 2u);
    EXPECT_EQ(HistoryTexts(), shown);

    // Go Back from there reaches the frame before it.
    frame->GetHistoryList()->Push(std::make_unique<ArticleEntry>("Hydrogen"));
    frame->SendMessage(WM_COMMAND, ID_TB_GOBACK, 0);
    uitest::ProcessMessages();
    frame->SendMessage(WM_COMMAND, ID_TB_GOBACK, 0);
    uitest::ProcessMessages();
    EXPECT_EQ(panel->GetDisplayTitle(), "1990's");
    EXPECT_EQ(HistoryTexts(), std::vector<std::string>{"1990's"});
}

TEST_F(TimelineAppTest, ThumbnailsAreMadeAsTheirPlacesComeIntoView)
{
    Start(dataDir);
    OpenFromToolbar();
    ASSERT_GT(ChooseEra("Industrial"), 0);
    Press(CTimeMachineWin::kFindId);
    const int slots = static_cast<int>(view->GetArticleSlots().size() + view->GetMediaSlots().size());
    ASSERT_GT(view->GetScrollMaximum(), 0) << "the era fills more than the view";
    const int first = ThumbnailsMade();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, slots);
    // The thumbnails made stay; a page down makes those that came into view.
    std::vector<const CThumbnail*> made;
    for (const auto& slot : view->GetArticleSlots())
        if (slot.thumbnail)
            made.push_back(slot.thumbnail.get());
    view->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    uitest::ProcessMessages();
    EXPECT_GT(view->GetScrollPosition(), 0);
    EXPECT_GT(ThumbnailsMade(), first);
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(view->GetArticleSlots()[i].thumbnail.get(), made[i]);
    // A thumbnail lies at its place less the scroll position.
    const auto& slot = view->GetArticleSlots().front();
    CRect rect;
    slot.thumbnail->GetWindowRect(&rect);
    view->ScreenToClient(&rect);
    EXPECT_EQ(rect.top, slot.at.y - view->GetScrollPosition());
}

TEST_F(TimelineAppTest, AMissingEraFileIsReportedAndTheWindowIsNotMade)
{
    TempFolder disc;
    for (const auto& file : std::filesystem::directory_iterator(dataDir))
        if (file.path().filename() != "ERASORT.dat" && file.is_regular_file())
            std::filesystem::copy_file(file.path(), disc.Dir() / file.path().filename());
    Start(disc.Path() + "/");
    frame->SendMessage(WM_COMMAND, ID_TB_TIMEFRAME, 0);
    uitest::ProcessMessages();
    ASSERT_FALSE(messages.texts.empty());
    EXPECT_NE(messages.texts.back().find("ERASORT.dat"), std::string::npos) << messages.texts.back();
    auto* window = dynamic_cast<CTimeTravelMainWin*>(frame->GetMainWindow(IDW_TIMEFRAME));
    EXPECT_TRUE(!window || !window->GetSafeHwnd() || !window->GetPanel());
}

TEST_F(TimelineAppTest, TheTimeLineAsTheUserSeesIt)
{
    Start(dataDir);
    OpenFromToolbar();
    ASSERT_GT(ChooseEra("Enlightenment"), 0);
    Press(CTimeMachineWin::kFindId);
    ASSERT_GT(ThumbnailsMade(), 0);
    const uitest::WindowPicture picture = uitest::ComposedPicture(frame->m_hWnd);
    if (const char* shots = std::getenv("VT_SCREENSHOT_DIR"))
        picture.SavePng((std::string(shots) + "/timeline-era.png").c_str());
    // The panel's plate lies across the bottom, centred; in era mode the
    // era label shows white where the digits were.
    CRect panelRect;
    panel->GetWindowRect(&panelRect);
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    const int plateX = panelRect.left - frameRect.left + 5;
    const int plateY = panelRect.top - frameRect.top + 100;
    const COLORREF plate = picture.Pixel(plateX, plateY);
    EXPECT_NE(plate, picture.Pixel(plateX, panelRect.top - frameRect.top - 20)) << "the plate differs from the view";
    CRect labelRect;
    panel->GetEraLabel().GetWindowRect(&labelRect);
    EXPECT_EQ(picture.Pixel(labelRect.left - frameRect.left + 3, labelRect.top - frameRect.top + 3),
              RGB(255, 255, 255));
    EXPECT_FALSE(panel->GetDigitWindow(3).IsWindowVisible());
}

// The view's background draws no grid that the thumbnails could straddle:
// along the margin above the first row and left of the first column it is
// one colour, right to the view's edge.
TEST_F(TimelineAppTest, TheThumbnailBackgroundDrawsNoGrid)
{
    Start(dataDir);
    OpenFromToolbar();
    ASSERT_GT(ThumbnailsMade(), 0);
    const uitest::WindowPicture picture = uitest::ComposedPicture(frame->m_hWnd);
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    CRect client;
    view->GetClientRect(&client);
    view->ClientToScreen(&client);
    client.OffsetRect(-frameRect.left, -frameRect.top);
    const COLORREF background = picture.Pixel(client.left + 5, client.top + 5);
    int other = 0;
    for (int x = client.left; x < client.right; ++x)
        other += picture.Pixel(x, client.top + 5) != background;
    for (int y = client.top; y < client.bottom; ++y)
        other += picture.Pixel(client.left + 5, y) != background;
    EXPECT_EQ(other, 0);
}

// The category list, opened, shows most of its nine names at once.
TEST_F(TimelineAppTest, TheCategoryListShowsSixNamesAtATime)
{
    Start(dataDir);
    OpenFromToolbar();
    Press(CTimeMachineWin::kCategoryDropId);
    CVTListWnd& list = panel->GetCategoryList();
    ASSERT_TRUE(list.IsWindowVisible());
    ASSERT_EQ(list.GetCount(), 9);
    CRect client;
    list.GetClientRect(&client);
    ASSERT_GT(list.GetItemHeight(0), 0);
    EXPECT_GE(client.Height() / list.GetItemHeight(0), 6);
    // It stays inside the panel.
    CRect listRect;
    list.GetWindowRect(&listRect);
    CRect panelRect;
    panel->GetWindowRect(&panelRect);
    EXPECT_LE(listRect.bottom, panelRect.bottom);
}

} // namespace
