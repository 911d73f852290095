// The media window (8005) in the program over the small sample: every kind
// of item routed to its view from 0x402 and 0x401, the Media List and
// Overlays tabs, the caption switch, the preferences, the disc-swap
// messages around a movie, a panorama and a simulation, printing and
// copying, a note that outlives the program, a thumbnail of the article
// that opens its item here, and a container that cannot be read.

#include "annotations/csnmnwn.h"
#include "annotationrules/StickyMessages.h"
#include "article/ArticleRegistration.h"
#include "content/cgrfdoc.h"
#include "content/clinkmgr.h"
#include "content/cref.h"
#include "content/creflst.h"
#include "content/mediakind.h"
#include "media/CGRFQTWN.h"
#include "media/CGrfSim.h"
#include "media/CMEDCAP.h"
#include "media/CMERSMWN.h"
#include "media/CMedRef.h"
#include "media/MediaWindowRegistration.h"
#include "media/ThumbnailRegistration.h"
#include "media/cgrfpcwn.h"
#include "media/cmrmltab.h"
#include "navigation/NavigationService.h"
#include "platform/testseam/TestSeam.h"
#include "platform/testseam/TestSeamPrinting.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/Cursors.h"
#include "shell/CBaseWindow.h"
#include "shell/Cthmbn.h"
#include "shell/ShellRegistry.h"
#include "shell/cvttlbr.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"
#include "support/SampleDiscs.h"
#include "toolkit/OwnedMessages.h"

#include "../shell/ShellTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Items are requested from a running program through messages to its frame, and the tests then
// look at what the media window holds: its document, its one view, the caption, the buttons and
// the Go Back history. Posted requests take effect only when the queue is run, which the request
// helpers do before they return. The fixture fills the shared shell registry before starting the
// program and empties it after stopping. Stop and Start can also be used within a test to reopen
// the program over the same folder. Items that need the second disc are passed over when its
// movies are absent.
constexpr DWORD kTourPicture = 1'000'600;
constexpr DWORD kEditionPlate = 2'000'461;
constexpr DWORD kWorldMap = 3'000'258;
// This item and the three after it are the ones the tests treat as lying on disc two.
constexpr DWORD kAnimation = 4'010'010;
constexpr DWORD kVideo = 4'020'019;
constexpr DWORD kSimulation = 4'030'001;
constexpr DWORD kPanorama = 4'040'006;

