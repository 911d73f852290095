// Where the frame takes a word dropped from a text view: the toolbar's
// look-up buttons and the tabs on show, and the delivery to each.

#include "shell/DropTarget.h"
#include "shell/TabWindowBases.h"
#include "shell/cvttlbr.h"

#include "FrameTestSupport.h"

namespace {

// Each test starts with a frame already made and shown. The two tab pointers belong to that frame
// and are borrowed here, so they must not be used once it is destroyed.
class DropTargetTest : public FrameTest {
protected:
    void SetUp() override
    {
        // The base set-up must come first: it locates the discs and registers the window factories
        // that making the frame relies on.
        FrameTest::SetUp();
        MakeFrame();
        search = frame->GetSearchTab();
        dictionary = frame->GetDictionaryTab();
    }
    // The point is in screen coordinates. A hidden window keeps its rectangle, which lets the
    // cases aim at a tab that is not on show.
    static CPoint Centre(CWnd* window)
    {
        CRect rect;
        window->GetWindowRect(&rect);
        return rect.CenterPoint();
    }
    // Both tabs are set on every call, so no case inherits what the one before it left showing.
    void ShowTabs(bool showSearch, bool showDictionary)
    {
        search->ShowWindow(showSearch ? SW_SHOW : SW_HIDE);
        dictionary->ShowWindow(showDictionary ? SW_SHOW : SW_HIDE);
        uitest::ProcessMessages();
    }

    CSearchTabWinBase* search = nullptr;
    CDictionaryTabWinBase* dictionary = nullptr;
};

TEST_F(DropTargetTest, TheButtonsAndTheTabsOnShowTakeTheWordAndNothingElseDoes)
{
    ASSERT_TRUE(search && dictionary);
    CVTToolbar& toolbar = *frame->GetToolbar();
    const CPoint searchButton = Centre(toolbar.GetButton(CVTToolbar::kSearchButton));
    const CPoint dictionaryButton = Centre(toolbar.GetButton(CVTToolbar::kDictionaryButton));
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    // 50 pixels past the bottom right corner: a frame ending at (640, 480) gives (690, 530).
    const CPoint outside(frameRect.right + 50, frameRect.bottom + 50);

    // A failure prints the place as its number, from 0 for the search button to 4 for outside.
    enum Where { SearchButton, DictionaryButton, SearchTab, DictionaryTab, Outside };
    const struct {
        bool searchShown;
        bool dictionaryShown;
        Where where;
        LookupTarget target;
    } cases[] = {
        {false, false, SearchButton, LookupTarget::Search},
        {false, false, DictionaryButton, LookupTarget::Dictionary},
        {false, false, SearchTab, LookupTarget::None},
        {false, false, DictionaryTab, LookupTarget::None},
        {true, false, SearchTab, LookupTarget::Search},
        {true, false, DictionaryButton, LookupTarget::Dictionary},
        {false, true, DictionaryTab, LookupTarget::Dictionary},
        {false, true, SearchButton, LookupTarget::Search},
        // Both on show, one over the other: the search tab takes it.
        {true, true, SearchTab, LookupTarget::Search},
        {true, false, Outside, LookupTarget::None},
    };
    for (const auto& c : cases) {
        ShowTabs(c.searchShown, c.dictionaryShown);
        // The tab centres are taken anew after the tabs are switched, while the button centres
        // were taken once, so the toolbar has to stay where it is throughout the loop.
        const CPoint point = c.where == SearchButton       ? searchButton
                             : c.where == DictionaryButton ? dictionaryButton
                             : c.where == SearchTab        ? Centre(search)
                             : c.where == DictionaryTab    ? Centre(dictionary)
                                                           : outside;
        EXPECT_EQ(DropTargetAt(*frame, point), c.target)
            << "search shown " << c.searchShown << ", dictionary shown " << c.dictionaryShown << ", at " << c.where;
    }
}

TEST_F(DropTargetTest, TheDictionaryLooksTheWordUpAndTheSearchTabTakesItAsItsText)
{
    ASSERT_TRUE(search && dictionary);
    // Dropped from a view inside the frame (its toolbar stands for one).
    const CWnd& view = *frame->GetToolbar();
    // A real word goes with the empty target, so it is the target alone that keeps both tabs
    // hidden. This must be the first delivery, as the later ones open the tabs.
    DeliverDroppedWord(view, {LookupTarget::None, "Nowhere"});
    uitest::ProcessMessages();
    EXPECT_FALSE(Visible(search));
    EXPECT_FALSE(Visible(dictionary));

    DeliverDroppedWord(view, {LookupTarget::Dictionary, "Alps"});
    uitest::ProcessMessages();
    EXPECT_TRUE(Visible(dictionary));
    EXPECT_STREQ(dictionary->GetPendingWord(), "Alps");

    // The second word differs from the first: had the dictionary received this drop as well, its
    // pending word would now be "Rome".
    DeliverDroppedWord(view, {LookupTarget::Search, "Rome"});
    uitest::ProcessMessages();
    EXPECT_TRUE(Visible(search));
    EXPECT_STREQ(search->GetPendingText(), "Rome");
    EXPECT_STREQ(dictionary->GetPendingWord(), "Alps") << "the search text is not looked up";
}

} // namespace
