/*
 * Opens references of each kind through CNavigationService and checks which requests reach the
 * frame. RecordingFrame stands in for the real frame: it writes each request down as a short line
 * and keeps a copy of the reference, so the tests can compare whole sequences afterwards.
 * OpenTargetOf is checked first as a plain choice from kind and options, and later tests follow
 * the same choice through OpenReference to the window, delivery, media list and place in the
 * article. The remaining tests cover the direct calls for articles, maps, tables and words, and
 * what happens with refused or null input.
 */
#include "content/CHITLST.h"
#include "content/WindowProtocol.h"
#include "content/cref.h"
#include "content/creflst.h"
#include "content/mediakind.h"
#include "navigation/NavigationService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the frame was asked, in one line: "item 8001 post", "hit send",
// "media 2 0" (count of the media offered, or -1 without a list, and the
// selected value), "table", "word <word>" or the reported message.
class RecordingFrame : public CFrameRequests {
public:
    // Answers true, so a false result from the service in these tests comes from the service
    // itself and not from the frame.
    bool ShowItem(int window, std::unique_ptr<CReference> reference, Delivery delivery) override
    {
        Record("item " + std::to_string(window) + Of(delivery), *reference);
        return true;
    }
    void ShowSearchHit(std::unique_ptr<CReference> reference, Delivery delivery) override
    {
        Record(std::string("hit") + Of(delivery), *reference);
    }
    // A null list is written as -1 to keep it apart from an empty one, which would be 0. Titles
    // are added to those of earlier requests, so a test that reuses the frame clears them first.
    void ShowMedia(const CReference& reference, const CReferenceList* media, int selected) override
    {
        Record("media " + std::to_string(media ? media->GetCount() : -1) + " " + std::to_string(selected), reference);
        if (media)
            for (int i = 0; i < media->GetCount(); ++i)
                titles.push_back(media->GetAt(i)->GetTitle().str());
    }
    // Tells a null document apart from a real one, which lets a test see whether the service
    // filled one in.
    void ShowTable(std::unique_ptr<SharedArticleDocument> document) override
    {
        requests.push_back(document ? "table" : "table none");
    }
    void LookUpWord(const CString& word) override { requests.push_back("word " + word.str()); }
    // Like tables and words, a message adds only to requests, because it comes without a
    // reference.
    void ReportBadType(const CString& message) override { requests.push_back(message.str()); }

    // The entries of rins, hits and kept run in step with each other, one for each request that
    // carries a reference. They match the indexes of requests only while no table, word or message
    // has been recorded.
    std::vector<std::string> requests;
    std::vector<DWORD> rins;
    std::vector<const CHitList*> hits;
    // Owns the copies from which the pointers in hits were taken, so it must live as long as those
    // are used. When the vector grows it moves the owning pointers, not the copies themselves.
    std::vector<std::unique_ptr<CReference>> kept;
    std::vector<std::string> titles;

private:
    static const char* Of(Delivery delivery) { return delivery == Delivery::Send ? " send" : " post"; }
    void Record(const std::string& request, const CReference& reference)
    {
        requests.push_back(request);
        rins.push_back(reference.GetRin());
        // The reference passed in may be gone once the request returns, so the hit list is taken
        // from the copy and not from the original.
        kept.push_back(reference.Clone());
        hits.push_back(kept.back()->GetHitList());
    }
};

// The URL stays "vt:5" whatever rin is passed; the message for a refused kind is expected to end
// with it.
std::unique_ptr<CReference> ReferenceOf(int type, DWORD rin = 5)
{
    auto reference = std::make_unique<CReference>();
    reference->SetLocation(rin, 0, 0);
    reference->SetTitle("item");
    reference->SetType(type);
    reference->SetUrl("vt:5");
    return reference;
}

// The numbers start at 100, apart from the 5 that ReferenceOf uses, so a request made with a list
// entry in place of the opened item would show in rins.
std::unique_ptr<CReferenceList> ListOf(std::vector<const char*> titles)
{
    auto list = std::make_unique<CReferenceList>();
    DWORD rin = 100;
    for (const char* title : titles) {
        auto reference = std::make_unique<CReference>();
        reference->SetLocation(rin++, 0, 0);
        reference->SetTitle(title);
        reference->SetType(MEDIA_PICTURE);
        list->Add(std::move(reference));
    }
    return list;
}

// Short names keep the table of cases below readable as columns.
constexpr OpenTarget A = OpenTarget::Article;
constexpr OpenTarget H = OpenTarget::SearchHit;
constexpr OpenTarget M = OpenTarget::Media;
constexpr OpenTarget T = OpenTarget::Atlas;
constexpr OpenTarget R = OpenTarget::Refused;

