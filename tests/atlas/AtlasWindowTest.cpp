// The atlas window over the small sample's maps, hosted in a recording
// frame that hands map requests back as the shell's frame does: the world
// map first, hot-spot links and Zoom Out between maps with their Go Back
// entries, the map search's marked place, the legend and a legend picture
// that cannot be read, printing, a note that outlives the note set, and the
// window's picture on the offscreen platform.

#include "annotationrules/AnnotationServices.h"
#include "annotationrules/StickyMessages.h"
#include "annotationrules/csnrcst.h"
#include "atlas/catlegnd.h"
#include "atlas/catlocat.h"
#include "atlas/catmnwn.h"
#include "atlas/catmpsrc.h"
#include "atlas/rules/catposen.h"
#include "content/CHITLST.h"
#include "media/CMEDCAP.h"
#include "media/cgrfpcwn.h"
#include "platform/testseam/TestSeamPrinting.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/VirtualKeys.h"

#include "../media/SampleMediaFixture.h"

#include <fstream>

namespace {

constexpr DWORD kEurope = 3000300;
constexpr DWORD kFirstCountryMap = 3001000;

// Keeps messages as text for the tests to read instead of showing them. The note set is only
// pointed to; the fixture owns it.
class NoteServices : public CAnnotationServices {
public:
    CString GetAppDir() override { return appDir; }
    void ShowMessage(const CString& text, AnnotationIcon) override { messages.push_back(text.str()); }
    CStickyRecordSet* GetStickyRecordSet() override { return set; }
    CString appDir;
    CStickyRecordSet* set = nullptr;
    std::vector<std::string> messages;
};

// Each test starts with an open atlas on the world map and an empty note set in its own folder.
// The recording frame only notes map requests, so a link changes the map only once
// HandMapRequestsToAtlas has passed the request on.
class AtlasWindowTest : public SampleMediaFixture {
protected:
    void SetUp() override
    {
        SampleMediaFixture::SetUp();
        // A failed assertion in the base SetUp returns only from that function, so the failure has
        // to be checked here before the atlas is opened.
        if (HasFatalFailure())
            return;
        // The note set comes before the atlas, which shows a map and its note icon as soon as it
        // opens.
        UseNoteSetIn(folder);
        OpenAtlas();
    }
    // The note set of a program whose folder is `programFolder`.
    void UseNoteSetIn(const TempFolder& programFolder)
    {
        // The folder is set and the services registered before the set is built, because the set
        // finds its stored notes through them. Replacing noteSet destroys the former set, so
        // notes.set must be pointed at the new one straight after.
        notes.appDir = CString(programFolder.Path().c_str()) + "/";
        RegisterAnnotationServices(&notes);
        noteSet = std::make_unique<CStickyRecordSet>();
        notes.set = noteSet.get();
    }
    void TearDown() override
    {
        uitest::SetModalDialogHandler(nullptr);
        // The atlas goes first, while the note set and the services it uses still exist; then the
        // set, while the services are still registered; the base fixture's frame and sample come
        // last.
        atlas.reset();
        noteSet.reset();
        RegisterAnnotationServices(nullptr);
        SampleMediaFixture::TearDown();
    }
    void OpenAtlas()
    {
        atlas = std::make_unique<CAtlasMainWin>();
        // The tests' fixed pixel positions and panel places rest on this size of 900 by 650.
        ASSERT_TRUE(atlas->CreateMainWin(CRect(0, 0, 900, 650), &frame));
        atlas->ShowWindow(SW_SHOW);
        atlas->Activate(TRUE);
        uitest::ProcessMessages();
    }

