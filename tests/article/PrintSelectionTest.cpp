// The print selection: the mask its checks give, the one-range rule, the
// printing order, and the dialog driven inside its modal loop.

#include "rules/ArticleTestSupport.h"

#include "article/rules/PrintSelection.h"
#include "article/cprtsel.h"
#include "platform/ui/Messages.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

namespace {

PrintSelectionChecks Checked(std::initializer_list<int> items)
{
    PrintSelectionChecks checks{};
    for (int i : items)
        checks[static_cast<std::size_t>(i)] = true;
    return checks;
}

TEST(PrintSelectionMaskTest, TheFirstRangeCountsAndEveryOtherItemAddsItsBit)
{
    struct Case {
        std::initializer_list<int> checked;
        UINT mask;
    };
    const Case cases[] = {
        {{}, 0},
        {{0}, 0x200},
        {{2}, 0x80},
        {{1, 3}, 0x100},              // only the first range checked counts
        {{3, 4, 6}, 0x40 | 0x20 | 0x08},
        {{4, 5, 6, 7, 8, 9}, 0x3F},
        {{9}, 0x01},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetPrintSelectionMask(Checked(c.checked)), c.mask);
}

TEST(PrintSelectionMaskTest, ARangeClickClearsTheOtherRangesOnly)
{
    PrintSelectionChecks checks = Checked({0, 2, 5});
    EXPECT_EQ(KeepOneRange(checks, 2), std::vector<int>{0});
    EXPECT_EQ(checks, Checked({2, 5}));
    // Clicking the checked range again (it cleared itself) leaves none.
    checks[2] = false;
    EXPECT_TRUE(KeepOneRange(checks, 2).empty());
    EXPECT_EQ(GetPrintSelectionMask(checks), 0x10u);
    // Other items are not ranges.
    EXPECT_TRUE(KeepOneRange(checks, 5).empty());
}

TEST(PrintSelectionMaskTest, PartsPrintHighestBitFirst)
{
    EXPECT_EQ(GetPrintOrder(0x200 | 0x20 | 0x08 | 0x01), (std::vector<UINT>{0x200, 0x20, 0x08, 0x01}));
    EXPECT_TRUE(GetPrintOrder(0).empty());
    EXPECT_EQ(FindPrintSelectionItem(1001), 9);
    EXPECT_EQ(FindPrintSelectionItem(110), -1);
}

class PrintSelectDialogTest : public ArticleFixture {
protected:
    void TearDown() override
    {
        uitest::SetModalDialogHandler(nullptr);
        parent.DestroyWindow();
        uitest::ProcessMessages();
        ArticleFixture::TearDown();
    }
    void SetUp() override
    {
        ArticleFixture::SetUp();
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "article", WS_POPUP | WS_VISIBLE, CRect(100, 100, 700, 500), nullptr, 0));
    }
    static void ClickItem(CPrintSelectDlg& dialog, int index)
    {
        CRadioButton& item = dialog.GetItem(index);
        CRect rect;
        item.GetClientRect(&rect);
        uitest::Click(uitest::ToScreen(item.m_hWnd, CPoint(6, rect.Height() / 2)));
        uitest::ProcessMessages();
    }
    // Runs the dialog with `act` working on it once it is up: what it
    // returned, and whether `act` left it running (it is cancelled then).
    struct Outcome {
        int result;
        bool stillOpen;
    };
    Outcome RunWith(const std::function<void(CPrintSelectDlg&)>& act)
    {
        bool stillOpen = false;
        uitest::SetModalDialogHandler([&](CDialog& base) {
            auto& dialog = static_cast<CPrintSelectDlg&>(base);
            act(dialog);
            uitest::ProcessMessages();
            stillOpen = dialog.ContinueModal();
            if (stillOpen)
                dialog.SendMessage(WM_COMMAND, CPrintSelectDlg::kCancelId, 0);
        });
        CPrintSelectDlg dialog(&parent);
        const int result = dialog.DoModal();
        return {result, stillOpen};
    }
    static std::vector<bool> States(CPrintSelectDlg& dialog)
    {
        std::vector<bool> states;
        for (int i = 0; i < kPrintSelectionItemCount; ++i)
            states.push_back(dialog.GetItem(i).GetChecked());
        return states;
    }
    CWnd parent;
};