// Holds one program instance at a time. The app sits behind a pointer so that a test can end it
// and start another over the same folder and recorder.
class MediaWindowAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string data = SampleDir() + "/discs/VTDS400/info_dat/";
        if (SampleDir().empty() || !std::filesystem::exists(data + "VT.DAT"))
            GTEST_SKIP() << "the small sample is not built";
        // Kept as a member because each later Start must use the same path, and so the same
        // settings file beside it.
        program = folder.File(ProgramNameOfThisProcess("vt97media"));
        folder.Write(std::filesystem::path(program).filename().string() + ".ini", SampleProgramSettings());
        // Each file is copied only if the sample has it, so a sample without them still runs.
        for (const char* name : {"TOP50.DAT", "firstln.dat"}) {
            if (std::filesystem::exists(SampleDir() + "/program/" + name))
                std::filesystem::copy_file(SampleDir() + "/program/" + name, folder.File(name));
        }
        // The registry has to be filled before Start, since the frame is started against what is
        // registered.
        RegisterArticleViewer(TheShellRegistry());
        RegisterThumbnails(TheShellRegistry());
        RegisterMediaWindow(TheShellRegistry());
        Start();
    }
    void TearDown() override
    {
        // The program ends while its registrations are still in place. They are then taken out
        // because the registry is shared by the whole process and would carry over into other
        // tests.
        Stop();
        TheShellRegistry().mainWindows.erase(IDW_ARTICLE);
        TheShellRegistry().mainWindows.erase(IDW_MEDIA);
        TheShellRegistry().mediaEntry = nullptr;
        TheShellRegistry().thumbnailFactory = nullptr;
        uitest::SetModalDialogHandler(nullptr);
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }
    void Start()
    {
        app = std::make_unique<CVTApp>();
        frame = StartProgram(*app, program, messages.texts);
        // Within SetUp a failure here keeps the test body from running. Called from a test body,
        // it returns from Start only.
        ASSERT_NE(frame, nullptr);
    }
    void Stop()
    {
        // Makes a second call harmless, and covers a test that was skipped before the program
        // started.
        if (!frame)
            return;
        // EndProgram works on the app, so the app can be destroyed only afterwards. Clearing frame
        // then makes Window() return null instead of following a dead pointer.
        EndProgram(*app, frame);
        app.reset();
        frame = nullptr;
    }
    void SetPreference(const char* key, const char* value)
    {
        app->WriteProfileString("Veltrane Multimedia Encyclopedia 1997", key, value);
        // The setting is written in either case. Only a window that already exists needs telling
        // that it has changed.
        if (CMediaResourceMainWin* window = Window())
            window->SendMessage(VTM_PREFSCHANGED);
    }

    // One movie file stands for the whole set: if it is missing, the tests take the second disc's
    // media as not built.
    bool HasDiscTwoMedia() const
    {
        return std::filesystem::exists(SampleDir() + "/discs/VTD2400/info_dat/Movies/AM000010.mov");
    }
    // Null until the window exists, so a test makes a request before it uses the result. The
    // pointer must be fetched again after Stop and Start.
    CMediaResourceMainWin* Window() const
    {
        return frame ? dynamic_cast<CMediaResourceMainWin*>(frame->GetMainWindow(IDW_MEDIA)) : nullptr;
    }
    std::unique_ptr<CReference> Item(DWORD rin) const { return std::make_unique<CReference>(rin, CString()); }
    // Asks the frame to show the item as a thumbnail would (0x402).
    void RequestMedia(DWORD rin, const CReferenceList* list = nullptr, int selected = 0)
    {
        // The entry is given a plain pointer, and item stays owned here until after the queue has
        // been run, so the reference is alive while the message is handled.
        const std::unique_ptr<CReference> item = Item(rin);
        PostOwnedMessage<VTM_SHOWMEDIA>(frame, IDW_MEDIA,
                                        std::make_unique<MediaPositionEntry>(item.get(), list, selected));
        uitest::ProcessMessages();
    }
    // Asks the frame as a hot spot would (0x401).
    void RequestItem(DWORD rin)
    {
        // Ownership of the reference travels with the message, so a new one is made for each
        // request.
        PostOwnedMessage<VTM_SHOWITEM>(frame, IDW_MEDIA, Item(rin));
        uitest::ProcessMessages();
    }
    const MediaPositionEntry* NewestEntry() const
    {
        // Null when the newest entry is not a media entry, which the tests assert against before
        // they read it.
        return dynamic_cast<const MediaPositionEntry*>(frame->GetHistoryList()->Peek());
    }
    std::string ToolbarCaption() const
    {
        const CString* caption = frame->GetToolbar()->GetCaption();
        return caption ? caption->str() : "";
    }
    void Press(UINT id)
    {
        // Sends what a click on the button would send to its parent: the id in the low word,
        // BN_CLICKED in the high word and the button's handle. No mouse is involved, so this does
        // not show that the button is enabled or can be reached.
        Window()->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                              reinterpret_cast<LPARAM>(Window()->GetButton(id)->GetSafeHwnd()));
        uitest::ProcessMessages();
    }

    // The order matters at destruction: the app goes first, then the recorder and last the folder.
    TempFolder folder;
    std::string program;
    MessageRecorder messages;
    std::unique_ptr<CVTApp> app;
    CBaseWindow* frame = nullptr;
};

TEST_F(MediaWindowAppTest, EveryKindIsRoutedToItsViewFromBothRequests)
{
    enum View { Picture, Movie, Simulation };
    // The map is expected in the picture view although its caption is not PICTURE, so view and
    // caption are checked apart.
    const struct {
        DWORD rin;
        View view;
        const char* caption;
        bool discTwo;
    } kinds[] = {
        {kTourPicture, Picture, "PICTURE", false},  {kEditionPlate, Picture, "PICTURE", false},
        {kWorldMap, Picture, "MEDIA", false},       {kAnimation, Movie, "ANIMATION", true},
        {kVideo, Movie, "VIDEO", true},             {kPanorama, Movie, "VIRTUAL REALITY", true},
        {kSimulation, Simulation, "SIMULATION", true},
    };
    // All kinds run in one program, so each item also has to replace the view of the one before,
    // for instance the map's picture by the animation's movie.
    for (const bool asEntry : {true, false}) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::to_string(kind.rin) + (asEntry ? " by 0x402" : " by 0x401"));
            if (kind.discTwo && !HasDiscTwoMedia())
                continue;
            asEntry ? RequestMedia(kind.rin) : RequestItem(kind.rin);
            CMediaResourceMainWin* window = Window();
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(frame->GetCurrentMainWindow(), window);
            ASSERT_NE(window->GetDocument(), nullptr);
            EXPECT_EQ(window->GetDocument()->GetReference()->GetRin(), kind.rin);
            // Each view's presence is compared with the one expected, so the three lines together
            // require that view and rule out the other two.
            EXPECT_EQ(window->GetPictureWindow() != nullptr, kind.view == Picture);
            EXPECT_EQ(window->GetMovieWindow() != nullptr, kind.view == Movie);
            EXPECT_EQ(window->GetSimulation() != nullptr, kind.view == Simulation);
            EXPECT_EQ(ToolbarCaption(), kind.caption);
            EXPECT_TRUE(window->GetCaptionPane()->IsWindowVisible());
            EXPECT_GT(window->GetTitleSize(), 0);
            if (asEntry) {
                // The entry went on Go Back with the container's title.
                ASSERT_NE(NewestEntry(), nullptr);
                EXPECT_EQ(NewestEntry()->GetReference()->GetRin(), kind.rin);
                EXPECT_EQ(NewestEntry()->GetTitle(), window->GetDocument()->GetTitle());
                EXPECT_EQ(NewestEntry()->GetSelected(), 0);
            }
            // Printing is offered for every kind; without a picture it
            // only says that it was asked for.
            EXPECT_TRUE(window->CanPrint());
            if (kind.view != Picture) {
                // The script has to exist before Print is called, to record the box; it goes out
                // of scope with this block, so each kind counts from zero.
                uitest::MessageBoxScript boxes;
                window->Print();
                ASSERT_EQ(boxes.Calls().size(), 1u);
                EXPECT_EQ(boxes.Calls()[0].text, "Print Button Pressed");
            }
        }
    }
}