    // The maps the frame was asked for go to the atlas, as the shell's frame
    // sends them on; answers how many there were.
    int HandMapRequestsToAtlas()
    {
        int handed = 0;
        for (RecordingFrame::Shown& shown : frame.shown)
            if (shown.window == IDW_ATLAS && shown.reference) {
                // The reference is moved out of the record and its ownership passes with the
                // message. The send is synchronous, so the map has been handled before the next
                // request is looked at.
                SendOwnedMessage<CReference>(atlas.get(), VTM_SHOWITEM, IDW_ATLAS, std::move(shown.reference));
                ++handed;
            }
        // Requests for other windows are dropped here too. A second call therefore answers 0
        // unless something new was asked for, and a later test step can count frame.shown from
        // zero.
        frame.shown.clear();
        uitest::ProcessMessages();
        return handed;
    }
    // A click in the middle of the map's link hot spot to `target`.
    bool ClickHotSpotTo(DWORD target)
    {
        CGrfPictureWin* picture = atlas->GetPictureWindow();
        const CGrfDocument* document = atlas->GetDocument();
        for (int i = 0; picture && document && i < document->GetHotSpotCount(); ++i) {
            const GrfHotSpot* spot = document->GetHotSpot(i);
            if (spot->kind != GrfHotSpot::kindLink || spot->target != target)
                continue;
            const CPoint scroll = picture->GetScrollPosition();
            // Hot spots are kept in picture coordinates, so the scroll position is taken off to
            // get a point in the window. A spot from 100 to 140 across, with the picture scrolled
            // by 50, is clicked at 120 - 50 = 70.
            const CPoint at((spot->left + spot->right) / 2 - scroll.x, (spot->top + spot->bottom) / 2 - scroll.y);
            uitest::Click(uitest::ToScreen(picture->GetSafeHwnd(), at));
            uitest::ProcessMessages();
            return true;
        }
        // No link to the target on this map, or no map at all: nothing was clicked.
        return false;
    }
    void Press(UINT command)
    {
        // The command goes straight to the atlas as a button would report it, so it arrives even
        // when the button is hidden or disabled.
        atlas->SendMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
        uitest::ProcessMessages();
    }
    // A panel may be null or not yet have a window; both count as not shown, so callers need no
    // check of their own.
    bool Shown(CWnd* window) const { return window && window->GetSafeHwnd() && window->IsWindowVisible(); }
    DWORD FirstCountryMapOf(const CGrfDocument& region)
    {
        // Region maps such as 3000300 lie below the limit and are passed over. The comparison is
        // strict, so 3001000 itself is not answered either; 0 means that no link qualified.
        for (int i = 0; i < region.GetHotSpotCount(); ++i)
            if (region.GetHotSpot(i)->kind == GrfHotSpot::kindLink && region.GetHotSpot(i)->target > 3001000)
                return region.GetHotSpot(i)->target;
        return 0;
    }
    std::vector<int> HistoryMaps() const
    {
        std::vector<int> maps;
        // Entries of other windows fail the cast and are left out; the atlas's own keep the order
        // in which they were pushed, the newest last.
        for (const auto& entry : frame.history)
            if (const auto* atlasEntry = dynamic_cast<const CAtlasPositionEntry*>(entry.get()))
                maps.push_back(atlasEntry->GetMapNumber());
        return maps;
    }

