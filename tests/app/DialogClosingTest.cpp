// The program as vt97 assembles it keeps answering after any of its dialogs
// closes, whichever way the user closes it: Esc, Enter, the Cancel or OK
// button, the caption's close box, or a click outside (which leaves the
// dialog open and in front; Esc then closes it). After each close a
// toolbar button still changes the window on show and a link in the
// article text still opens its article.

#include "app/Registrations.h"
#include "article/cartmnwn.h"
#include "article/cartxtwn.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/cref.h"
#include "content/creffact.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/VirtualKeys.h"
#include "search/CSearchTabWin.h"
#include "shell/CBaseWindow.h"
#include "shell/ShellRegistry.h"
#include "shell/ccredit.h"
#include "shell/cvttlbr.h"
#include "shell/rules/MenuRules.h"
#include "shell/rules/ShellIds.h"
#include "shell/vtapp.h"
#include "support/ProgramName.h"
#include "support/ProgramStart.h"
#include "support/SampleDiscs.h"
#include "toolkit/CGENDLG.h"
#include "toolkit/OwnedMessages.h"

#include "../article/SampleArticles.h"
#include "../shell/ShellTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// One test walks a table of dialogs, each entry holding a function that opens the dialog and the
// ways it can be closed. OpenAndClose installs a modal dialog handler and runs the opener; the
// handler gives the open dialog its mouse or key input and records the first fault as text.
// ExpectTheProgramAnswers then uses the toolbar and an article link on the same frame. One program
// instance serves the whole walk, so whatever a dialog leaves behind meets the next one. The
// feature subsystems have to be registered before StartProgram builds the frame.
void AssembleAsTheProgramDoes()
{
    // A static local is initialised once, so the registration runs once per process although SetUp
    // runs for each test. The comma expression discards the call's result and yields true.
    static const bool assembled = (RegisterFeatureSubsystems(), true);
    (void)assembled;
}

enum class Way { Escape, Enter, CancelButton, OkButton, CloseBox, ClickOutside };