TEST_F(MediaWindowAppTest, EveryMediaItemOfTheSampleOpens)
{
    const LinkRecordTable* table = app->GetLinkManager()->GetTableHandle();
    ASSERT_NE(table, nullptr);
    int opened = 0;
    for (const LinkRecord& record : *table) {
        const int type = record.GetMediaType();
        // Takes only records that open in the media window, and of those leaves out disc two when
        // its files are absent.
        if (OpenTargetOf(type, OpenOptions{}) != OpenTarget::Media || (record.GetDisc() == 2 && !HasDiscTwoMedia()))
            continue;
        SCOPED_TRACE(record.rin);
        // A container that links to another item shows that item.
        CGrfDocument container;
        CReference reference(record.rin, CString());
        // The container is loaded apart from the program, to learn what the window ought to show
        // before it is asked.
        ASSERT_TRUE(container.Load(reference, FALSE));
        // A linked number of 0 means no link. A record 5 linked to 9 is expected to show 9, and
        // with no link it shows 5.
        const DWORD expected = container.GetLinkedRin() ? container.GetLinkedRin() : record.rin;
        RequestItem(record.rin);
        ASSERT_NE(Window()->GetDocument(), nullptr);
        EXPECT_EQ(Window()->GetDocument()->GetReference()->GetRin(), expected);
        EXPECT_TRUE(Window()->GetPictureWindow() || Window()->GetMovieWindow() || Window()->GetSimulation());
        ++opened;
    }
    // Guards against a filter or a table that lets next to nothing through and so proves nothing.
    EXPECT_GT(opened, 20);
    // The text after the stream operator is evaluated only on failure, so front() is not called on
    // an empty list.
    EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

TEST_F(MediaWindowAppTest, TheSelectedValueDecidesWhetherTheMediaListIsRefilled)
{
    CReferenceList list;
    list.Add(Item(kTourPicture));
    list.Add(Item(20)); // an article: not offered
    list.Add(Item(kEditionPlate));
    // Selected 0 fills the list: three references go in, the article is dropped and two remain.
    RequestMedia(kTourPicture, &list, 0);
    CMediaListTab* tab = Window()->GetMediaListTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetList().GetCount(), 2);

    CReferenceList other;
    other.Add(Item(kWorldMap));
    // Selected 1 changes the item but leaves the list alone. A refill from the other list would
    // bring the count from 2 down to 1.
    RequestMedia(kEditionPlate, &other, 1);
    EXPECT_EQ(Window()->GetDocument()->GetReference()->GetRin(), kEditionPlate);
    EXPECT_EQ(tab->GetList().GetCount(), 2);
    // The request carried 1, but the entry kept for Go Back holds 0.
    EXPECT_EQ(NewestEntry()->GetSelected(), 0);

    // The Media List button shows and hides the tab, checked with it.
    Press(CMediaResourceMainWin::kMediaListButton);
    EXPECT_TRUE(tab->IsWindowVisible());
    EXPECT_TRUE(Window()->GetButton(CMediaResourceMainWin::kMediaListButton)->GetCheck());
    Press(CMediaResourceMainWin::kMediaListButton);
    EXPECT_FALSE(tab->IsWindowVisible());
    EXPECT_FALSE(Window()->GetButton(CMediaResourceMainWin::kMediaListButton)->GetCheck());
}