    // Members are destroyed in reverse order, so the services object outlives the set and the
    // atlas that reach it through the registration.
    NoteServices notes;
    std::unique_ptr<CStickyRecordSet> noteSet;
    std::unique_ptr<CAtlasMainWin> atlas;
};

TEST_F(AtlasWindowTest, TheWorldMapComesFirstWithOnlyMapSearch)
{
    EXPECT_EQ(atlas->GetMapNumber(), 3000258);
    ASSERT_NE(atlas->GetPictureWindow(), nullptr);
    EXPECT_TRUE(Shown(atlas->GetPictureWindow()));
    EXPECT_TRUE(Shown(&atlas->GetColumnButton(CAtlasMainWin::SearchButton)));
    // The buttons' own numbers are streamed into the failure text, since the loop would otherwise
    // not tell which one was visible.
    for (int button : {CAtlasMainWin::ArticleButton, CAtlasMainWin::ZoomOutButton, CAtlasMainWin::OverlaysButton,
                       CAtlasMainWin::LegendButton})
        EXPECT_FALSE(Shown(&atlas->GetColumnButton(button))) << button;
    EXPECT_EQ(frame.captions.back(), "AROUND THE WORLD");

    // The left strip is tiled, the map area cream, the ruler white.
    const CRect map = [&] {
        CRect rect;
        atlas->GetPictureWindow()->GetWindowRect(&rect);
        atlas->ScreenToClient(&rect);
        return rect;
    }();
    EXPECT_NE(uitest::ClientPixel(atlas->GetSafeHwnd(), 5, 600), RGB(255, 249, 224));
    EXPECT_EQ(uitest::ClientPixel(atlas->GetSafeHwnd(), map.left - 3, map.top), RGB(255, 249, 224));
    EXPECT_EQ(uitest::ClientPixel(atlas->GetSafeHwnd(), 800, 600), RGB(255, 255, 255));
    if (const char* shots = std::getenv("VT_SCREENSHOT_DIR"))
        uitest::ComposedPicture(frame.GetSafeHwnd()).SavePng((std::string(shots) + "/atlas-world.png").c_str());
}

TEST_F(AtlasWindowTest, HotSpotsLeadBetweenMapsAndZoomOutAddsNoGoBackEntry)
{
    ASSERT_TRUE(ClickHotSpotTo(kEurope));
    // The click alone changes nothing in the atlas; it leaves one request with the frame, and the
    // count proves that the spot was hit.
    ASSERT_EQ(HandMapRequestsToAtlas(), 1) << "the world map's region links to its map";
    EXPECT_EQ(atlas->GetMapNumber(), static_cast<int>(kEurope));
    EXPECT_STREQ(atlas->GetMapTitle(), "Europe");
    EXPECT_TRUE(atlas->GetColumnButton(CAtlasMainWin::ZoomOutButton).IsWindowEnabled());
    EXPECT_TRUE(atlas->GetColumnButton(CAtlasMainWin::LegendButton).IsWindowEnabled()) << "a region map has its legend";

    // The country is looked up in the region's own document, which is the one on show only after
    // the request has been handed over.
    const DWORD country = FirstCountryMapOf(*atlas->GetDocument());
    ASSERT_NE(country, 0u);
    ASSERT_TRUE(ClickHotSpotTo(country));
    ASSERT_EQ(HandMapRequestsToAtlas(), 1);
    EXPECT_EQ(atlas->GetMapNumber(), static_cast<int>(country));
    for (int button : {CAtlasMainWin::ArticleButton, CAtlasMainWin::ZoomOutButton, CAtlasMainWin::OverlaysButton,
                       CAtlasMainWin::LegendButton})
        EXPECT_TRUE(atlas->GetColumnButton(button).IsWindowEnabled()) << button;
    ASSERT_NE(atlas->GetLocator(), nullptr) << "a country map has its locator";
    EXPECT_TRUE(Shown(atlas->GetLocator()));
    // An entry is pushed for the map that a link opens, not for the one it leaves: the list holds
    // Europe and the country, and no world map.
    EXPECT_EQ(HistoryMaps(), (std::vector<int>{static_cast<int>(kEurope), static_cast<int>(country)}));

    // From a country map Zoom Out leads to its region, here Europe, and the locator goes away with
    // the country.
    Press(CAtlasMainWin::kZoomOutCommand);
    EXPECT_EQ(atlas->GetMapNumber(), static_cast<int>(kEurope));
    EXPECT_EQ(atlas->GetLocator(), nullptr);
    EXPECT_EQ(HistoryMaps().size(), 2u) << "Zoom Out pushes no entry";

    // Going back to the country's entry shows it again, unmarked, and hands
    // the entry back to the Go Back list.
    std::unique_ptr<CHistoryItem> entry = std::move(frame.history.back());
    frame.history.pop_back();
    SendOwnedMessage<CHistoryItem>(atlas.get(), VTM_SHOWHISTORY, IDW_ATLAS, std::move(entry));
    uitest::ProcessMessages();
    EXPECT_EQ(atlas->GetMapNumber(), static_cast<int>(country));
    EXPECT_EQ(atlas->GetDocument()->GetHitList(), nullptr);
    EXPECT_EQ(HistoryMaps().size(), 2u);

    Press(CAtlasMainWin::kArticleCommand);
    // The map requests were cleared when they were handed over, so the article request is the only
    // one recorded.
    ASSERT_EQ(frame.shown.size(), 1u);
    EXPECT_EQ(frame.shown[0].window, IDW_ARTICLE);
    EXPECT_EQ(frame.shown[0].reference->GetRin(), atlas->GetDocument()->CreateLinkedReference()->GetRin());
}

TEST_F(AtlasWindowTest, AFoundPlaceOpensItsMapMarked)
{
    Press(CAtlasMainWin::kSearchCommand);
    CAtlasMapSearch* search = atlas->GetSearchPanel();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(Shown(search));
    EXPECT_TRUE(atlas->GetColumnButton(CAtlasMainWin::SearchButton).GetCheck());
    CRect rect;
    search->GetWindowRect(&rect);
    atlas->ScreenToClient(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(30, 100)) << "on the world map, left of the panels' place (h = 150)";
    // Typing works without a click because opening the panel puts the focus in its box. Enter
    // looks the prefix up at once, without waiting for the delayed look-up, so "franc" is enough
    // to find France.
    uitest::TypeText("franc");
    uitest::PressKey(VK_RETURN);
    uitest::ProcessMessages();
    ASSERT_EQ(HandMapRequestsToAtlas(), 1);
    EXPECT_STREQ(atlas->GetMapTitle(), "France");
    // A map reached by a search carries a hit list naming the part to mark, whereas one reached
    // through Go Back has none.
    CHitList* hits = atlas->GetDocument()->GetHitList();
    ASSERT_NE(hits, nullptr);
    EXPECT_EQ(hits->GetAt(0)->GetPart(), 220u) << "the country's hot spot is framed";
    EXPECT_FALSE(Shown(search)) << "a new map hides the search";
    EXPECT_FALSE(atlas->GetColumnButton(CAtlasMainWin::SearchButton).GetCheck());
}

// A found capital's caption stays on the map when the atlas, and with it
// the map's window, is made smaller.
TEST_F(AtlasWindowTest, AFoundPlacesCaptionStaysOnTheMapWhenTheWindowShrinks)
{
    Press(CAtlasMainWin::kSearchCommand);
    uitest::TypeText("tokyo");
    uitest::PressKey(VK_RETURN);
    uitest::ProcessMessages();
    ASSERT_EQ(HandMapRequestsToAtlas(), 1);
    CGrfPictureWin* picture = atlas->GetPictureWindow();
    ASSERT_NE(picture, nullptr);
    CWnd* caption = picture->GetCaptionWindow();
    ASSERT_TRUE(caption && caption->IsWindowVisible()) << "the capital's caption shows";
    // Each size is smaller than the one before, so the caption has to be moved inside anew both
    // times, not only placed well when the map is opened.
    for (const CSize size : {CSize(700, 500), CSize(520, 420)}) {
        atlas->MoveWindow(0, 0, size.cx, size.cy);
        uitest::ProcessMessages();
        CRect rect;
        caption->GetWindowRect(&rect);
        // The caption is compared in the picture window's client coordinates, whose origin is its
        // top left corner; hence 0 as the lower limit and the client rectangle's right and bottom
        // as the upper ones.
        picture->ScreenToClient(&rect);
        CRect client;
        picture->GetClientRect(&client);
        EXPECT_LE(rect.right, client.right) << size.cx;
        EXPECT_LE(rect.bottom, client.bottom) << size.cx;
        EXPECT_GE(rect.left, 0) << size.cx;
        EXPECT_GE(rect.top, 0) << size.cx;
    }
}

// The map search opens where its rule puts it for the map on show and the
// window's size, whatever was shown or sized in between: on the world map
// left of the panels' place, on any other map at the panels' place.
TEST_F(AtlasWindowTest, TheMapSearchOpensAtItsOwnPlaceEveryTime)
{
    // Opens the panel, reads its place and closes it again with the same button. Each call
    // therefore starts and ends with the panel closed, so the next one tests a fresh opening.
    const auto openedAt = [&] {
        Press(CAtlasMainWin::kSearchCommand);
        CAtlasMapSearch* search = atlas->GetSearchPanel();
        CRect rect;
        if (search && Shown(search)) {
            search->GetWindowRect(&rect);
            atlas->ScreenToClient(&rect);
        }
        Press(CAtlasMainWin::kSearchCommand);
        EXPECT_FALSE(Shown(search)) << "a second press closes it";
        return rect.TopLeft();
    };
    const CPoint world(30, 100);  // h = 150
    const CPoint other(210, 100); // the panels' place
    EXPECT_EQ(openedAt(), world);
    EXPECT_EQ(openedAt(), world);

    // The smaller window gives the world map's rule a smaller h, and the place it works out is
    // kept from leaving the window on the left. Going back to 900 by 650 must give the first place
    // again, not the held one.
    atlas->MoveWindow(0, 0, 700, 500);
    uitest::ProcessMessages();
    EXPECT_EQ(openedAt(), CPoint(1, 100)) << "h = 116: held at 1";
    atlas->MoveWindow(0, 0, 900, 650);
    uitest::ProcessMessages();
    EXPECT_EQ(openedAt(), world);

    ASSERT_TRUE(ClickHotSpotTo(kEurope));
    HandMapRequestsToAtlas();
    EXPECT_EQ(openedAt(), other);
    // The window is resized with the panel closed; on a region map the place must come out the
    // same as before.
    atlas->MoveWindow(0, 0, 700, 500);
    uitest::ProcessMessages();
    atlas->MoveWindow(0, 0, 900, 650);
    uitest::ProcessMessages();
    EXPECT_EQ(openedAt(), other);
    // Back on the world map, the place must follow the map now on show and not the last one used.
    Press(CAtlasMainWin::kZoomOutCommand);
    EXPECT_EQ(atlas->GetMapNumber(), static_cast<int>(CAtlasMainWin::kWorldMap));
    EXPECT_EQ(openedAt(), world);
}

TEST_F(AtlasWindowTest, MapLegendOpensAndClosesWithItsButton)
{
    ASSERT_TRUE(ClickHotSpotTo(kEurope));
    HandMapRequestsToAtlas();
    // The legend is tried on a country map, which is reached through its region because the world
    // map hides the legend button.
    ASSERT_TRUE(ClickHotSpotTo(FirstCountryMapOf(*atlas->GetDocument())));
    HandMapRequestsToAtlas();
    Press(CAtlasMainWin::kLegendCommand);
    ASSERT_NE(atlas->GetLegendPanel(), nullptr);
    EXPECT_TRUE(Shown(atlas->GetLegendPanel()));
    EXPECT_TRUE(atlas->GetColumnButton(CAtlasMainWin::LegendButton).GetCheck());
    if (const char* shots = std::getenv("VT_SCREENSHOT_DIR"))
        uitest::ComposedPicture(frame.GetSafeHwnd()).SavePng((std::string(shots) + "/atlas-legend.png").c_str());
    // The address is kept to compare after closing and reopening: the same object means the panel
    // was only hidden, with its picture still loaded.
    const CAtlasLegend* first = atlas->GetLegendPanel();
    Press(CAtlasMainWin::kLegendCommand);
    EXPECT_FALSE(Shown(atlas->GetLegendPanel()));
    EXPECT_FALSE(atlas->GetColumnButton(CAtlasMainWin::LegendButton).GetCheck());
    Press(CAtlasMainWin::kLegendCommand);
    EXPECT_EQ(atlas->GetLegendPanel(), first) << "opened again without reading the picture anew";
    EXPECT_TRUE(Shown(atlas->GetLegendPanel()));
}

TEST_F(AtlasWindowTest, PrintingPutsTheMapOnOnePageUnlessPicturePrintingIsOff)
{
    const CString pdf = folder.File("atlas.pdf").c_str();
    EXPECT_TRUE(atlas->CanPrint());
    {
        // The script answers the print dialog only while it is in scope, so Print has to run
        // inside this block. The file is read after the block has ended.
        uitest::PrintToFileScript script(pdf);
        atlas->Print();
    }
    ASSERT_EQ(uitest::PdfPageCount(pdf), 1);
    EXPECT_NE(uitest::PdfPageText(pdf, 1).str().find("The World"), std::string::npos);

    // Edit Copy puts the map with its credit line on the clipboard.
    atlas->Copy();
    const SIZE copied = uitest::ClipboardImageSize();
    const CDib* picture = atlas->GetPictureWindow()->GetPicture();
    ASSERT_NE(picture, nullptr);
    // The copy is exactly as wide as the map's picture but taller, the extra rows being the credit
    // line.
    EXPECT_EQ(copied.cx, picture->GetWidth());
    EXPECT_GT(copied.cy, picture->GetHeight());

    SetPreference("DGP", "Y");
    // Setting the preference does not reach the open atlas by itself; this message makes it look
    // again and disable its Print button.
    atlas->SendMessage(VTM_PREFSCHANGED, 0, 0);
    EXPECT_FALSE(atlas->CanPrint());
    EXPECT_FALSE(atlas->GetPrintButton().IsWindowEnabled());
}

TEST_F(AtlasWindowTest, ANoteOnAMapOutlivesTheNoteSet)
{
    EXPECT_FALSE(atlas->HasNote());
    // The handler has to be set before the Notes button is pressed, because the dialog is modal
    // and Press returns only once it has closed. It fills in both fields and then presses the
    // button that places the note.
    uitest::SetModalDialogHandler([](CDialog& dialog) {
        dialog.GetDlgItem(IDC_STICKY_TITLE)->SetWindowText("Seas");
        dialog.GetDlgItem(IDC_STICKY_TEXT)->SetWindowText("three oceans");
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_STICKY_PLACE, BN_CLICKED),
                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(IDC_STICKY_PLACE)->GetSafeHwnd()));
    });
    Press(CAtlasMainWin::kNotesCommand);
    uitest::SetModalDialogHandler(nullptr);
    // If the note was refused, the first recorded message is printed as the likely reason.
    ASSERT_EQ(noteSet->GetSize(), 1) << (notes.messages.empty() ? std::string("no message") : notes.messages[0]);
    uitest::ProcessMessages();
    EXPECT_TRUE(atlas->HasNote());
    EXPECT_TRUE(atlas->GetNoteIcon().IsWindowVisible());

    // The program ends (the set is written), starts again, opens the atlas.
    atlas.reset();
    // Destroying the set is what writes sticky.nte, so the file is looked for only after this. The
    // size of 1 further down then comes from the file, as the new set has had nothing added to it.
    noteSet.reset();
    ASSERT_TRUE(std::filesystem::exists(folder.Dir() / "sticky.nte"));
    UseNoteSetIn(folder);
    ASSERT_EQ(noteSet->GetSize(), 1);
    OpenAtlas();
    EXPECT_TRUE(atlas->HasNote());
    EXPECT_TRUE(atlas->GetNoteIcon().IsWindowVisible());
}