const char* NameOf(Way way)
{
    switch (way) {
    case Way::Escape: return "Esc";
    case Way::Enter: return "Enter";
    case Way::CancelButton: return "Cancel";
    case Way::OkButton: return "OK";
    case Way::CloseBox: return "close box";
    case Way::ClickOutside: return "a click outside";
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return "?";
}

// Gives screen coordinates, which is what uitest::Click is handed throughout this fixture.
POINT CentreOnScreen(CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.CenterPoint();
}

// A dialog the program opens, and the ways it can be closed.
struct DialogCase {
    const char* name;
    // An opener may keep state from one call to the next, as the wildcard case does with its
    // pattern counter.
    mutable std::function<void(CBaseWindow&)> open;
    std::vector<Way> ways;
    UINT okButton = IDOK; // the button that ends the dialog as OK does
};

class DialogClosingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AssembleAsTheProgramDoes();
        const std::string data = SampleDir() + "/discs/VTDS400/info_dat/";
        // Skipping here leaves frame null, and TearDown still runs, which is why it tests frame
        // before ending the program.
        if (SampleDir().empty() || !std::filesystem::exists(data + "KWMST.NDX"))
            GTEST_SKIP() << "the small sample is not built";
        // The .ini files stay behind because the fixture writes its own settings below, under the
        // name this program is started with.
        for (const auto& file : std::filesystem::directory_iterator(SampleDir() + "/program"))
            if (file.path().extension() != ".ini")
                std::filesystem::copy_file(file.path(), folder.File(file.path().filename().string()));
        const std::string program = ProgramNameOfThisProcess("vt97dialogs");
        folder.Write(program + ".ini", SampleProgramSettings());
        frame = StartProgram(app, folder.File(program), messages.texts);
        ASSERT_NE(frame, nullptr);
        // An article with links to other articles: Germany and its neighbours.
        germany = SampleArticleTitled("Germany");
        ASSERT_NE(germany, 0u);
    }
    void TearDown() override
    {
        // Cleared before the program ends, so that a dialog raised during shutdown cannot run a
        // handler whose captured locals are gone.
        uitest::SetModalDialogHandler({});
        if (frame)
            EndProgram(app, frame);
        // What is still queued is run and the rest dropped, so no message reaches the next test.
        uitest::ProcessMessages();
        uitest::DiscardPendingMessages();
    }

    CArticleMainWin* ArticleWindow() const { return dynamic_cast<CArticleMainWin*>(frame->GetArticleWindow()); }

    // Needs the article window and its document to exist. Zero stands for no reference and cannot
    // be mistaken for the article wanted, since SetUp asserts that germany is not zero.
    DWORD ShownArticle() const
    {
        const CReference* reference = ArticleWindow()->GetDocument()->GetReference();
        return reference ? reference->GetRin() : 0;
    }

    // A failed ASSERT returns from this helper only; the test loop notices it later through
    // HasFatalFailure.
    void ClickToolbarButton(int id)
    {
        CDibButton* button = frame->GetToolbar()->GetButton(id);
        ASSERT_NE(button, nullptr);
        uitest::Click(CentreOnScreen(*button));
        uitest::ProcessMessages();
    }

    // A toolbar button makes its window current, and a link of the article
    // on show opens the article it names.
    void ExpectTheProgramAnswers(const std::string& what)
    {
        SCOPED_TRACE(what);
        // Going to the atlas first makes the Article button's effect visible: with the article
        // window already current, a dead button would pass.
        ClickToolbarButton(CVTToolbar::kAtlasButton);
        ASSERT_NE(frame->GetCurrentMainWindow(), nullptr);
        EXPECT_EQ(frame->GetCurrentMainWindow()->GetDlgCtrlID(), IDW_ATLAS) << "the Atlas button acts";
        ClickToolbarButton(CVTToolbar::kArticleButton);
        ASSERT_NE(frame->GetCurrentMainWindow(), nullptr);
        ASSERT_EQ(frame->GetCurrentMainWindow()->GetDlgCtrlID(), IDW_ARTICLE) << "the Article button acts";

        // Each round starts from the same article, whichever one the link of the round before has
        // opened.
        SendOwnedMessage<VTM_SHOWITEM>(ArticleWindow(), IDW_ARTICLE,
                                       ContentServices().GetReferenceFactory()->CreateReference(germany));
        uitest::ProcessMessages();
        ASSERT_EQ(ShownArticle(), germany);
        CArticleTextWin& view = ArticleWindow()->GetTextView();
        // Pending painting is done first, so the link rectangles are read from a view that has
        // been drawn.
        view.UpdateWindow();
        const auto targets = ArticleWindow()->GetDocument()->GetLinkTargets();
        ASSERT_TRUE(targets);
        for (const LinkRectangle& link : view.GetLinkRects().GetRects()) {
            // A rectangle names its target by index, and an index past the end of the list must
            // not reach GetAt.
            if (link.link >= targets->GetSize())
                continue;
            const CString target = targets->GetAt(link.link);
            if (target.Left(5).CompareNoCase("vt://") != 0 || target.Right(3).CompareNoCase("(T)") == 0)
                continue;
            const DWORD expected = ContentServices().GetReferenceFactory()->CreateFromUrl(target)->GetRin();
            // A link to the article already on show would leave the number unchanged even if the
            // click did nothing.
            if (expected == ShownArticle())
                continue;
            uitest::Click(uitest::ToScreen(view.m_hWnd, link.rect.CenterPoint()));
            uitest::ProcessMessages();
            EXPECT_EQ(ShownArticle(), expected) << "the link " << target.GetString() << " acts";
            return;
        }
        // Without this the check would pass silently for an article that offers no suitable link.
        ADD_FAILURE() << "the article on show has an article link";
    }

    // Opens the dialog, closes it the given way through real input, and
    // says what went wrong (empty when the dialog closed as it should).
    std::string OpenAndClose(const DialogCase& dialogCase, Way way)
    {
        std::string fault;
        bool met = false;
        // Type information lives as long as the program, so the pointer stays good after the
        // dialog itself is destroyed.
        const std::type_info* first = nullptr;
        uitest::SetModalDialogHandler([&](CDialog& dialog) {
            // A dialog of another class is a follow-up to the one under test. It is ended at once
            // so that the opener can return, and it does not touch the verdict.
            if (first && typeid(dialog) != *first) {
                dialog.EndDialog(IDOK); // what the closed dialog led to
                return;
            }
            first = &typeid(dialog);
            met = true;
            if (way == Way::ClickOutside) {
                // ExpectTheProgramAnswers leaves the article window current, so in later rounds a
                // click that got through to the Atlas button would show up as a changed window.
                CVTMainWin* before = frame->GetCurrentMainWindow();
                ClickToolbarButton(CVTToolbar::kAtlasButton);
                if (!dialog.ContinueModal())
                    fault = "a click outside closed the dialog";
                else if (frame->GetCurrentMainWindow() != before)
                    fault = "a click outside reached the window the dialog disabled";
                else if (CWnd::GetActiveWindow() != &dialog)
                    fault = "a click outside left the dialog behind";
                // Pressed even after a fault, because the opener may not return while the dialog
                // stays open.
                uitest::PressKey(VK_ESCAPE);
            } else if (way == Way::Escape || way == Way::Enter) {
                uitest::PressKey(way == Way::Escape ? VK_ESCAPE : VK_RETURN);
            } else if (way == Way::CloseBox) {
                auto* generic = dynamic_cast<CGenericDlg*>(&dialog);
                if (!generic) {
                    fault = "the dialog has no close box";
                    return;
                }
                uitest::Click(uitest::ToScreen(dialog.m_hWnd, generic->GetCloseBox().CenterPoint()));
            } else {
                CWnd* button = dialog.GetDlgItem(way == Way::OkButton ? dialogCase.okButton : IDCANCEL);
                if (!button) {
                    fault = std::string("the dialog has no such button: ") + typeid(dialog).name();
                    return;
                }
                uitest::Click(CentreOnScreen(*button));
            }
            // Asked inside the handler, while the dialog object still exists. An earlier fault is
            // kept, as it is the cause.
            if (fault.empty() && dialog.ContinueModal())
                fault = std::string(way == Way::ClickOutside ? "Esc after a click outside" : NameOf(way)) +
                        " did not close the dialog";
        });
        dialogCase.open(*frame);
        // An opener may only have queued the work that brings up its dialog, so the queue is run
        // while the handler is still installed.
        uitest::ProcessMessages();
        uitest::SetModalDialogHandler({});
        if (!met)
            return "the dialog did not open";
        return fault;
    }

    // Members are destroyed in reverse order, so app goes before the recorder and the folder it
    // was started with.
    TempFolder folder;
    MessageRecorder messages;
    CVTApp app;
    CBaseWindow* frame = nullptr;
    DWORD germany = 0;
};

