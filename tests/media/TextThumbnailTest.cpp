/*
 * Builds text thumbnails from references made in memory and checks their title words, size,
 * painted pixels, cursor, status texts and clicks. The fixture's Make creates a thumbnail in the
 * shared host window at (10, 10), and the host records the status texts and clicks that the tests
 * read back. Painted pixels come from a composed picture of the host, so a test updates the window
 * and processes messages before it takes one. SetUp registers the palettes, and TearDown withdraws
 * them before the fixture's members are destroyed.
 */
#include "ThumbnailHost.h"

#include "media/ctxtthmb.h"
#include "platform/testseam/TestSeam.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Resources.h"
#include "support/ProgramPalettes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr COLORREF kCream = RGB(255, 249, 224);

// The reference is filled by hand, without a link table, so the tests choose the rin freely and
// look for the same number in the host's clicks.
CReference MakeArticle(DWORD rin, const char* title)
{
    CReference reference;
    reference.SetLocation(rin, 0, 1);
    reference.SetType(MEDIA_ARTICLE);
    reference.SetTitle(title);
    return reference;
}

// An online item whose file is not in the download folder yet.
class NotDownloadedReference : public CReference {
public:
    using CReference::CReference;
    BOOL IsAvailable() const override { return FALSE; }
    // Cloning must keep the derived type: a copy made as a plain CReference would lose the
    // override above and answer IsAvailable as the base class does.
    std::unique_ptr<CReference> Clone() const override { return std::make_unique<NotDownloadedReference>(*this); }
};

class TextThumbnailTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterToolkitServices(&palettes); }
    void TearDown() override
    {
        RegisterToolkitServices(nullptr);
        uitest::DiscardPendingMessages();
    }

    // A null title is passed on as a null pointer, which is different from an empty title. Both
    // strings are locals and end with this call, while the thumbnail lives on with the caller.
    std::unique_ptr<CTextThumbnail> Make(const CReference& reference, const char* firstLine,
                                         const char* title = nullptr)
    {
        const CString line(firstLine);
        const CString given(title ? title : "");
        auto thumbnail = std::make_unique<CTextThumbnail>(reference, &line, title ? &given : nullptr);
        EXPECT_TRUE(thumbnail->Create(&host, 10, 10));
        return thumbnail;
    }

    ProgramPalettes palettes;
    ThumbnailHost host;
};

TEST_F(TextThumbnailTest, TheTitleWordsAreTheTitleWhenTheFirstLineBeginsWithIt)
{
    // The blanks around the stored title must not spoil the match: trimmed, it is the first two
    // words of the first line. When the line begins otherwise, just its first word, "The", counts
    // as the title.
    const CReference reference = MakeArticle(1234, "  Mount Everest ");
    const CString begins("Mount Everest is the highest mountain on Earth.");
    const CString other("The highest mountain on Earth lies in the Himalaya.");
    const CTextThumbnail titled(reference, &begins, nullptr);
    EXPECT_EQ(titled.GetTitle().str(), "Mount Everest");
    EXPECT_EQ(titled.GetTitleWordCount(), 2);
    const CTextThumbnail untitled(reference, &other, nullptr);
    EXPECT_EQ(untitled.GetTitle().str(), "The");
    EXPECT_EQ(untitled.GetTitleWordCount(), 1);

    // An item not downloaded yet is titled from the given title.
    NotDownloadedReference online;
    online.SetLocation(10'000'123, 0, 1);
    online.SetTitle("Stored title");
    const CString line("Given Title and what it says.");
    const CString given("Given Title");
    // The line begins with the given title and not with the stored one, so a count of 2 shows
    // which was used; a failed match would give 1, as for the untitled article above.
    EXPECT_EQ(CTextThumbnail(online, &line, &given).GetTitleWordCount(), 2);
}

TEST_F(TextThumbnailTest, SizesItselfToItsTextAndNeverGrowsWiderThanTheBox)
{
    const auto shortText = Make(MakeArticle(1, "Ant"), "Ant.");
    const auto longText = Make(MakeArticle(2, "Aardvark"),
                               "Aardvark: a burrowing nocturnal mammal of Africa that feeds on ants and termites "
                               "with its long sticky tongue, sleeping by day in deep burrows it digs itself.");
    EXPECT_LT(shortText->GetWidth(), longText->GetWidth());
    EXPECT_LE(longText->GetWidth(), CTextThumbnail::kMaxWidth);
    EXPECT_LT(shortText->GetHeight(), longText->GetHeight());
    // Create was handed a position only, so the real window must have taken its size from the text
    // layout.
    CRect window;
    longText->GetWindowRect(&window);
    EXPECT_EQ(window.Width(), longText->GetWidth());
    EXPECT_EQ(window.Height(), longText->GetHeight());

    // Tokens of one character that hold a line feed, and an empty text,
    // lay out without running before the start of the text.
    const auto feeds = Make(MakeArticle(3, "X"), "\n\n\nX\n");
    EXPECT_GT(feeds->GetHeight(), 0);
    const auto empty = Make(MakeArticle(4, "Y"), "");
    // The measuring pass sizes the box for the stand-in text.
    EXPECT_GT(empty->GetHeight(), shortText->GetHeight());
}