// Checks the choice alone, without a frame, under three sets of options for each kind.
TEST(NavigationService, EveryKindOpensWhereItsWindowSays)
{
    OpenOptions noFurther;
    noFurther.furtherAsMedia = false;
    OpenOptions search;
    search.searchResult = true;
    struct Case {
        int type;
        OpenTarget byDefault;
        OpenTarget withoutFurther;
        OpenTarget asSearchResult;
    };
    // The kind is compared as a whole value, not bit by bit: an article combined with a picture is
    // refused like an unknown number. A search result is never refused here; what is neither an
    // article nor a map goes to the media. Switching furtherAsMedia off changes only the row of
    // MEDIA_FURTHER.
    const Case cases[] = {
        {0, R, R, M},
        {MEDIA_ARTICLE, A, A, H},
        {MEDIA_TABLE, A, A, M},
        {MEDIA_MAP, T, T, T},
        {MEDIA_ANIMATION, M, M, M},
        {MEDIA_VIDEO, M, M, M},
        {MEDIA_PICTURE, M, M, M},
        {MEDIA_PICTUREANDSOUND, M, M, M},
        {MEDIA_SIMULATION, M, M, M},
        {MEDIA_QTVR, M, M, M},
        {MEDIA_SOUND, M, M, M},
        {MEDIA_FURTHER, M, R, M},
        {MEDIA_MINIARTICLE, R, R, M},
        {MEDIA_VIDEO | MEDIA_SOUND, R, R, M},
        {MEDIA_ALL_MEDIA, R, R, M},
        {MEDIA_PICTURE | MEDIA_FURTHER, R, R, M},
        {MEDIA_ARTICLE | MEDIA_MAP, R, R, M},
        {MEDIA_ARTICLE | MEDIA_PICTURE, R, R, M},
        {0x100000, R, R, M},
    };
    for (const Case& c : cases) {
        // Names the kind in a failure message, since all the rows share the same assertions.
        SCOPED_TRACE(c.type);
        EXPECT_EQ(OpenTargetOf(c.type, {}), c.byDefault);
        EXPECT_EQ(OpenTargetOf(c.type, noFurther), c.withoutFurther);
        EXPECT_EQ(OpenTargetOf(c.type, search), c.asSearchResult);
    }
}

