/*
 * Drives a note manager through a fake host and checks the messages the host is sent, the titles
 * left in the set and the manager's current note. A query comes first and fixes the topic; an open
 * call then runs a dialog, which a script plays. The open calls depend on that order, since they
 * work on what the query found. Several managers may share one set, and a deletion through one is
 * then announced to the others it concerns.
 */
#include "AnnotationFixture.h"
#include "StickyTestHosts.h"

#include "annotationrules/csnrcst.h"
#include "content/mediakind.h"
#include "platform/core/DialogAnswers.h"

#include <map>

namespace {

constexpr DWORD kArticle = 1000;
constexpr DWORD kOtherArticle = 1001;
constexpr DWORD kMap = 2000;
constexpr DWORD kVideo = 3000;

constexpr WPARAM kAny = static_cast<WPARAM>(-1);

class StickyManagerTest : public AnnotationFixture {
protected:
    void SetUp() override
    {
        AnnotationFixture::SetUp();
        set = std::make_unique<CStickyRecordSet>();
        // Answers 0 for a topic it does not list. The lookup is not tied to the fixture object, so
        // TearDown has to take it out again.
        SetStickyTopicTypeLookup([](DWORD topic) {
            static const std::map<DWORD, int> types = {
                {kArticle, MEDIA_ARTICLE}, {kOtherArticle, MEDIA_ARTICLE}, {kMap, MEDIA_MAP}, {kVideo, MEDIA_VIDEO}};
            auto found = types.find(topic);
            return found == types.end() ? 0 : found->second;
        });
    }
    void TearDown() override
    {
        SetStickyTopicTypeLookup(nullptr);
        set.reset();
        AnnotationFixture::TearDown();
    }

    DWORD Add(const char* title, DWORD topic, const CStickyPosition& position = CStickyPosition())
    {
        // The set is given the raw pointer; a test that empties the set deletes the notes itself.
        auto* note = new CStickyNote;
        note->SetTitle(title);
        note->SetTopic(topic);
        note->SetPosition(position);
        note->SetStored(TRUE);
        set->Add(note);
        return note->GetId();
    }
    std::string Titles() const
    {
        // The comma depends on the text gathered so far, so a first note with an empty title would
        // leave no trace in the result. The set must hold no null entry here.
        std::string titles;
        for (int i = 0; i < set->GetSize(); ++i)
            titles += std::string(titles.empty() ? "" : ",") + set->GetNote(i)->GetTitle().GetString();
        return titles;
    }
    // Three notes of the article among notes of other topics.
    void AddArticleNotes()
    {
        // Set indexes are a 0, m 1, b 2, c 3, so the article's third note is index 2 in its query
        // but 3 in the set. A sort by title shows as a,b,c,m.
        Add("a", kArticle, CStickyPosition(1, 0, 0, 10));
        Add("m", kMap);
        Add("b", kArticle, CStickyPosition(2, 0, 0, 20));
        Add("c", kArticle, CStickyPosition(3, 0, 1, 30));
    }

