// The Sticky Notes list on the offscreen platform: the notes' lines, and
// the chosen line opening its own note's topic.

#include "annotationrules/AnnotationServices.h"
#include "annotationrules/csnote.h"
#include "annotationrules/csnrcst.h"
#include "content/cref.h"
#include "shell/cstklist.h"

#include "FrameTestSupport.h"

#include <string>
#include <vector>

namespace {

// The note set, with its file in the test's folder.
class SetServices : public CAnnotationServices {
public:
    explicit SetServices(const TempFolder& folder) : m_appDir(CString(folder.Path() + "/")) {}
    CString GetAppDir() override { return m_appDir; }
    CStickyRecordSet* GetStickyRecordSet() override { return set.get(); }
    std::unique_ptr<CStickyRecordSet> set;

private:
    CString m_appDir;
};

// Records the URL of every topic it is asked to open, however it is routed.
class UrlNavigator : public CFrameRequests {
public:
    // Owns the reference and lets it go on return, so only its URL is kept.
    bool ShowItem(int, std::unique_ptr<CReference> reference, Delivery) override
    {
        opened.push_back(reference->GetUrl().str());
        return true;
    }
    void ShowSearchHit(std::unique_ptr<CReference> reference, Delivery) override
    {
        opened.push_back(reference->GetUrl().str());
    }
    void ShowMedia(const CReference& reference, const CReferenceList*, int) override
    {
        opened.push_back(reference.GetUrl().str());
    }
    void ShowTable(std::unique_ptr<SharedArticleDocument>) override { opened.push_back("table"); }
    void LookUpWord(const CString& word) override { opened.push_back(word.str()); }
    void ReportBadType(const CString& message) override { opened.push_back(message.str()); }
    std::vector<std::string> opened;
};

class StickyListDialogTest : public FrameTest {
protected:
    // The services are registered and the set exists before the frame is made. TearDown goes the
    // other way: the base class cleans up while the set is still there, then the set is deleted
    // and the services are unregistered.
    void SetUp() override
    {
        FrameTest::SetUp();
        RegisterAnnotationServices(&services);
        services.set = std::make_unique<CStickyRecordSet>();
        MakeFrame();
    }
    void TearDown() override
    {
        FrameTest::TearDown();
        services.set.reset();
        RegisterAnnotationServices(nullptr);
    }
    void Add(const char* title, DWORD topic)
    {
        auto* note = new CStickyNote;
        note->SetTitle(title);
        note->SetTopic(topic);
        note->SetStored(TRUE);
        services.set->Add(note);
    }
    // The dialog must really be a CStickyListDlg, since static_cast does not check; a list of
    // another type comes back as null.
    static CStickyListWnd* ListOf(CDialog& shown)
    {
        return dynamic_cast<CStickyListWnd*>(static_cast<CStickyListDlg&>(shown).GetList());
    }
    // Builds the text that opening a topic leaves in the navigator here: a message with the URL in
    // it, not the bare URL that ShowItem would record. As the URL is built from the topic number,
    // it tells notes of the same title apart.
    static std::string OpenedTopic(DWORD topic)
    {
        CReference reference(topic, CString());
        reference.SetLocation(topic, 0, 0);
        reference.BuildUrl();
        return "Bad Media Type in Topic " + reference.GetUrl().str();
    }

    SetServices services{folder};
    UrlNavigator navigator;
};

} // namespace

TEST_F(StickyListDialogTest, ListsEveryNoteAndOpensTheChosenOne)
{
    Add("", 11);
    Add("Same", 12);
    Add("Same", 13);
    // A null entry counts in the set's size, 4 at the end, but gets no line, so the list shows 3.
    services.set->Add(nullptr);
    CStickyListDlg dialog(frame, navigator);
    uitest::SetModalDialogHandler([](CDialog& shown) {
        EXPECT_STREQ(static_cast<CStickyListDlg&>(shown).GetCaption(), "Sticky Notes");
        CStickyListWnd* list = ListOf(shown);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetDlgCtrlID(), static_cast<int>(CHistoryDlg::kListId));
        ASSERT_EQ(list->GetCount(), 3);
        EXPECT_EQ(list->GetItemText(list->GetItemAt(0)), "No Title!");
        EXPECT_EQ(list->GetItemText(list->GetItemAt(1)), "Same");
        EXPECT_EQ(list->GetItemText(list->GetItemAt(2)), "Same");
        // The second of the two same titles, by a double click.
        CRect line;
        // Index 2 is the third line, topic 13. A lookup by title would not be enough, since topic
        // 12 has the same one.
        list->GetItemRect(2, &line);
        uitest::DoubleClick(uitest::ToScreen(list->m_hWnd, {line.left + 10, line.top + 5}));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(navigator.opened, (std::vector<std::string>{OpenedTopic(13)}));
    EXPECT_EQ(services.set->GetSize(), 4);
}

TEST_F(StickyListDialogTest, ANoteGoneWhileTheListIsUpOrNoChoiceOpensNothing)
{
    Add("Alps", 21);
    CStickyListDlg dialog(frame, navigator);
    uitest::SetModalDialogHandler([this](CDialog& shown) {
        CStickyListWnd* list = ListOf(shown);
        ASSERT_EQ(list->GetCount(), 1);
        list->SetCurSel(0);
        // The note goes after the list has been filled and a line selected, so the chosen line now
        // stands for a note that no longer exists. It is deleted before its slot is removed,
        // because afterwards index 0 no longer leads to it.
        delete services.set->GetNote(0);
        services.set->RemoveAt(0);
        shown.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);

    // The set is empty by now, so OK comes with nothing to choose.
    CStickyListDlg empty(frame, navigator);
    uitest::SetModalDialogHandler([](CDialog& shown) {
        EXPECT_EQ(ListOf(shown)->GetCount(), 0);
        shown.SendMessage(WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(empty.DoModal(), IDOK);
    EXPECT_TRUE(navigator.opened.empty());
}

TEST_F(StickyListDialogTest, CancelOpensNothing)
{
    Add("Alps", 21);
    CStickyListDlg dialog(frame, navigator);
    uitest::SetModalDialogHandler([](CDialog& shown) {
        // With a line selected, it is the cancel, not a missing choice, that keeps the topic from
        // opening.
        ListOf(shown)->SetCurSel(0);
        shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(navigator.opened.empty());
}