// The sample's VT.DAT with the legend picture of one map overwritten.
class DamagedLegendTest : public AtlasWindowTest {
protected:
    void SetUp() override
    {
        // Calls the base of AtlasWindowTest directly and skips that class's own SetUp, which would
        // open the atlas before the pictures are damaged. The note set and the atlas are therefore
        // set up at the end here; TearDown is inherited unchanged.
        SampleMediaFixture::SetUp();
        if (HasFatalFailure())
            return;
        const std::filesystem::path disc = folder.Dir() / "disc1";
        // The two data files are copied into the test's folder, so the sample that other tests
        // read stays as it was.
        std::filesystem::create_directories(disc);
        std::filesystem::copy_file(root / "discs/VTDS400/info_dat/VT.DAT", disc / "VT.DAT");
        std::filesystem::copy_file(root / "discs/VTDS400/info_dat/map_loc.dat", disc / "map_loc.dat");
        // The documents share one open data file. It is closed before the path changes, or Load
        // would go on reading the undamaged original.
        CGrfDocument::CloseSharedDataFile();
        services.SetCDPath(1, (disc.string() + "/").c_str());
        const std::unique_ptr<CGrfDocument> world = Load(3000258);
        ASSERT_NE(world, nullptr);
        const DWORD legend = world->GetLegendPictureOffset();
        ASSERT_NE(legend, 0u);
        // Opened for reading as well as writing, because output mode alone would empty the file.
        // Only the bytes written below change, and the length and all other offsets stay valid.
        std::fstream file(disc / "VT.DAT", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(legend);
        // The 13 characters without a terminator replace the start of the picture, so what stands
        // at the offset is no longer a readable picture.
        file.write("NOT A PICTURE", 13);
        // And the locator of the first country map.
        const std::unique_ptr<CGrfDocument> country = Load(kFirstCountryMap);
        ASSERT_NE(country, nullptr);
        ASSERT_NE(country->GetLocatorPictureOffset(), 0u);
        file.seekp(country->GetLocatorPictureOffset());
        file.write("NOT A PICTURE", 13);
        // Closing writes out what is still buffered. The shared file that Load opened is closed
        // next, so that the atlas opens the damaged copy afresh.
        file.close();
        CGrfDocument::CloseSharedDataFile();
        UseNoteSetIn(folder);
        OpenAtlas();
    }
};

TEST_F(DamagedLegendTest, ALegendPictureThatCannotBeReadDisablesTheLegend)
{
    // Two OK answers stand ready before anything is read, since a message box without one would
    // hold up the test.
    uitest::MessageBoxScript boxes({IDOK, IDOK});
    // ShowMap is called on the atlas directly, so no request goes through the frame and nothing
    // has to be handed back.
    atlas->ShowMap(std::make_unique<CReference>(CAtlasMainWin::kWorldMap, CString()));
    // The world map hides its column; its legend button is pressed all the
    // same (as a keyboard press could).
    Press(CAtlasMainWin::kLegendCommand);
    EXPECT_EQ(atlas->GetLegendPanel(), nullptr);
    // The failed reading leaves no panel behind and disables the button, so the legend cannot be
    // asked for again on this map.
    EXPECT_FALSE(atlas->GetColumnButton(CAtlasMainWin::LegendButton).IsWindowEnabled());
    EXPECT_EQ(atlas->GetMapNumber(), 3000258) << "the atlas goes on with its map";

    // A locator picture that cannot be read leaves the map without one.
    atlas->ShowMap(std::make_unique<CReference>(kFirstCountryMap, CString()));
    EXPECT_EQ(atlas->GetMapNumber(), static_cast<int>(kFirstCountryMap));
    // Only the locator is left out: the map number and the picture window show that the country
    // map itself opened.
    EXPECT_EQ(atlas->GetLocator(), nullptr);
    EXPECT_NE(atlas->GetPictureWindow(), nullptr);
}

} // namespace