    std::unique_ptr<CStickyRecordSet> set;
};

struct Reply {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

void ExpectReplies(const std::vector<PostedMessage>& posted, const std::vector<Reply>& expected)
{
    // A failed ASSERT leaves only this helper, not the calling test; it keeps the loop from
    // reading past the end of posted.
    ASSERT_EQ(posted.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(posted[i].message, expected[i].message) << "reply " << i;
        EXPECT_EQ(posted[i].wParam, expected[i].wParam) << "reply " << i;
        EXPECT_EQ(posted[i].lParam, expected[i].lParam) << "reply " << i;
    }
}

TEST_F(StickyManagerTest, QueriesAnswerTheHost)
{
    AddArticleNotes();
    struct Case {
        const char* name;
        std::function<void(CStickyNoteManager&)> query;
        Reply reply;
    };
    // The article with notes answers its count in wParam and 1 in lParam; the other cases leave
    // lParam 0. The two position cases differ by one in the last word, 20 against 21, so a near
    // match does not count.
    const Case cases[] = {
        {"creation without a topic", [](CStickyNoteManager& m) { m.AnnounceCreation(); }, {0x985, 0, 0}},
        {"article with notes", [](CStickyNoteManager& m) { m.QueryArticleNotes("A", kArticle); }, {0x985, 3, 1}},
        {"article without notes", [](CStickyNoteManager& m) { m.QueryArticleNotes("B", kOtherArticle); },
         {0x985, 0, 0}},
        {"reference with a note", [](CStickyNoteManager& m) { m.QueryReferenceNote("M", kMap); }, {0x985, 1, 0}},
        {"reference without a note", [](CStickyNoteManager& m) { m.QueryReferenceNote("V", kVideo); },
         {0x985, 0, 0}},
        {"position with a note",
         [](CStickyNoteManager& m) { m.QueryNoteAtPosition("A", kArticle, CStickyPosition(2, 0, 0, 20)); },
         {0x985, 1, 0}},
        {"position without a note",
         [](CStickyNoteManager& m) { m.QueryNoteAtPosition("A", kArticle, CStickyPosition(2, 0, 0, 21)); },
         {0x985, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        CStickyNoteManager manager(host, set.get());
        c.query(manager);
        ExpectReplies(host.Take(), {c.reply});
    }

    FakeHost host;
    CStickyNoteManager manager(host, set.get());
    EXPECT_EQ(manager.QueryArticleNotes("A", kArticle), 3);
    const std::vector<PostedMessage> posted = host.Take();
    // The message also carries the positions found, in set order and without the map's note.
    ASSERT_EQ(posted[0].positions.size(), 3u);
    EXPECT_TRUE(posted[0].positions[0].IsEqual(CStickyPosition(1, 0, 0, 10)));
    EXPECT_TRUE(posted[0].positions[1].IsEqual(CStickyPosition(2, 0, 0, 20)));
    EXPECT_TRUE(posted[0].positions[2].IsEqual(CStickyPosition(3, 0, 1, 30)));
    // This is the index in the whole set, not in the last query.
    EXPECT_EQ(manager.FindNoteIndex(kMap), 1);
    EXPECT_EQ(manager.FindNoteIndex(kVideo), -1);
}

// One scenario: a query, the message that opens the dialog, what the user
// does in it; then the replies, the set and the manager's current note.
struct Scenario {
    const char* name;
    std::function<void(CStickyNoteManager&)> open;
    // Empty when the dialog opens and nothing is done in it.
    FakeHost::Script script;
    int dialogRuns;
    std::string dialogNote; // the note the dialog opened on
    std::vector<Reply> replies;
    std::string titles;      // the set afterwards, in order
    std::string currentNote; // the manager's current note afterwards
};

TEST_F(StickyManagerTest, DialogStateMachine)
{
    // None of the article's notes lies here, so a display call with this position starts a new
    // one. The lambdas hold only the pointer, so raw must live until the last scenario has run.
    const CStickyPosition place(4, 0, 0, 40);
    const std::unique_ptr<BYTE[]> raw = place.CreateRaw();
    const BYTE* rawPlace = raw.get();
    const Scenario scenarios[] = {
        {"0x984 opens the query's third note; the list holds every topic",
         [](CStickyNoteManager& m) { m.QueryArticleNotes("A", kArticle); m.OnShowNote(2); },
         nullptr, 1, "c", {{0x985, 3, 1}}, "a,m,b,c", "c"},
        {"0x984 outside the query runs nothing",
         [](CStickyNoteManager& m) { m.QueryArticleNotes("A", kArticle); m.OnShowNote(3); },
         nullptr, 0, "", {{0x985, 3, 1}}, "a,m,b,c", "(none)"},
        {"a new map note placed answers (1, 0) and the set is sorted by title",
         [](CStickyNoteManager& m) { m.QueryReferenceNote("Alps", kVideo); m.OnDisplayNote(kAny, nullptr); },
         [](CStickyNoteDialogModel& d) { d.Place("Zebra", "text"); }, 1, "Alps",
         {{0x985, 0, 0}, {0x985, 1, 0}}, "a,b,c,m,Zebra", "Zebra"},
        {"placing on an article runs the article query again",
         [&](CStickyNoteManager& m) { m.QueryArticleNotes("A", kArticle); m.OnDisplayNote(0xFFFF, rawPlace); },
         [](CStickyNoteDialogModel& d) { d.Place("B2", ""); }, 1, "A",
         {{0x985, 3, 1}, {0x985, 4, 1}}, "a,b,B2,c,m", "B2"},
        {"0x982 without a position opens the topic's first note",
         [](CStickyNoteManager& m) { m.QueryReferenceNote("M", kMap); m.OnDisplayNote(kAny, nullptr); },
         nullptr, 1, "m", {{0x985, 1, 0}}, "a,m,b,c", "m"},
        {"SN Delete in edit mode on a new note changes nothing",
         [&](CStickyNoteManager& m) { m.QueryArticleNotes("A", kArticle); m.OnDisplayNote(kAny, rawPlace); },
         [](CStickyNoteDialogModel& d) { d.Delete(); }, 1, "A", {{0x985, 3, 1}}, "a,m,b,c", "A"},
        {"SN Delete of a stored article note answers 0x987",
         [](CStickyNoteManager& m) { m.QueryArticleNotes("A", kArticle); m.OnShowNote(1); },
         [](CStickyNoteDialogModel& d) { d.Delete(); }, 1, "b",
         {{0x985, 3, 1}, {0x987, 0, static_cast<LPARAM>(kArticle)}}, "a,c,m", "(none)"},
        {"deleting a map note answers whether the map still has one",
         [](CStickyNoteManager& m) { m.QueryReferenceNote("M", kMap); m.OnDisplayNote(kAny, nullptr); },
         [](CStickyNoteDialogModel& d) { d.Delete(); }, 1, "m", {{0x985, 1, 0}, {0x985, 0, 0}}, "a,b,c",
         "(none)"},
        {"SN List gives up a new note; deleting a chosen line of another topic",
         [](CStickyNoteManager& m) { m.QueryReferenceNote("V", kVideo); m.OnDisplayNote(kAny, nullptr); },
         [](CStickyNoteDialogModel& d) { d.ShowList(); d.ChooseLine(3); d.Delete(); }, 1, "V",
         {{0x985, 0, 0}, {0x985, 0, 0}}, "a,b,c", "(none)"},
        {"SN Cancel gives up a new note",
         [](CStickyNoteManager& m) { m.QueryReferenceNote("V", kVideo); m.OnNewNote(); },
         [](CStickyNoteDialogModel& d) { d.Cancel(); }, 1, "V", {{0x985, 0, 0}}, "a,m,b,c", "(none)"},
        {"Escape keeps the new note for the manager",
         [](CStickyNoteManager& m) { m.QueryReferenceNote("V", kVideo); m.OnNewNote(); },
         [](CStickyNoteDialogModel& d) { d.Escape(); }, 1, "V", {{0x985, 0, 0}}, "a,m,b,c", "V"},
        {"0x986 at a queried table position makes a note there",
         [](CStickyNoteManager& m) { m.QueryNoteAtPosition("T", kArticle, CStickyPosition(203)); m.OnNewNote(); },
         [](CStickyNoteDialogModel& d) { d.Place("Table", "x"); }, 1, "T", {{0x985, 0, 0}, {0x985, 1, 0}},
         "a,b,c,m,Table", "Table"},
        {"a bad wParam is reported and the dialog runs on the current note",
         [](CStickyNoteManager& m) { m.QueryNoteAtPosition("A", kArticle, CStickyPosition(1, 0, 0, 10)); m.OnDisplayNote(5, nullptr); },
         nullptr, 1, "a", {{0x985, 1, 0}}, "a,m,b,c", "a"},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // The set outlives each scenario, so its notes are deleted by hand and then the slots
        // cleared, or dangling pointers would stay behind. No manager is attached at this moment,
        // since the last one ended with the previous pass.
        for (int i = 0; i < set->GetSize(); ++i)
            delete set->GetNote(i);
        set->RemoveAll();
        AddArticleNotes();
        FakeHost host;
        host.script = s.script;
        // Declared after host, so it is destroyed before the host it posts to.
        CStickyNoteManager manager(host, set.get());
        s.open(manager);
        EXPECT_EQ(host.dialogRuns, s.dialogRuns);
        if (s.dialogRuns > 0) {
            EXPECT_EQ(host.dialogNote, s.dialogNote);
            // Four lines even where the script adds or deletes a note: the count is taken as the
            // dialog opens.
            EXPECT_EQ(host.dialogLines, 4);
        }
        ExpectReplies(host.Take(), s.replies);
        EXPECT_EQ(Titles(), s.titles);
        const CStickyNote* current = manager.GetCurrentNote();
        EXPECT_EQ(current ? current->GetTitle().GetString() : std::string("(none)"), s.currentNote);
        // A new note that was given up or left by Escape must not have reached the set.
        for (int i = 0; i < set->GetSize(); ++i)
            EXPECT_TRUE(set->GetNote(i)->IsStored());
    }
    // Only the scenario with wParam 5 reports anything; -1 and 0xFFFF are both accepted.
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"You should never get to this part of OnDisplayNote"});
}

// Each change the note dialog makes is written while the program runs, so
// that a run ending without its shut-down keeps it.
TEST_F(StickyManagerTest, EveryChangeOfTheSetIsOnTheDiscAtOnce)
{
    const struct {
        const char* name;
        std::function<void(CStickyNoteManager&)> open;
        FakeHost::Script script;
        std::string onDisc; // titles and texts of the file's notes
    } cases[] = {
        {"a new note placed",
         [](CStickyNoteManager& m) { m.QueryReferenceNote("V", kVideo); m.OnDisplayNote(kAny, nullptr); },
         [](CStickyNoteDialogModel& d) { d.Place("New", "words"); }, "a=,b=,c=,m=,New=words"},
        {"a stored note edited",
         [](CStickyNoteManager& m) { m.QueryArticleNotes("A", kArticle); m.OnShowNote(1); },
         [](CStickyNoteDialogModel& d) { d.Place("b", "changed"); }, "a=,b=changed,c=,m="},
        {"the current note deleted",
         [](CStickyNoteManager& m) { m.QueryArticleNotes("A", kArticle); m.OnShowNote(0); },
         [](CStickyNoteDialogModel& d) { d.Delete(); }, "b=,c=,m="},
        {"a line of the list deleted",
         [](CStickyNoteManager& m) { m.QueryReferenceNote("M", kMap); m.OnDisplayNote(kAny, nullptr); },
         [](CStickyNoteDialogModel& d) { d.ShowList(); d.ChooseLine(3); d.Delete(); }, "a=,b=,c="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < set->GetSize(); ++i)
            delete set->GetNote(i);
        set->RemoveAll();
        AddArticleNotes();
        // Puts a=,m=,b=,c= in the file. Each expected text differs from that, if only in its
        // order, so a change that was not written cannot pass.
        ASSERT_TRUE(set->Save());
        FakeHost host;
        host.script = c.script;
        CStickyNoteManager manager(host, set.get());
        c.open(manager);

        // Read while the manager and the fixture's set are still open, so a save on closing cannot
        // have supplied the change.
        std::string onDisc;
        {
            CStickyRecordSet read; // the file as a start after a crash finds it
            for (int i = 0; i < read.GetSize(); ++i)
                onDisc += std::string(onDisc.empty() ? "" : ",") + read.GetNote(i)->GetTitle().GetString() + "=" +
                          read.GetNote(i)->GetText().GetString();
        }
        EXPECT_EQ(onDisc, c.onDisc);
    }
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(StickyManagerTest, SecondDisplayAtTheSamePlaceMakesASecondNote)
{
    FakeHost host;
    host.script = [](CStickyNoteDialogModel& d) { d.Place("n", ""); };
    CStickyNoteManager manager(host, set.get());
    manager.QueryArticleNotes("A", kArticle);
    const std::unique_ptr<BYTE[]> raw = CStickyPosition(2, 0, 0, 5).CreateRaw();
    manager.OnDisplayNote(kAny, raw.get());
    // A given position is not searched for an existing note, so this call starts a new one as
    // well: two separate objects, equal in content.
    manager.OnDisplayNote(kAny, raw.get());
    EXPECT_EQ(set->GetSize(), 2);
    EXPECT_NE(set->GetNote(0), set->GetNote(1));
    EXPECT_TRUE(set->GetNote(0)->IsEqual(*set->GetNote(1)));
}

TEST_F(StickyManagerTest, WithoutANoteSetNothingIsFoundOrPlaced)
{
    FakeHost host;
    host.script = [](CStickyNoteDialogModel& d) { d.Place("n", ""); };
    // A null set is allowed: the query answers 0 and the dialog still opens, with no lines. Place
    // then has nowhere to put the note, so the only reply is the query's, and the note stays
    // current but unstored.
    CStickyNoteManager manager(host, nullptr);
    EXPECT_EQ(manager.QueryArticleNotes("A", kArticle), 0);
    manager.OnDisplayNote(kAny, nullptr);
    EXPECT_EQ(host.dialogRuns, 1);
    EXPECT_EQ(host.dialogLines, 0);
    ExpectReplies(host.Take(), {{0x985, 0, 0}});
    ASSERT_NE(manager.GetCurrentNote(), nullptr);
    EXPECT_FALSE(manager.GetCurrentNote()->IsStored());
}

TEST_F(StickyManagerTest, NoteDeletedThroughOneHostWhileAnotherShowsIt)
{
    AddArticleNotes();
    FakeHost viewer;  // an article view showing the article and its third note
    FakeHost table;   // a window on the same article
    FakeHost atlas;   // showing the map
    FakeHost other;   // an article view on another article
    CStickyNoteManager viewerManager(viewer, set.get());
    CStickyNoteManager tableManager(table, set.get());
    CStickyNoteManager atlasManager(atlas, set.get());
    CStickyNoteManager otherManager(other, set.get());
    viewerManager.QueryArticleNotes("A", kArticle);
    // Makes c this manager's current note, which the deletion below has to clear.
    tableManager.QueryNoteAtPosition("A", kArticle, CStickyPosition(3, 0, 1, 30));
    atlasManager.QueryReferenceNote("M", kMap);
    otherManager.QueryArticleNotes("B", kOtherArticle);
    // Drops the replies to the queries, so that later checks see only what the deletions send.
    for (FakeHost* host : {&viewer, &table, &atlas, &other})
        host->Take();
    ASSERT_STREQ(tableManager.GetCurrentNote()->GetTitle(), "c");

    // The other view's dialog, in list mode, deletes note "c" and then "m".
    other.script = [](CStickyNoteDialogModel& d) {
        d.ShowList();
        d.ChooseLine(2);
        d.Delete();
    };
    otherManager.OnDisplayNote(kAny, nullptr);
    EXPECT_EQ(Titles(), "a,b,m");
    // The note has been deleted, so a manager that kept its pointer would hold a dangling one.
    EXPECT_EQ(tableManager.GetCurrentNote(), nullptr);
    // 0x987 names the deleted note's article, not the one a host shows: other shows 1001 and is
    // still sent 1000.
    ExpectReplies(viewer.Take(), {{0x987, 0, static_cast<LPARAM>(kArticle)}});
    ExpectReplies(table.Take(), {{0x987, 0, static_cast<LPARAM>(kArticle)}});
    ExpectReplies(other.Take(), {{0x987, 0, static_cast<LPARAM>(kArticle)}});
    ExpectReplies(atlas.Take(), {});

    // The viewer's icon of the gone note no longer opens anything; the others still do.
    viewerManager.OnShowNote(2);
    EXPECT_EQ(viewer.dialogRuns, 0);
    viewerManager.OnShowNote(1);
    EXPECT_EQ(viewer.dialogNote, "b");

    other.script = [](CStickyNoteDialogModel& d) {
        d.ShowList();
        d.ChooseLine(2);
        d.Delete();
    };
    otherManager.OnDisplayNote(kAny, nullptr);
    EXPECT_EQ(Titles(), "a,b");
    ExpectReplies(atlas.Take(), {{0x985, 0, 0}});
    ExpectReplies(other.Take(), {{0x985, 0, 0}});
    ExpectReplies(viewer.Take(), {});
    atlasManager.OnDisplayNote(kAny, nullptr);
    // Capital M is the title given to the query; the deleted note was titled m.
    EXPECT_EQ(atlas.dialogNote, "M") << "a new note, not the deleted one";
}

TEST_F(StickyManagerTest, ManagersListenToTheirOwnSetAndForgetASetThatCloses)
{
    AddArticleNotes();
    FakeHost viewer;
    FakeHost elsewhere; // a manager of a second set, on the same article number
    // Declared before the managers, so it still exists when they are destroyed.
    CStickyRecordSet second;
    CStickyNoteManager viewerManager(viewer, set.get());
    CStickyNoteManager elsewhereManager(elsewhere, &second);
    viewerManager.QueryArticleNotes("A", kArticle);
    elsewhereManager.QueryArticleNotes("A", kArticle);
    viewer.Take();
    elsewhere.Take();

    viewer.script = [](CStickyNoteDialogModel& d) {
        d.ShowList();
        d.ChooseLine(0);
        d.Delete();
    };
    viewerManager.OnDisplayNote(kAny, nullptr);
    EXPECT_EQ(Titles(), "b,c,m");
    ExpectReplies(viewer.Take(), {{0x987, 0, static_cast<LPARAM>(kArticle)}});
    ExpectReplies(elsewhere.Take(), {});

    // A manager moved to another set hears that set only; one whose set
    // closes first finds no notes and is destroyed without it.
    elsewhereManager.AttachNoteSet(set.get());
    viewerManager.AttachNoteSet(&second);
    elsewhere.script = viewer.script;
    elsewhereManager.QueryArticleNotes("A", kArticle);
    elsewhereManager.OnDisplayNote(kAny, nullptr);
    EXPECT_EQ(Titles(), "c,m");
    ExpectReplies(viewer.Take(), {});
    // Closes the set under a manager still attached to it. The query must then answer 0 instead of
    // using the old pointer, and TearDown's own reset finds nothing left to do.
    set.reset();
    EXPECT_EQ(elsewhereManager.QueryArticleNotes("A", kArticle), 0);
}

TEST_F(StickyManagerTest, DoubleClickOnAListLineOpensItsTopic)
{
    Add("m", kMap);
    FakeHost host;
    host.script = [](CStickyNoteDialogModel& d) {
        d.ShowList();
        d.OpenLine(0);
    };
    CStickyNoteManager manager(host, set.get());
    manager.QueryReferenceNote("M", kMap);
    manager.OnDisplayNote(kAny, nullptr);
    // Opening a line ends the dialog with IDOK even though the topic itself is refused.
    EXPECT_EQ(host.dialogResult, IDOK);
    // Without a link table the topic's type is unknown here: refused.
    ASSERT_EQ(host.navigator.opened.size(), 1u);
    EXPECT_EQ(host.navigator.opened[0].how, "Bad Media Type in Topic vt:2000");
    EXPECT_EQ(Titles(), "m");
}

} // namespace