TEST_F(TextThumbnailTest, PaintsACreamBoxWithItsTitleInDarkLetters)
{
    const auto thumbnail = Make(MakeArticle(5, "Bee"), "Bee: a flying insect that makes honey and wax.");
    const auto empty = Make(MakeArticle(6, "Wasp"), "");
    // Make puts both boxes at (10, 10). The empty one is moved aside before painting so that
    // neither covers the other in the picture.
    empty->MoveTo(200, 10, 200 + empty->GetWidth(), 10 + empty->GetHeight());
    host.UpdateWindow();
    uitest::ProcessMessages();
    const uitest::WindowPicture picture = uitest::ComposedPicture(host.m_hWnd);
    // Frame, then cream inside the inner frame, with dark text pixels in
    // the first line (the title in bold).
    EXPECT_EQ(picture.Pixel(10, 10), RGB(40, 4, 72));
    EXPECT_EQ(picture.Pixel(10 + 6, 10 + 30), kCream);
    int dark = 0;
    // The area is 32 by 14 pixels, 448 in all, and only pure black is counted, so the frame colour
    // and the cream add nothing.
    for (int x = 10 + 8; x < 10 + 40; ++x)
        for (int y = 10 + 6; y < 10 + 20; ++y)
            dark += picture.Pixel(x, y) == RGB(0, 0, 0);
    EXPECT_GT(dark, 10);
    // Moved to a wider place, the box is drawn to the new width.
    thumbnail->MoveTo(10, 150, 10 + 161, 150 + thumbnail->GetHeight());
    host.UpdateWindow();
    uitest::ProcessMessages();
    EXPECT_EQ(thumbnail->GetWidth(), 161);
    // The widened box covers columns 10 to 170, so 10 + 160 is its last column and must carry the
    // frame colour.
    EXPECT_EQ(uitest::ComposedPicture(host.m_hWnd).Pixel(10 + 160, 150 + 10), RGB(40, 4, 72));
    // The drawing pass draws nothing for an empty first line.
    int inked = 0;
    // This reads the picture taken before the first box moved. The margin of six pixels leaves the
    // frame out, so every pixel counted here would be ink on the cream.
    for (int x = 200 + 6; x < 200 + empty->GetWidth() - 6; ++x)
        for (int y = 10 + 6; y < 10 + empty->GetHeight() - 6; ++y)
            inked += picture.Pixel(x, y) != kCream;
    EXPECT_EQ(inked, 0);
}

// A title word too long for a line is split, and its second piece is a
// title word too; a later paint must not take one more word for the
// title, nor draw over the frame.
TEST_F(TextThumbnailTest, EveryPaintDrawsTheSameTitleInsideTheBox)
{
    struct Case {
        const char* title;
        const char* firstLine;
    };
    const Case cases[] = {
        {"Psychotherapy", "Psychotherapy is a word of healing by talking with a trained listener."},
        {"Electroencephalography", "Electroencephalography is a way of recording the waves of the brain."},
        {"Spectroheliographic Atlas", "Spectroheliographic Atlas of the sun is a book of pictures of it."},
    };
    DWORD rin = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const auto thumbnail = Make(MakeArticle(++rin, c.title), c.firstLine);
        // Taken after Create has laid the text out and before the first paint, so the comparison
        // at the end shows whether painting changed the count.
        const int laidOut = thumbnail->GetTitleWordCount();
        const int w = thumbnail->GetWidth();
        const int h = thumbnail->GetHeight();
        auto paint = [&] {
            // FALSE asks for no background erase, so whatever an earlier paint left behind stays
            // visible unless the new paint covers it.
            thumbnail->Invalidate(FALSE);
            host.UpdateWindow();
            uitest::ProcessMessages();
            std::vector<COLORREF> pixels;
            const uitest::WindowPicture picture = uitest::ComposedPicture(host.m_hWnd);
            // Pixels are stored row by row, so the one at (x, y) inside the box is found at y * w
            // + x; the check of the right edge below relies on this order.
            for (int y = 10; y < 10 + h; ++y)
                for (int x = 10; x < 10 + w; ++x)
                    pixels.push_back(picture.Pixel(x, y));
            return pixels;
        };
        const std::vector<COLORREF> first = paint();
        // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of pixel values.
        EXPECT_TRUE(paint() == first) << "the second paint differs from the first";
        EXPECT_TRUE(paint() == first) << "the third paint differs from the first";
        EXPECT_EQ(thumbnail->GetTitleWordCount(), laidOut);
        // The outer frame's right edge is whole: no letter runs over it.
        for (int y = 1; y < h - 1; ++y)
            EXPECT_EQ(first[static_cast<std::size_t>(y * w + w - 1)], RGB(40, 4, 72)) << "row " << y;
    }
}