TEST_F(MediaWindowAppTest, AnOverlayIsShownInPlaceAndGoesOnGoBack)
{
    RequestMedia(kTourPicture);
    CMediaResourceMainWin* window = Window();
    CGrfPictureWin* picture = window->GetPictureWindow();
    ASSERT_NE(picture, nullptr);
    // Taken after the first picture, so that only what the overlay adds is counted.
    const std::size_t entries = frame->GetHistoryList()->GetCount();

    const std::unique_ptr<CReference> overlay = Item(kEditionPlate);
    // This goes to the media window itself, not to the frame, with -1 in place of a window id.
    PostOwnedMessage<VTM_SHOWMEDIA>(window, static_cast<WPARAM>(-1),
                                    std::make_unique<MediaPositionEntry>(overlay.get(), nullptr, 1));
    uitest::ProcessMessages();
    // The view has to be the same object: the overlay changes its document and does not build a
    // new picture window.
    EXPECT_EQ(window->GetPictureWindow(), picture);
    EXPECT_EQ(picture->GetDocument(), window->GetDocument());
    EXPECT_EQ(window->GetDocument()->GetReference()->GetRin(), kEditionPlate);
    EXPECT_EQ(window->GetCaptionPane()->GetDocument(), window->GetDocument());
    EXPECT_EQ(static_cast<std::size_t>(frame->GetHistoryList()->GetCount()), entries + 1);

    // An overlay that cannot be read takes the container on show with it;
    // nothing goes on Go Back.
    auto broken = Item(kEditionPlate);
    // Sends the read to a place that does not hold this item's container, so that loading fails.
    broken->SetLocation(kEditionPlate, 1, 1);
    uitest::MessageBoxScript boxes;
    PostOwnedMessage<VTM_SHOWMEDIA>(window, static_cast<WPARAM>(-1),
                                    std::make_unique<MediaPositionEntry>(broken.get(), nullptr, 1));
    uitest::ProcessMessages();
    EXPECT_EQ(window->GetDocument(), nullptr);
    EXPECT_EQ(window->GetPictureWindow(), picture);
    // The view outlives the container here, so it must let go of its document; a pointer left
    // behind would be followed at the next painting.
    EXPECT_EQ(picture->GetDocument(), nullptr);
    EXPECT_FALSE(picture->HasPicture());
    EXPECT_EQ(window->GetCaptionPane()->GetDocument(), nullptr);
    // Still one more than at the start, from the overlay that did open; the failed one added
    // nothing.
    EXPECT_EQ(static_cast<std::size_t>(frame->GetHistoryList()->GetCount()), entries + 1);
    // Painting has to work with no document and no picture.
    window->UpdateWindow();
}

TEST_F(MediaWindowAppTest, TheCaptionButtonTogglesThePane)
{
    RequestMedia(kTourPicture);
    CMediaResourceMainWin* window = Window();
    CRollButton* button = window->GetButton(CMediaResourceMainWin::kCaptionButton);
    // The pane starts shown. Each press then has to move three things together: the flag, the
    // pane's visibility and the button's check.
    EXPECT_TRUE(button->GetCheck());
    Press(CMediaResourceMainWin::kCaptionButton);
    EXPECT_FALSE(window->IsCaptionShown());
    EXPECT_FALSE(window->GetCaptionPane()->IsWindowVisible());
    EXPECT_FALSE(button->GetCheck());
    Press(CMediaResourceMainWin::kCaptionButton);
    EXPECT_TRUE(window->IsCaptionShown());
    EXPECT_TRUE(window->GetCaptionPane()->IsWindowVisible());
    EXPECT_TRUE(button->GetCheck());
}

TEST_F(MediaWindowAppTest, TimeMediaSwitchedOffAreRefusedOnBothRoads)
{
    // Gives the window something to keep, so that the end of the test can tell a refused request
    // from one that emptied it.
    RequestMedia(kTourPicture);
    SetPreference("DVA", "Y");
    uitest::MessageBoxScript boxes;
    // One request goes by each message, so two boxes mean that each was refused exactly once.
    RequestMedia(kVideo);
    RequestItem(kSimulation);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    for (const auto& call : boxes.Calls())
        EXPECT_EQ(call.text.str(), "Videos, Animations, Simulations, and Virtual Reality have been disabled.");
    EXPECT_EQ(Window()->GetDocument()->GetReference()->GetRin(), kTourPicture);
    EXPECT_NE(Window()->GetPictureWindow(), nullptr);
}

TEST_F(MediaWindowAppTest, PicturePrintingCanBeSwitchedOff)
{
    RequestMedia(kTourPicture);
    EXPECT_TRUE(Window()->CanPrint());
    EXPECT_TRUE(Window()->GetButton(CMediaResourceMainWin::kPrintButton)->IsWindowEnabled());
    // Takes effect on the item already open, because SetPreference notifies the window. The value
    // is in lower case here, and the window has to accept that too.
    SetPreference("DGP", "y");
    EXPECT_FALSE(Window()->CanPrint());
    EXPECT_FALSE(Window()->GetButton(CMediaResourceMainWin::kPrintButton)->IsWindowEnabled());
}

