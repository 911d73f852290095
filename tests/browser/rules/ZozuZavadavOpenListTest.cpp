// Which of the browser's two choice lists is open, without a window: a
// press on a list's button opens it and closes the other, a second press
// closes it.

#include "browser/rules/ZozuZavadavOpenList.h"

#include <gtest/gtest.h>

namespace {

using List = ZozuZavadavOpenList::List;

TEST(ZozuZavadavOpenList, AtMostOneListIsOpen)
{
    struct Press {
        List button;
        List open;
    } presses[] = {
        {List::Content, List::Content}, {List::Content, List::None},      {List::Category, List::Category},
        {List::Content, List::Content}, {List::Category, List::Category}, {List::Category, List::None},
    };
    ZozuZavadavOpenList open;
    EXPECT_TRUE(open.IsOpen(List::None));
    int step = 0;
    for (const Press& p : presses) {
        EXPECT_EQ(open.Toggle(p.button), p.open) << "press " << step;
        EXPECT_TRUE(open.IsOpen(p.open)) << "press " << step;
        ++step;
    }
    open.Toggle(List::Content);
    open.Close();
    EXPECT_TRUE(open.IsOpen(List::None));
    EXPECT_FALSE(open.IsOpen(List::Content));
}

} // namespace