TEST_F(PrintSelectDialogTest, PrintAtOnceChoosesTheEntireArticle)
{
    uitest::SetModalDialogHandler([](CDialog& dialog) {
        dialog.SendMessage(WM_COMMAND, CPrintSelectDlg::kPrintId, 0);
    });
    CPrintSelectDlg dialog(&parent);
    EXPECT_EQ(dialog.DoModal(), 0x200);
}

// The dialog opens with the focus on ENTIRE ARTICLE; Enter prints the
// selection from there or from a later item, as the Print button does.
TEST_F(PrintSelectDialogTest, EnterPrintsWhereverTheFocusIs)
{
    struct Case {
        int focusedItem;
        int expected;
    };
    const Case cases[] = {{-1, 0x200}, {4, 0x200 | 0x20}, {6, 0x200 | 0x08}};
    for (const Case& c : cases) {
        const Outcome outcome = RunWith([&](CPrintSelectDlg& dialog) {
            if (c.focusedItem >= 0)
                ClickItem(dialog, c.focusedItem);
            uitest::PressKey(VK_RETURN);
        });
        EXPECT_FALSE(outcome.stillOpen) << "Enter left the dialog open with item " << c.focusedItem << " clicked";
        EXPECT_EQ(outcome.result, c.expected) << "item " << c.focusedItem;
    }
}