TEST_F(MediaWindowAppTest, ThePrintButtonPrintsThePictureWithItsTitle)
{
    if (!std::filesystem::exists("/usr/bin/pdftotext"))
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    RequestMedia(kTourPicture);
    const CString pdf = folder.File("media.pdf").c_str();
    {
        // The script lives only for this block, so printing to the file is over before the file is
        // read.
        uitest::PrintToFileScript script(pdf);
        Press(CMediaResourceMainWin::kPrintButton);
    }
    // Fatal, because the text of page 1 is read next.
    ASSERT_EQ(uitest::PdfPageCount(pdf), 1);
    EXPECT_NE(uitest::PdfPageText(pdf, 1).str().find("Tour picture"), std::string::npos);

    Window()->Copy();
    // Only the width is compared with the picture's own.
    EXPECT_EQ(uitest::ClipboardImageSize().cx, Window()->GetPictureWindow()->GetPicture()->GetWidth());
}

TEST_F(MediaWindowAppTest, AMovieIsStoppedForASwapAndDroppedWhenTheSwapIsMade)
{
    if (!HasDiscTwoMedia())
        GTEST_SKIP() << "the sample was built without ffmpeg";
    RequestMedia(kVideo);
    CMediaResourceMainWin* window = Window();
    ASSERT_NE(window->GetMovieWindow(), nullptr);
    const auto playing = [&] {
        // Starts at 0, so a call that fills in nothing counts as not playing. The movie window is
        // fetched anew each time, since it can be replaced or gone.
        long info = 0;
        VT_MCGetControllerInfo(window->GetMovieWindow()->GetController(), &info);
        return (info & kMcInfoIsPlaying) != 0;
    };
    EXPECT_TRUE(playing());
    // With no reference given, the answer is the disc of the item on show. Asking also stops the
    // movie, as the next line checks.
    EXPECT_EQ(window->SendMessage(VTM_WHICHDISC, 0, 0), 2);
    EXPECT_FALSE(playing());
    // After a cancelled swap the movie is still loaded in its window.
    window->SendMessage(VTM_DISCSWAPPED, 2, DISC_PROMPT_CANCELLED);
    ASSERT_NE(window->GetMovieWindow(), nullptr);
    EXPECT_TRUE(window->GetMovieWindow()->HasMovie());

    // The question is asked again before the second outcome, since each swap begins with it.
    window->SendMessage(VTM_WHICHDISC, 0, 0);
    window->SendMessage(VTM_DISCSWAPPED, 1, DISC_SWAPPED);
    // Once another disc is in, the movie's file is out of reach, so the whole view goes.
    EXPECT_EQ(window->GetMovieWindow(), nullptr);

    // A panorama is closed for the swap and reopened when it is cancelled.
    RequestMedia(kPanorama);
    ASSERT_NE(window->GetMovieWindow(), nullptr);
    window->SendMessage(VTM_WHICHDISC, 0, 0);
    // Unlike the movie, which was only stopped, the panorama gives up its file at the question
    // while its window stays.
    EXPECT_FALSE(window->GetMovieWindow()->HasMovie());
    window->SendMessage(VTM_DISCSWAPPED, 2, DISC_PROMPT_CANCELLED);
    EXPECT_TRUE(window->GetMovieWindow()->HasMovie());

    // The disc a reference needs.
    const std::unique_ptr<CReference> onDiscOne = Item(kTourPicture);
    // With a reference given, the answer is for that reference: 1 for the picture, although the
    // panorama on show needs disc 2. The test keeps ownership, and SendMessage is done with the
    // pointer when it returns.
    EXPECT_EQ(window->SendMessage(VTM_WHICHDISC, 0, reinterpret_cast<LPARAM>(onDiscOne.get())), 1);
}

TEST_F(MediaWindowAppTest, ASimulationReopensAtItsPlaceAfterACancelledSwap)
{
    if (!HasDiscTwoMedia())
        GTEST_SKIP() << "the sample was built without its media";
    RequestMedia(kSimulation);
    CGrfSim* simulation = Window()->GetSimulation();
    ASSERT_NE(simulation, nullptr);
    ASSERT_NE(simulation->GetSimulationWindow(), nullptr);
    // Read while the simulation is open, because asking for the disc closes its window.
    const CRect before = simulation->GetWindowRect();
    Window()->SendMessage(VTM_WHICHDISC, 0, 0);
    // Only the inner window goes. The CGrfSim object stays, and it is what the reopening works
    // from.
    EXPECT_EQ(simulation->GetSimulationWindow(), nullptr);
    Window()->SendMessage(VTM_DISCSWAPPED, 2, DISC_PROMPT_CANCELLED);
    ASSERT_NE(simulation->GetSimulationWindow(), nullptr);
    EXPECT_EQ(simulation->GetWindowRect(), before);

    Window()->SendMessage(VTM_WHICHDISC, 0, 0);
    Window()->SendMessage(VTM_DISCSWAPPED, 1, DISC_SWAPPED);
    // A completed swap removes the object as well, not just its window.
    EXPECT_EQ(Window()->GetSimulation(), nullptr);
}

