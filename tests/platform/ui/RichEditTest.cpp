// The rich-text display: streaming RTF and plain text in through the
// callback, the formats it shows, its notifications and its text limit.

#include "ControlTestSupport.h"

#include "platform/ui/CRichEditCtrl.h"
#include "platform/ui/WindowState.h"
#include "platform/ui/WndHost.h"

#include <QTextCursor>
#include <QTextEdit>

#include <cstring>
#include <string>

using namespace control_test;

namespace {

using RichEditTest = ControlTest;

// A stream that hands out its text in pieces of at most `piece` bytes.
struct Source {
    std::string text;
    size_t position = 0;
    // The default of 1 MB is meant to leave the buffer size and the text length as the limits;
    // tests set a small piece to force many calls.
    LONG piece = 1 << 20;
    int calls = 0;
    DWORD failAt = 0; // the call that answers an error (0: none)
    // When set, a call that copied something reports four times the buffer size. A call that
    // copied nothing still reports 0, so the stream can come to its end.
    bool overclaim = false;

    // Static because EDITSTREAM holds a plain function pointer; the Source travels in the cookie.
    // The return value is the error code, with 0 meaning go on.
    static DWORD Callback(std::uintptr_t cookie, LPBYTE buffer, LONG size, LONG* count)
    {
        auto& source = *reinterpret_cast<Source*>(cookie);
        ++source.calls;
        // The counter has already been raised, so failAt = 3 fails the third call. That call
        // leaves the buffer, the count and the position untouched.
        if (source.failAt && static_cast<DWORD>(source.calls) == source.failAt)
            return 7;
        // The smallest of the buffer's room, the piece and the remaining text. Once the text is
        // used up this is 0, and a count of 0 ends the stream.
        const LONG n = std::min<LONG>({size, source.piece, static_cast<LONG>(source.text.size() - source.position)});
        std::memcpy(buffer, source.text.data() + source.position, static_cast<size_t>(n));
        source.position += static_cast<size_t>(n);
        *count = source.overclaim && n > 0 ? size * 4 : n;
        return 0;
    }
    // The cookie is the address of this object, so the Source must stay alive and in place until
    // StreamIn has returned.
    EDITSTREAM Stream()
    {
        EDITSTREAM stream;
        stream.dwCookie = reinterpret_cast<std::uintptr_t>(this);
        stream.pfnCallback = &Source::Callback;
        return stream;
    }
};

// The parent is declared first, so it is built before the control that needs it and destroyed
// after it.
struct RichFixture {
    ParentWnd parent;
    CRichEditCtrl rich;
    RichFixture()
    {
        EXPECT_TRUE(rich.Create(WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, CRect(10, 10, 310, 110), &parent, 18));
    }
    // Paragraph breaks come back as "\r\n", two characters, although positions in the control
    // count a break as one.
    CString Text() const
    {
        CString text;
        rich.GetWindowText(text);
        return text;
    }
};

TEST_F(RichEditTest, StreamedRtfShowsBoldText)
{
    RichFixture f;
    Source source;
    source.text = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2 Arial;}}"
                  "\\pard\\plain\\f4\\fs16\\fi180\\ri180\\b Monthly update\\par \\b0 Plain news}";
    source.piece = 10; // many calls, the last one empty
    EDITSTREAM stream = source.Stream();
    // 14 characters, one for the paragraph break and 10 more make 25.
    EXPECT_EQ(f.rich.StreamIn(SF_RTF, stream), 25);
    EXPECT_EQ(stream.dwError, 0u);
    // The division rounds up to the number of calls that carry text: 120 bytes in pieces of 10
    // need 12, and the empty one makes 13.
    EXPECT_EQ(source.calls, static_cast<int>((source.text.size() + 9) / 10) + 1) << "the last call delivers nothing";
    EXPECT_EQ(f.Text(), "Monthly update\r\nPlain news");

    CHARFORMAT format;
    f.rich.SetSel(0, 7);
    // The returned mask names the attributes that are the same over the whole selection; an effect
    // bit means something only when its mask bit is set.
    const DWORD mask = f.rich.GetSelectionCharFormat(format);
    EXPECT_TRUE(mask & CFM_BOLD);
    EXPECT_EQ(format.dwEffects & CFE_BOLD, CFE_BOLD);
    // \fs counts half points: 16 of them are 8 points, at 20 twips each.
    EXPECT_EQ(format.yHeight, 160) << "8 points in twips";
    // The text asks for \f4, which the font table lacks, so the \deff0 font is reported.
    EXPECT_STREQ(format.szFaceName, "Arial");
    // The first line takes positions 0 to 13 and the break takes 14, so 15 to 20 is "Plain".
    f.rich.SetSel(15, 20);
    f.rich.GetSelectionCharFormat(format);
    EXPECT_EQ(format.dwEffects & CFE_BOLD, 0u);
    f.rich.SetSel(5, 20);
    EXPECT_EQ(f.rich.GetSelectionCharFormat(format) & CFM_BOLD, 0u) << "bold and plain mixed";

    PARAFORMAT paragraph;
    f.rich.SetSel(0, 0);
    f.rich.GetParaFormat(paragraph);
    EXPECT_EQ(paragraph.dxStartIndent, 180);
    // dxOffset places the later lines relative to the first one. With \fi180 and no left indent
    // they start at 0, which is 0 - 180.
    EXPECT_EQ(paragraph.dxOffset, -180);
    EXPECT_EQ(paragraph.dxRightIndent, 180);

    // The bold run is drawn bold by the view itself.
    auto* view = f.rich.State()->host->ClientArea()->findChild<QTextEdit*>();
    ASSERT_NE(view, nullptr);
    QTextCursor cursor(view->document());
    // QTextCursor reports the format of the character before its position: here the third letter
    // of "Monthly", below the "a" of "Plain".
    cursor.setPosition(3);
    EXPECT_TRUE(cursor.charFormat().font().bold());
    // The view draws with a substitute font, while the control still reports the face the text
    // named, Arial.
    EXPECT_EQ(cursor.charFormat().font().family(), QStringLiteral("Liberation Sans"));
    cursor.setPosition(18);
    EXPECT_FALSE(cursor.charFormat().font().bold());
}