TEST(NavigationService, EachKindBecomesOneFrameRequest)
{
    // The options hold only a plain pointer to this list, so it must outlive every call that uses
    // them.
    const std::unique_ptr<CReferenceList> offered = ListOf({"a", "b"});
    OpenOptions options;
    options.media = offered.get();
    struct Case {
        int type;
        const char* request;
        bool opened;
    };
    const Case cases[] = {
        {MEDIA_ARTICLE, "item 8001 post", true},
        {MEDIA_TABLE, "item 8001 post", true},
        {MEDIA_MAP, "item 8003 post", true},
        {MEDIA_ANIMATION, "media 2 0", true},
        {MEDIA_VIDEO, "media 2 0", true},
        {MEDIA_PICTURE, "media 2 0", true},
        {MEDIA_PICTUREANDSOUND, "media 2 0", true},
        {MEDIA_SIMULATION, "media 2 0", true},
        {MEDIA_QTVR, "media 2 0", true},
        {MEDIA_SOUND, "media 2 0", true},
        {MEDIA_FURTHER, "media 2 0", true},
        {0, "Bad Media Type in Topic vt:5", false},
        {MEDIA_MINIARTICLE, "Bad Media Type in Topic vt:5", false},
        {MEDIA_PICTURE | MEDIA_SOUND, "Bad Media Type in Topic vt:5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new frame for each case lets the test demand exactly one request.
        RecordingFrame frame;
        EXPECT_EQ(CNavigationService(frame).OpenReference(ReferenceOf(c.type), options), c.opened);
        ASSERT_EQ(frame.requests.size(), 1u);
        EXPECT_EQ(frame.requests[0], c.request);
        // A refused kind records a message and no reference, so rins is empty then and must not be
        // indexed.
        if (c.opened) {
            EXPECT_EQ(frame.rins[0], 5u);
        }
    }
}

TEST(NavigationService, SearchResultsOpenArticlesAsHitsAndTheRestAsMedia)
{
    const std::unique_ptr<CReferenceList> results = ListOf({"r"});
    OpenOptions options;
    options.searchResult = true;
    options.media = results.get();
    // Only an article becomes a hit. A map keeps its own window, while a table and even kind 0,
    // which is refused elsewhere, go to the media with the list of results.
    const std::pair<int, const char*> cases[] = {
        {MEDIA_ARTICLE, "hit post"}, {MEDIA_MAP, "item 8003 post"}, {MEDIA_TABLE, "media 1 0"}, {0, "media 1 0"}};
    for (const auto& [type, request] : cases) {
        SCOPED_TRACE(type);
        RecordingFrame frame;
        EXPECT_TRUE(CNavigationService(frame).OpenReference(ReferenceOf(type), options));
        EXPECT_EQ(frame.requests, std::vector<std::string>{request});
    }
    // The same article again, to show that a hit follows the delivery asked for and is not always
    // posted.
    options.delivery = Delivery::Send;
    RecordingFrame frame;
    CNavigationService(frame).OpenReference(ReferenceOf(MEDIA_ARTICLE), options);
    EXPECT_EQ(frame.requests, std::vector<std::string>{"hit send"});
}

TEST(NavigationService, MediaGoWithTheListOfferedOrMadeAndTheSelectedValue)
{
    // The window's own list as it stands, with its selected value.
    const std::unique_ptr<CReferenceList> own = ListOf({"", "Seen"});
    // A list that the window already has is passed on unchanged: its first title stays empty
    // although untitledMedia is set, and selected reaches the frame as 1.
    OpenOptions listed;
    listed.media = own.get();
    listed.selected = 1;
    listed.untitledMedia = "No Title";
    RecordingFrame fromList;
    CNavigationService(fromList).OpenReference(ReferenceOf(MEDIA_VIDEO), listed);
    EXPECT_EQ(fromList.requests, std::vector<std::string>{"media 2 1"});
    EXPECT_EQ(fromList.titles, (std::vector<std::string>{"", "Seen"}));

    // A list made for the item, with a title for the untitled.
    int made = 0;
    OpenOptions making;
    // The lambda counts its calls through a reference to made, which shows when the service really
    // asks for a list.
    making.makeMedia = [&made] {
        ++made;
        return ListOf({"", "Seen", ""});
    };
    making.untitledMedia = "No Title";
    RecordingFrame fromMade;
    CNavigationService service(fromMade);
    service.OpenReference(ReferenceOf(MEDIA_SOUND), making);
    EXPECT_EQ(fromMade.requests, std::vector<std::string>{"media 3 0"});
    EXPECT_EQ(fromMade.titles, (std::vector<std::string>{"No Title", "Seen", "No Title"}));

    // Made only for a media item; kept untitled without a title to give.
    service.OpenReference(ReferenceOf(MEDIA_ARTICLE), making);
    // Neither the article nor the refused kind may cause a list to be made, so made is still 1
    // from the sound opened before. The check has to come before the next sound, which calls the
    // lambda again.
    service.OpenReference(ReferenceOf(0), making);
    EXPECT_EQ(made, 1);
    // With an empty replacement title, the untitled entries stay as they are.
    making.untitledMedia = CString();
    fromMade.titles.clear();
    service.OpenReference(ReferenceOf(MEDIA_SOUND), making);
    EXPECT_EQ(fromMade.titles, (std::vector<std::string>{"", "Seen", ""}));

    // Without any list the entry offers none.
    RecordingFrame bare;
    // With neither a list nor a way to make one, the frame gets a null list, recorded as -1, and
    // the item is still shown.
    CNavigationService(bare).OpenReference(ReferenceOf(MEDIA_PICTURE));
    EXPECT_EQ(bare.requests, std::vector<std::string>{"media -1 0"});
}

TEST(NavigationService, MediaAsTheirReferenceGoToTheMediaWindowPostedOrSent)
{
    // For media, mediaRequest decides how the item travels: SentReference sends even though the
    // delivery is set to Post below. GoBackEntry keeps to the media request and does not use
    // window 8005.
    const std::pair<MediaRequest, const char*> cases[] = {
        {MediaRequest::PostedReference, "item 8005 post"},
        {MediaRequest::SentReference, "item 8005 send"},
        {MediaRequest::GoBackEntry, "media -1 0"},
    };
    for (const auto& [how, request] : cases) {
        OpenOptions options;
        options.mediaRequest = how;
        options.delivery = Delivery::Post;
        RecordingFrame frame;
        CNavigationService service(frame);
        service.OpenReference(ReferenceOf(MEDIA_QTVR), options);
        // Articles and maps go as the delivery says, whatever the media do.
        service.OpenReference(ReferenceOf(MEDIA_ARTICLE), options);
        service.OpenReference(ReferenceOf(MEDIA_MAP), options);
        EXPECT_EQ(frame.requests, (std::vector<std::string>{request, "item 8001 post", "item 8003 post"}));
    }
    // The other direction: with mediaRequest left alone, a table and a map follow delivery, and
    // the table goes to the article window 8001.
    OpenOptions sent;
    sent.delivery = Delivery::Send;
    RecordingFrame frame;
    CNavigationService service(frame);
    service.OpenReference(ReferenceOf(MEDIA_TABLE), sent);
    service.OpenReference(ReferenceOf(MEDIA_MAP), sent);
    EXPECT_EQ(frame.requests, (std::vector<std::string>{"item 8001 send", "item 8003 send"}));
}

TEST(NavigationService, AnArticleOrATableOpensAtThePlaceGiven)
{
    OpenOptions options;
    // Part 203 and offset 120 are expected back unchanged in a hit list of one entry.
    options.articlePlace = CHit(203, 120, 0);
    RecordingFrame frame;
    CNavigationService service(frame);
    // The order matters to the checks below: indexes 0 and 1 are the article and the table, which
    // receive the place, and indexes 2 and 3 are the map and the picture, which must not.
    for (int type : {MEDIA_ARTICLE, MEDIA_TABLE, MEDIA_MAP, MEDIA_PICTURE})
        service.OpenReference(ReferenceOf(type), options);
    ASSERT_EQ(frame.hits.size(), 4u);
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(frame.hits[static_cast<std::size_t>(i)], nullptr);
        ASSERT_EQ(frame.hits[static_cast<std::size_t>(i)]->GetCount(), 1);
        EXPECT_EQ(frame.hits[static_cast<std::size_t>(i)]->GetAt(0)->GetPart(), 203u);
        EXPECT_EQ(frame.hits[static_cast<std::size_t>(i)]->GetAt(0)->GetOffset(), 120u);
    }
    EXPECT_EQ(frame.hits[2], nullptr);
    EXPECT_EQ(frame.hits[3], nullptr);

    RecordingFrame without;
    CNavigationService(without).OpenReference(ReferenceOf(MEDIA_ARTICLE));
    // Without a place the reference carries no hit list at all, rather than an empty one.
    EXPECT_EQ(without.hits[0], nullptr);
}