TEST_F(MediaWindowAppTest, LeavingTheWindowStopsItsMediaAndGoBackReturns)
{
    RequestMedia(kTourPicture);
    // A second item makes the return distinct: Go Back must bring back this one, the last shown,
    // and not the first.
    RequestMedia(kEditionPlate);
    frame->SendMessage(WM_COMMAND, ID_TB_ARTICLE);
    uitest::ProcessMessages();
    EXPECT_NE(frame->GetCurrentMainWindow(), Window());
    // The media window itself remains, but its view is taken down on leaving, so returning has to
    // build a new one.
    EXPECT_EQ(Window()->GetPictureWindow(), nullptr);
    frame->SendMessage(WM_COMMAND, ID_TB_GOBACK);
    uitest::ProcessMessages();
    EXPECT_EQ(frame->GetCurrentMainWindow(), Window());
    EXPECT_EQ(Window()->GetDocument()->GetReference()->GetRin(), kEditionPlate);
    EXPECT_NE(Window()->GetPictureWindow(), nullptr);
}

TEST_F(MediaWindowAppTest, ANoteOnAMediaItemOutlivesTheProgram)
{
    RequestMedia(kTourPicture);
    EXPECT_FALSE(Window()->HasNotes());
    bool ran = false;
    // The handler plays the user: it fills in both fields and presses the place button. The flag
    // shows that the dialog really opened, without which the note checks would mislead.
    uitest::SetModalDialogHandler([&](CDialog& dialog) {
        ran = true;
        dialog.GetDlgItem(IDC_STICKY_TITLE)->SetWindowText("Tour note");
        dialog.GetDlgItem(IDC_STICKY_TEXT)->SetWindowText("Seen on the tour.");
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STICKY_PLACE, BN_CLICKED),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_STICKY_PLACE)->GetSafeHwnd()));
    });
    Press(CMediaResourceMainWin::kNoteButton);
    uitest::ProcessMessages();
    // The handler refers to a local variable, so it must not outlast this test.
    uitest::SetModalDialogHandler(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(Window()->HasNotes());
    EXPECT_TRUE(Window()->GetNoteIcon().IsWindowVisible());

    // The folder is the only thing both runs share, so a note found afterwards must have been
    // stored there.
    Stop();
    Start();
    RequestMedia(kTourPicture);
    EXPECT_TRUE(Window()->HasNotes());
    EXPECT_TRUE(Window()->GetNoteIcon().IsWindowVisible());
    // Shows that the note belongs to its item and does not turn up on whichever picture is open.
    RequestMedia(kEditionPlate);
    EXPECT_FALSE(Window()->HasNotes());
}

// Every thumbnail below the window, depth first.
void CollectThumbnails(CWnd* window, std::vector<CThumbnail*>& found)
{
    // A thumbnail is added before its own children are searched. Results are appended, so the
    // caller passes an empty list.
    for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (auto* thumbnail = dynamic_cast<CThumbnail*>(child))
            found.push_back(thumbnail);
        CollectThumbnails(child, found);
    }
}

// Looks at direct children only and compares the window text exactly. Null means that none
// matched.
CWnd* FindTextView(CWnd* window)
{
    for (CWnd* child = window->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CString name;
        child->GetWindowText(name);
        if (name == "Article Text")
            return child;
    }
    return nullptr;
}

TEST_F(MediaWindowAppTest, AnArticlesThumbnailOpensItsPictureHere)
{
    constexpr DWORD kTour = 21;
    PostOwnedMessage<VTM_SHOWITEM>(frame, IDW_ARTICLE, Item(kTour));
    uitest::ProcessMessages();
    CWnd* article = frame->GetMainWindow(IDW_ARTICLE);
    ASSERT_NE(article, nullptr);
    article->UpdateWindow();
    uitest::ProcessMessages();
    // The first media thumbnail on show, paging down the text to it.
    CThumbnail* picture = nullptr;
    CWnd* text = FindTextView(article);
    ASSERT_NE(text, nullptr);
    // The limit ends the search in an article with no picture thumbnail, and the assertion after
    // the loop then reports it.
    for (int page = 0; page < 30 && !picture; ++page) {
        // Collected afresh on each page, since scrolling can change which thumbnails exist and
        // which are visible.
        std::vector<CThumbnail*> thumbnails;
        CollectThumbnails(article, thumbnails);
        for (CThumbnail* thumbnail : thumbnails) {
            const CReference* shown = thumbnail->GetReference();
            // The first match is kept, and a thumbnail without a reference is passed over before
            // its type is read.
            if (!picture && thumbnail->IsWindowVisible() && shown && shown->GetType() == MEDIA_PICTURE)
                picture = thumbnail;
        }
        if (!picture) {
            text->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
            text->UpdateWindow();
            uitest::ProcessMessages();
        }
    }
    ASSERT_NE(picture, nullptr);
    // Copied before the click, because the click changes the current window and the thumbnail need
    // not survive that.
    const DWORD rin = picture->GetReference()->GetRin();
    CRect rect;
    picture->GetClientRect(&rect);
    uitest::Click(uitest::ToScreen(picture->GetSafeHwnd(), rect.CenterPoint()));
    uitest::ProcessMessages();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(frame->GetCurrentMainWindow(), Window());
    ASSERT_NE(Window()->GetDocument(), nullptr);
    EXPECT_EQ(Window()->GetDocument()->GetReference()->GetRin(), rin);
    // The article's other media fill the Media List.
    EXPECT_GT(Window()->GetMediaListTab()->GetList().GetCount(), 1);
}