TEST_F(RichEditTest, CallbacksThatFailOrOverclaimAreHeldToTheContract)
{
    RichFixture f;
    Source failing;
    failing.text = "first part of the text";
    failing.piece = 5;
    // With pieces of 5 bytes the first two calls deliver "first" and " part"; the third answers 7,
    // which must arrive in dwError.
    failing.failAt = 3;
    EDITSTREAM stream = failing.Stream();
    f.rich.StreamIn(SF_TEXT, stream);
    EXPECT_EQ(stream.dwError, 7u);
    EXPECT_EQ(f.Text(), "first part") << "what came before the error is shown";

    Source greedy;
    greedy.text = "abc";
    greedy.overclaim = true;
    EDITSTREAM second = greedy.Stream();
    // Streaming without a selection flag replaces the whole content, so nothing of "first part"
    // may remain.
    f.rich.StreamIn(SF_TEXT, second);
    EXPECT_EQ(f.Text(), "abc") << "bytes claimed but not delivered read as nothing";
}

TEST_F(RichEditTest, TheEventMaskChoosesTheNotifications)
{
    RichFixture f;
    // The call returns the previous mask; 0 shows that a new control has no notifications switched
    // on.
    EXPECT_EQ(f.rich.SetEventMask(ENM_CHANGE | ENM_REQUESTRESIZE), 0u);
    Source source;
    source.text = "one\r\ntwo\r\nthree\r\nfour";
    EDITSTREAM stream = source.Stream();
    f.parent.log.clear();
    f.rich.StreamIn(SF_TEXT, stream);
    EXPECT_EQ(f.parent.CountOf(EN_CHANGE), 1);
    const auto notes = f.parent.Of(WM_NOTIFY);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(f.rich.GetLineCount(), 4);

    // The new mask replaces the old one, so from here on selection changes are reported and the
    // earlier two kinds are not.
    f.rich.SetEventMask(ENM_SELCHANGE);
    // The structure behind lParam belongs to the sender, so its fields are checked while the
    // message is being handled and not afterwards from the log.
    f.parent.onMessage = [&](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
        if (message == WM_NOTIFY) {
            const auto* change = reinterpret_cast<const SELCHANGE*>(lParam);
            EXPECT_EQ(change->nmhdr.code, EN_SELCHANGE);
            EXPECT_EQ(change->chrg.cpMin, 2);
            EXPECT_EQ(change->chrg.cpMax, 6);
        }
        return false;
    };
    f.parent.log.clear();
    f.rich.SetSel(2, 6);
    // The handler expects the range 2 to 6, so it must go before later steps move the selection.
    f.parent.onMessage = nullptr;
    EXPECT_EQ(f.parent.Of(WM_NOTIFY).size(), 1u);
    // Positions 2 to 6 are "e", the break and "tw": four positions, but five characters once the
    // break is written as "\r\n".
    EXPECT_EQ(f.rich.GetSelText(), "e\r\ntw");

    f.rich.LimitText(5);
    Source longer;
    longer.text = "0123456789";
    EDITSTREAM third = longer.Stream();
    // The limit applies to streamed text too: of ten digits five are kept, and the return value
    // counts only those.
    EXPECT_EQ(f.rich.StreamIn(SF_TEXT, third), 5);
    EXPECT_EQ(f.Text(), "01234");
    f.rich.SetFocus();
    uitest::TypeText("x");
    EXPECT_EQ(f.Text(), "01234") << "the display takes no typing";
}

} // namespace