TEST(NavigationService, ARefusedKindIsReportedUnlessTheWindowIgnoresIt)
{
    OpenOptions quiet;
    quiet.reportRefused = false;
    quiet.furtherAsMedia = false;
    RecordingFrame frame;
    CNavigationService service(frame);
    // Refusal still shows in the return value when the report is switched off.
    EXPECT_FALSE(service.OpenReference(ReferenceOf(0), quiet));
    EXPECT_FALSE(service.OpenReference(ReferenceOf(MEDIA_FURTHER), quiet));
    // A null reference is turned down without a message even under the default options, which do
    // report a refused kind.
    EXPECT_FALSE(service.OpenReference(nullptr));
    EXPECT_TRUE(frame.requests.empty());

    auto untitled = ReferenceOf(MEDIA_MINIARTICLE);
    // With no URL to name, the message ends after "Topic" and its blank.
    untitled->SetUrl(CString());
    EXPECT_FALSE(service.OpenReference(std::move(untitled)));
    EXPECT_EQ(frame.requests, std::vector<std::string>{"Bad Media Type in Topic "});
}

// Posting is the default, and Send must be asked for. The null reference returns false and leaves
// no trace, so there are two requests for three calls, and the numbers 11 and 12 show that they
// kept their order.
TEST(NavigationService, AnArticleAskedForGoesToTheArticleWindowAsTheWindowDelivers)
{
    RecordingFrame frame;
    CNavigationService service(frame);
    EXPECT_TRUE(service.OpenArticle(ReferenceOf(MEDIA_ARTICLE, 11)));
    EXPECT_TRUE(service.OpenArticle(ReferenceOf(MEDIA_ARTICLE, 12), Delivery::Send));
    EXPECT_FALSE(service.OpenArticle(nullptr));
    EXPECT_EQ(frame.requests, (std::vector<std::string>{"item 8001 post", "item 8001 send"}));
    EXPECT_EQ(frame.rins, (std::vector<DWORD>{11, 12}));
}

TEST(NavigationService, MapsAtAPlaceTablesAndWords)
{
    RecordingFrame frame;
    CNavigationService service(frame);
    service.OpenMapAt(4321, CHit(7, 8, 9));
    // The frame records "table" and not "table none", so the service hands over a document even
    // when it is given null.
    service.ShowTable(nullptr);
    // An empty word makes no request, which is why only "comet" appears in the list below.
    service.LookUpWord("");
    service.LookUpWord("comet");
    EXPECT_EQ(frame.requests, (std::vector<std::string>{"item 8003 post", "table", "word comet"}));
    // Index 0 is the map, the only request here with a reference. Its part, offset and length must
    // arrive as the 7, 8 and 9 that were passed in.
    ASSERT_NE(frame.hits[0], nullptr);
    ASSERT_EQ(frame.hits[0]->GetCount(), 1);
    const CHit& place = *frame.hits[0]->GetAt(0);
    EXPECT_EQ(place.GetPart(), 7u);
    EXPECT_EQ(place.GetOffset(), 8u);
    EXPECT_EQ(place.GetLength(), 9u);
}

} // namespace