TEST_F(TextThumbnailTest, AClickOpensTheItemAndTheStatusLineFollowsThePointer)
{
    const auto thumbnail = Make(MakeArticle(77, "Cat"), "Cat: a small domesticated carnivore.");
    uitest::ProcessMessages();
    const POINT inside = uitest::ToScreen(thumbnail->m_hWnd, CPoint(20, 20));
    uitest::MouseMove(inside);
    // A second move inside the same box must not send the text again, so the list still holds one
    // entry afterwards.
    uitest::MouseMove(uitest::ToScreen(thumbnail->m_hWnd, CPoint(22, 21)));
    uitest::ProcessMessages();
    ASSERT_EQ(host.statusTexts.size(), 1u);
    EXPECT_EQ(host.statusTexts[0].value_or("(cleared)"), "Cat: a small domesticated carnivore.");

    // This point is in the host but outside the small box; leaving the box adds a second entry
    // without a text, which stands for a cleared status line.
    uitest::MouseMove(uitest::ToScreen(host.m_hWnd, CPoint(350, 250)));
    uitest::ProcessMessages();
    ASSERT_EQ(host.statusTexts.size(), 2u);
    EXPECT_FALSE(host.statusTexts[1].has_value());

    uitest::Click(inside);
    uitest::ProcessMessages();
    EXPECT_EQ(host.clicks, std::vector<DWORD>{77});
}

TEST_F(TextThumbnailTest, TheStatusTextGoesWhenThePointerLeavesTheProgramOrTheItemOpens)
{
    const auto thumbnail = Make(MakeArticle(77, "Cat"), "Cat: a small domesticated carnivore.");
    uitest::ProcessMessages();
    const POINT inside = uitest::ToScreen(thumbnail->m_hWnd, CPoint(20, 20));
    uitest::MouseMove(inside);
    // No move to another place comes first, so the leave alone must clear the text and give up any
    // mouse capture.
    uitest::MouseLeave(host.m_hWnd);
    ASSERT_EQ(host.statusTexts.size(), 2u);
    EXPECT_FALSE(host.statusTexts[1].has_value());
    EXPECT_NE(CWnd::GetCapture(), thumbnail.get());

    // The same point is entered again: the text must come back as the third entry, which it would
    // not if the thumbnail still believed the pointer was inside. The click then adds the fourth
    // entry, a clearing one.
    uitest::MouseMove(inside);
    uitest::Click(inside);
    ASSERT_EQ(host.statusTexts.size(), 4u);
    EXPECT_EQ(host.statusTexts[2].value_or("(cleared)"), "Cat: a small domesticated carnivore.");
    EXPECT_FALSE(host.statusTexts[3].has_value());
    EXPECT_EQ(host.clicks, std::vector<DWORD>{77});
}

TEST_F(TextThumbnailTest, AnItemNotDownloadedYetShowsItsOwnCursorAndStillOpens)
{
    NotDownloadedReference online;
    online.SetLocation(10'000'500, 0, 1);
    const auto thumbnail = Make(online, "Later: downloaded when opened.", "Later");
    // The message carries the hit code in its low word and the mouse message in its high word, as
    // the window system sends it when the pointer moves over a client area.
    thumbnail->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(thumbnail->m_hWnd),
                           MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(CThumbnail::kNotDownloadedCursor)));
    // If the cursor resource were missing, both sides of the comparison above could be null and
    // still be equal; this rules that out.
    EXPECT_NE(GetCursor(), nullptr);
    uitest::Click(uitest::ToScreen(thumbnail->m_hWnd, CPoint(20, 20)));
    uitest::ProcessMessages();
    EXPECT_EQ(host.clicks, std::vector<DWORD>{10'000'500});
}

} // namespace