TEST_F(MediaWindowAppTest, ADamagedContainerLeavesTheWindowEmptyButCurrent)
{
    // A good picture comes first, so the test also shows that the failure clears it.
    RequestMedia(kTourPicture);
    auto broken = Item(kTourPicture);
    broken->SetLocation(kTourPicture, 1, 1); // article bytes, not a container
    uitest::MessageBoxScript boxes;
    PostOwnedMessage<VTM_SHOWITEM>(frame, IDW_MEDIA, std::move(broken));
    uitest::ProcessMessages();
    EXPECT_FALSE(boxes.Calls().empty());
    EXPECT_EQ(Window()->GetDocument(), nullptr);
    // Here the view goes too, unlike after a failed overlay, where the picture window stays and is
    // emptied.
    EXPECT_EQ(Window()->GetPictureWindow(), nullptr);
    EXPECT_EQ(frame->GetCurrentMainWindow(), Window());
    EXPECT_EQ(Window()->GetTitleSize(), 0);
    // Printing stays on offer with nothing loaded, so Print must cope with an empty window.
    EXPECT_TRUE(Window()->CanPrint());
    Window()->UpdateWindow();
}

} // namespace

// The sample's movies link to the tour from (10, 10) to (110, 60) of their
// picture; the smallest edition's pictures are 80 by 60.
TEST_F(MediaWindowAppTest, AMoviesLinkHotSpotShowsItsCursorAndOpensWhatItLinksTo)
{
    if (!HasDiscTwoMedia())
        GTEST_SKIP() << "the sample was built without ffmpeg";
    RequestMedia(kAnimation);
    ASSERT_NE(Window(), nullptr);
    CGrfQTWin* movie = Window()->GetMovieWindow();
    ASSERT_NE(movie, nullptr);
    const HWND handle = movie->GetSafeHwnd();
    // The part of the spot inside the picture.
    const CRect spot(10, 10, 80, 60);
    // The pointer over the spot takes the hot-spot cursor and the mouse;
    // away from it, the mouse is let go.
    const CPoint beside(5, 30);
    // Starting beside the spot at (5, 30), left of its edge at 10, gives a known state: the
    // capture is not held before the pointer enters.
    uitest::MouseMove(uitest::ToScreen(handle, beside));
    EXPECT_NE(CWnd::GetCapture(), movie);
    uitest::MouseMove(uitest::ToScreen(handle, spot.CenterPoint()));
    // With the capture held, the movie window also hears of moves outside itself, which lets it
    // notice the pointer leaving.
    EXPECT_EQ(CWnd::GetCapture(), movie);
    // LoadCursor returns the same shared handle for a resource that is already loaded, so handles
    // can be compared.
    const HCURSOR hotSpotCursor = LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(106));
    ASSERT_NE(hotSpotCursor, nullptr);
    EXPECT_EQ(GetCursor(), hotSpotCursor);
    uitest::MouseMove(uitest::ToScreen(handle, beside));
    EXPECT_NE(CWnd::GetCapture(), movie);

    // A click beside the spot leaves the movie on show; one on it opens the tour.
    uitest::Click(uitest::ToScreen(handle, beside));
    uitest::ProcessMessages();
    EXPECT_EQ(frame->GetCurrentMainWindow(), Window());
    // The pointer is moved onto the spot, at (45, 35), before the click, as a real user's would
    // be.
    uitest::MouseMove(uitest::ToScreen(handle, spot.CenterPoint()));
    uitest::Click(uitest::ToScreen(handle, spot.CenterPoint()));
    uitest::ProcessMessages();
    ASSERT_NE(frame->GetMainWindow(IDW_ARTICLE), nullptr);
    EXPECT_EQ(frame->GetCurrentMainWindow(), frame->GetMainWindow(IDW_ARTICLE));
}

