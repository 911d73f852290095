/*
 * Checks the help from two sides: the pages stored as Qt resources are present and their links
 * lead to other pages, and commands in the style of WinHelp open, change and close the viewer. The
 * page tests read the resources directly, while the others drive a HelpViewer and ask it for its
 * current page and title.
 */
#include "platform/system/HelpTopics.h"
#include "platform/system/HelpViewer.h"

#include "TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

namespace {

// A page that cannot be opened gives an empty text, which the tests take as missing; an empty page
// therefore counts as missing too.
QString PageText(const char* page)
{
    QFile file(QStringLiteral(":/help/") + QString::fromLatin1(page));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class HelpViewerTest : public ::testing::Test {
protected:
    // The viewer is a user of widgets, so the application has to exist before a test body makes
    // one.
    void SetUp() override { EnsureApplication(); }
};

TEST_F(HelpViewerTest, EveryPageIsThereWithATitleAndItsLinksLeadToPages)
{
    // The capture ends at the quote or at a '#', so "atlas.html#top" is looked up as "atlas.html".
    // Each target is sought under :/help/, which means a link to an outside address would fail
    // this test.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)"));
    for (const HelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(topic.page);
        const QString text = PageText(topic.page);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(QStringLiteral("<title>")));
        for (auto it = link.globalMatch(text); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_FALSE(PageText(target.toLatin1().constData()).isEmpty()) << target.toStdString();
        }
    }
}

TEST_F(HelpViewerTest, ContextsOpenTheirWindowsPage)
{
    HelpViewer help;
    EXPECT_FALSE(help.IsOpen());
    const struct {
        DWORD context;
        const char* page;
        const char* title;
    } cases[] = {
        {kHelpContextBase + 8001, "article.html", "Reading an Article"},
        {kHelpContextBase + 8003, "atlas.html", "The Atlas"},
        {kHelpContextBase + 8006, "timeline.html", "The Time Line"},
        {kHelpContextBase + 8008, "dictionary.html", "The Dictionary"},
        {kHelpContextBase + 7777, "index.html", "Help Contents"}, // no page of its own
        {0, "index.html", "Help Contents"},
    };
    // One viewer goes through all the cases, so this also covers changing pages in a help that is
    // already open. The two contexts without a page must still return true and show the contents.
    for (const auto& c : cases) {
        EXPECT_TRUE(help.WinHelp(c.context, HELP_CONTEXT));
        EXPECT_TRUE(help.IsOpen());
        EXPECT_EQ(help.CurrentPage(), c.page) << c.context;
        EXPECT_EQ(help.CurrentTitle(), c.title) << c.context;
    }
}

TEST_F(HelpViewerTest, IndexAndQuit)
{
    HelpViewer help;
    help.ShowContext(kHelpContextBase + 8002);
    EXPECT_EQ(help.CurrentPage(), "browser.html");
    EXPECT_TRUE(help.WinHelp(0, HELP_INDEX));
    EXPECT_EQ(help.CurrentPage(), "index.html");
    EXPECT_TRUE(help.WinHelp(0, HELP_QUIT));
    EXPECT_FALSE(help.IsOpen());
    EXPECT_EQ(help.CurrentPage(), "");
    // Sent while the viewer is closed: the refused command must not open it either.
    EXPECT_FALSE(help.WinHelp(0, 0x0105)) << "a command the help does not know";
    EXPECT_FALSE(help.IsOpen());
    help.ShowIndex();
    EXPECT_TRUE(help.IsOpen()) << "opens again after closing";
}

} // namespace