CSearchTabWin* SearchTab(CBaseWindow& frame)
{
    frame.ShowSearchTab();
    uitest::ProcessMessages();
    return dynamic_cast<CSearchTabWin*>(frame.GetSearchTab());
}

void SetMode(CSearchTabWin& tab, int mode)
{
    // The toggle takes no target, so calling it in the right mode already would leave that mode.
    if (tab.m_nSearchMode != mode)
        tab.ToggleSearchMode();
    uitest::ProcessMessages();
}

TEST_F(DialogClosingTest, EveryDialogClosedEveryWayLeavesTheProgramAnswering)
{
    const std::vector<Way> all = {Way::Escape,  Way::Enter,    Way::CancelButton,
                                  Way::OkButton, Way::CloseBox, Way::ClickOutside};
    const auto menu = [](UINT command) {
        // The command is captured by value because the opener outlives the call to menu.
        // SendMessage returns only once the command has been handled.
        return [command](CBaseWindow& frame) { frame.SendMessage(WM_COMMAND, command, 0); };
    };
    const std::vector<DialogCase> cases = {
        {"History", menu(ID_TOOLS_HISTORY), all},
        {"Sticky List", menu(ID_TOOLS_STICKY_LIST), {Way::Escape, Way::Enter, Way::OkButton, Way::CloseBox, Way::ClickOutside}},
        {"Preferences", menu(ID_EDIT_PREFERENCES), all},
        {"About", menu(ID_HELP_ABOUT), {Way::Escape, Way::Enter, Way::OkButton, Way::CloseBox, Way::ClickOutside},
         CCreditsDlg::kCloseButton},
        {"No Topics Found.",
         [](CBaseWindow& frame) {
             CSearchTabWin* tab = SearchTab(frame);
             ASSERT_NE(tab, nullptr);
             // The mode is set before the text, so that the text is looked up as a topic.
             SetMode(*tab, CSearchTabWinBase::TopicSearch);
             tab->SetSearchText(std::make_unique<CString>("qqzxqv"));
         },
         {Way::Escape, Way::Enter, Way::OkButton, Way::CloseBox, Way::ClickOutside}},
        {"WILDCARD WORD LIST",
         [patterns = std::vector<const char*>{"*ium", "*ism", "*ese", "*ite"}, next = size_t{0}](
             CBaseWindow& frame) mutable {
             // A pattern of its own each time: the tab keeps the choice made
             // for a pattern it has listed once.
             CSearchTabWin* tab = SearchTab(frame);
             ASSERT_NE(tab, nullptr);
             SetMode(*tab, CSearchTabWinBase::WordSearch);
             // Four ways of closing use the four patterns once each, indexes 0 to 3. A fifth way
             // would wrap round to the first pattern and meet the remembered choice.
             tab->SetWordBox(0, patterns[next++ % patterns.size()]);
             tab->Search();
         },
         {Way::Escape, Way::CancelButton, Way::CloseBox, Way::ClickOutside}},
    };
    for (const DialogCase& dialogCase : cases) {
        for (Way way : dialogCase.ways) {
            const std::string what = std::string(dialogCase.name) + " closed with " + NameOf(way);
            // A non-fatal check, so the program is still tried after a dialog that closed wrongly.
            EXPECT_EQ(OpenAndClose(dialogCase, way), "") << what;
            ExpectTheProgramAnswers(what);
            // Assertions in the helpers return only from the helpers, so the walk has to be ended
            // here.
            if (HasFatalFailure())
                return;
        }
    }
}

} // namespace