// A button with nothing behind it is disabled and drawn grey on the plum
// column, unlike the plum buttons that work.
TEST_F(MediaWindowAppTest, TheOverlaysButtonOfAPictureWithoutOverlaysIsGreyAndDisabled)
{
    RequestMedia(kTourPicture);
    CMediaResourceMainWin* window = Window();
    ASSERT_NE(window, nullptr);
    // The picture must have no overlays for the test to mean anything.
    ASSERT_EQ(window->GetDocument()->GetOverlayReferences(), nullptr);
    CRollButton* overlays = window->GetButton(CMediaResourceMainWin::kOverlaysButton);
    CRollButton* mediaList = window->GetButton(CMediaResourceMainWin::kMediaListButton);
    EXPECT_FALSE(overlays->IsWindowEnabled());
    EXPECT_TRUE(mediaList->IsWindowEnabled());
    // Everything is painted before any pixel is read; otherwise the colours could be from before
    // the buttons took their state.
    window->UpdateWindow();
    overlays->UpdateWindow();
    mediaList->UpdateWindow();
    uitest::ProcessMessages();
    // A point of the face between the rim and the label.
    const COLORREF grey = uitest::ClientPixel(overlays->GetSafeHwnd(), 6, 20);
    const COLORREF plum = uitest::ClientPixel(mediaList->GetSafeHwnd(), 6, 20);
    // The gap between the strongest and weakest channel measures how coloured a pixel is: (128,
    // 128, 128) gives 0 and (120, 60, 110) gives 60. Below 16 counts as grey and above 24 as plum,
    // whatever the brightness.
    const auto spread = [](COLORREF c) {
        const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
        return std::max({r, g, b}) - std::min({r, g, b});
    };
    EXPECT_LT(spread(grey), 16) << std::hex << grey;
    EXPECT_GT(spread(plum), 24) << std::hex << plum;
}

// Every label of every picture and map, clicked in its middle in the media
// window, shows its caption inside the picture.
TEST_F(MediaWindowAppTest, EveryLabelShowsItsCaptionInThePicture)
{
    const LinkRecordTable* table = app->GetLinkManager()->GetTableHandle();
    ASSERT_NE(table, nullptr);
    int labels = 0;
    for (std::size_t r = 0; r < table->size(); ++r) {
        const LinkRecord& record = (*table)[r];
        const int type = record.GetMediaType();
        if (type != MEDIA_PICTURE && type != MEDIA_MAP && type != MEDIA_PICTUREANDSOUND)
            continue;
        RequestMedia(record.rin);
        CGrfPictureWin* picture = Window() ? Window()->GetPictureWindow() : nullptr;
        // An item that did not come up in the picture view has no labels to click and is passed
        // over.
        if (!picture)
            continue;
        // Belongs to the window, so it is read only until the next request replaces it.
        const CGrfDocument* document = Window()->GetDocument();
        CRect client;
        picture->GetClientRect(&client);
        for (int i = 0; i < document->GetHotSpotCount(); ++i) {
            const GrfHotSpot* spot = document->GetHotSpot(i);
            if (spot->kind != GrfHotSpot::kindLabel)
                continue;
            ++labels;
            // Where a user clicks: the middle of the label.
            const CPoint point((spot->left + spot->right) / 2, (spot->top + spot->bottom) / 2);
            ASSERT_TRUE(client.PtInRect(point)) << record.rin << " label " << i << " lies outside the picture";
            // HitTest counts from 1 while GetHotSpot counts from 0, hence i + 1. If another spot
            // lay on top, the click would test the wrong one.
            ASSERT_EQ(document->HitTest(point.x, point.y), i + 1)
                << record.rin << " label " << i << " is covered by another hot spot";
            uitest::MouseMove(uitest::ToScreen(picture->GetSafeHwnd(), point));
            uitest::Click(uitest::ToScreen(picture->GetSafeHwnd(), point));
            uitest::ProcessMessages();
            const CHotSpotCaption* caption = picture->GetCaptionWindow();
            ASSERT_NE(caption, nullptr) << record.rin << " label " << i;
            EXPECT_FALSE(caption->BuildCaptionMarkup(document->GetHotSpotStringId(i + 1)).IsEmpty())
                << record.rin << " label " << i;
            EXPECT_TRUE(caption->IsWindowVisible()) << record.rin << " label " << i;
            CRect shown;
            caption->GetWindowRect(&shown);
            // The caption's rectangle comes in screen coordinates and has to be brought into the
            // picture's before the two can be compared.
            picture->ScreenToClient(&shown);
            CRect inside;
            // Measures the part of the caption inside the picture. In a picture 120 wide, a
            // caption from 100 to 160 overlaps by only 20 and fails, although its window is
            // visible.
            EXPECT_TRUE(inside.IntersectRect(&shown, &client) && inside.Width() > 50 && inside.Height() > 10)
                << record.rin << " label " << i << " caption at " << shown.left << "," << shown.top;
        }
    }
    // Without this a sample with no labels would pass with nothing checked.
    EXPECT_GT(labels, 0);
}