// From the keyboard alone: Tab goes down the items, Space ticks the one
// with the focus, Enter prints from an item and presses a focused button.
TEST_F(PrintSelectDialogTest, TheKeyboardAloneChoosesAndPrints)
{
    struct Case {
        const char* name;
        std::vector<UINT> keys; // pressed in turn from the first item
        bool focusCancel;
        int expected;
    };
    const Case cases[] = {
        {"Space ticks ARTICLE OUTLINE", {VK_TAB, VK_TAB, VK_TAB, VK_TAB, VK_SPACE, VK_RETURN}, false, 0x200 | 0x20},
        {"Space unticks the entire article", {VK_SPACE, VK_RETURN}, false, 0},
        {"Space on CURRENT PAGE takes the range", {VK_TAB, VK_TAB, VK_SPACE, VK_RETURN}, false, 0x80},
        {"Enter on the focused Cancel button", {VK_RETURN}, true, 0},
        {"Space on the focused Cancel button", {VK_SPACE}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = RunWith([&](CPrintSelectDlg& dialog) {
            if (c.focusCancel)
                dialog.GetCancelButton().SetFocus();
            for (const UINT key : c.keys) {
                uitest::PressKey(key);
                uitest::ProcessMessages();
            }
        });
        EXPECT_FALSE(outcome.stillOpen);
        EXPECT_EQ(outcome.result, c.expected);
    }
}

TEST_F(PrintSelectDialogTest, TheWindowTextIsThePaintedCaption)
{
    // A window switcher lists the dialog by its window text.
    CString text;
    uitest::SetModalDialogHandler([&](CDialog& dialog) {
        dialog.GetWindowText(text);
        dialog.EndDialog(IDCANCEL);
    });
    CPrintSelectDlg dialog(&parent);
    dialog.DoModal();
    EXPECT_EQ(text, "PRINT");
}

TEST_F(PrintSelectDialogTest, RangesExcludeEachOther)
{
    std::vector<bool> afterPage;
    std::vector<bool> afterSecondClick;
    bool selectedTextEnabled = true;
    uitest::SetModalDialogHandler([&](CDialog& base) {
        auto& dialog = static_cast<CPrintSelectDlg&>(base);
        selectedTextEnabled = dialog.GetItem(3).IsWindowEnabled();
        ClickItem(dialog, 2);
        afterPage = States(dialog);
        ClickItem(dialog, 2);
        afterSecondClick = States(dialog);
        ClickItem(dialog, 6);
        dialog.SendMessage(WM_COMMAND, CPrintSelectDlg::kPrintId, 0);
    });
    CPrintSelectDlg dialog(&parent);
    dialog.DisableItem(kSelectSelectedText);
    dialog.DisableItem(kSelectEntireArticle); // always offered
    EXPECT_EQ(dialog.DoModal(), 0x08);
    EXPECT_FALSE(selectedTextEnabled);
    EXPECT_EQ(afterPage, (std::vector<bool>{false, false, true, false, false, false, false, false, false, false}));
    EXPECT_EQ(afterSecondClick, std::vector<bool>(10, false));
}

// Escape, the window manager's close and the white square of the caption
// end the dialog as Cancel does: nothing is printed, whatever is checked.
// (Escape's framework answer, IDCANCEL, is the search results' bit.)
TEST_F(PrintSelectDialogTest, EscapeCloseAndTheCaptionSquareEndItWithoutPrinting)
{
    enum class Way { EscapeKey, CloseMessage, CaptionSquare };
    const std::pair<Way, const char*> ways[] = {
        {Way::EscapeKey, "Escape"}, {Way::CloseMessage, "the window manager's close"},
        {Way::CaptionSquare, "the caption's square"}};
    for (const auto& [way, name] : ways) {
        const Outcome outcome = RunWith([way = way](CPrintSelectDlg& dialog) {
            ClickItem(dialog, 4);
            ClickItem(dialog, 8);
            switch (way) {
            case Way::EscapeKey: uitest::PressKey(VK_ESCAPE); break;
            case Way::CloseMessage: dialog.PostMessage(WM_CLOSE, 0, 0); break;
            case Way::CaptionSquare:
                uitest::Click(uitest::ToScreen(dialog.m_hWnd, dialog.GetCaptionBox().CenterPoint()));
                break;
            }
        });
        EXPECT_EQ(outcome.result, 0) << name;
        EXPECT_FALSE(outcome.stillOpen) << name << " left the dialog open";
    }
}

// The dialog as drawn: the item frame's right edge is one unbroken line
// (no item paints over it), and every row of Cancel shows its picture.
TEST_F(PrintSelectDialogTest, TheItemFrameIsWholeAndCancelHasNoUnpaintedRow)
{
    std::optional<uitest::WindowPicture> picture;
    CRect frame;
    CRect cancel;
    int cancelPictureHeight = 0;
    uitest::SetModalDialogHandler([&](CDialog& base) {
        auto& dialog = static_cast<CPrintSelectDlg&>(base);
        dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        uitest::ProcessMessages();
        picture = uitest::ComposedPicture(dialog.m_hWnd);
        frame = dialog.GetItemFrame();
        dialog.GetCancelButton().GetWindowRect(&cancel);
        dialog.ScreenToClient(&cancel);
        if (const CDib* normal = dialog.GetCancelButton().GetStateBitmap(0))
            cancelPictureHeight = normal->GetHeight();
        dialog.SendMessage(WM_COMMAND, CPrintSelectDlg::kCancelId, 0);
    });
    CPrintSelectDlg dialog(&parent);
    dialog.DoModal();
    ASSERT_TRUE(picture);
    const COLORREF edge = picture->Pixel(frame.CenterPoint().x, frame.top);
    for (int y = frame.top; y < frame.bottom; ++y)
        ASSERT_EQ(picture->Pixel(frame.right - 1, y), edge) << "the frame's right edge is broken at y " << y;
    ASSERT_GT(cancelPictureHeight, 0);
    EXPECT_LE(cancel.Height(), cancelPictureHeight);
    for (int x = cancel.left; x < cancel.right; ++x)
        ASSERT_NE(picture->Pixel(x, cancel.bottom - 1), RGB(255, 255, 255)) << "Cancel's last row is unpainted at x " << x;
}

TEST_F(PrintSelectDialogTest, CancelChoosesNothing)
{
    uitest::SetModalDialogHandler([](CDialog& dialog) {
        dialog.SendMessage(WM_COMMAND, CPrintSelectDlg::kCancelId, 0);
    });
    CPrintSelectDlg dialog(&parent);
    EXPECT_EQ(dialog.DoModal(), 0);
}

} // namespace
