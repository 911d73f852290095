// No message handler is called as a function: code that wants a handler's
// work done calls the action the handler's table entry names. The finder
// itself is tried on small sources.

#include "HandlerCalls.h"

#include <gtest/gtest.h>

namespace {

// Gives one line for each call, opening with file and line number, and tells the reader how to put
// it right.
std::string Describe(const std::vector<HandlerCall>& calls)
{
    std::string text;
    for (const HandlerCall& c : calls)
        text += c.file + ":" + std::to_string(c.line) + ": " + c.caller + " calls the handler " + c.handler +
                ": name its work as an action, let the table entry and the callers call that\n";
    return text;
}

// Serves as the start of the sources below. OnGo and Close both stand in the table, but just OnGo
// has the form of a handler's name, so calling Close stays allowed. Added or removed lines here
// shift the line number the cases expect.
const char* const kTable = R"(
const CMessageMap* CTab::GetMessageMap() const
{
    static const CMessageMap map(CBase::GetMessageMap(), {
        M::Command(kGoId, &CTab::OnGo),
        M::Command(kCloseId, &CTab::Close),
    });
    return &map;
}
)";

} // namespace

TEST(HandlerCallTest, NoHandlerOfTheTreeIsCalledAsAFunction)
{
    const std::vector<HandlerCall> found = CheckHandlerCalls(VT_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << Describe(found);
}

// CWnd's header is read as text, so the sample covers what the pattern must tell apart: results of
// several words or with a pointer, a method that is not virtual, and a declaration inside a
// comment.
TEST(HandlerCallTest, TheStandardHandlersAreTheWindowsVirtualOnMethods)
{
    const std::set<std::string> names = StandardHandlersIn(R"(
class CWnd {
    virtual void OnTimer(UINT_PTR id);
    virtual LRESULT OnNcHitTest(CPoint point);
    virtual CWnd* OnFindChild(); // a pointer result
    void OnHelper();             // not virtual: no message handler
    // virtual void OnCommented();
};)");
    EXPECT_EQ(names, (std::set<std::string>{"OnTimer", "OnNcHitTest", "OnFindChild"}));
}

TEST(HandlerCallTest, TheFinderRefusesACallOfATableHandlerOrAStandardHandler)
{
    struct Case {
        const char* body; // the body of CTab::Run
        const char* refused; // the handler refused; empty when none is
    };
    // The switch case has a single ':' before the call, which must not be read as the "::" of a
    // qualified name. OnOther has a handler's name but is neither in the table nor in `standard`.
    const Case cases[] = {
        {"OnGo();", "OnGo"},
        {"this->OnGo();", "OnGo"},
        {"if (ready) OnTimer(kLookUpTimer);", "OnTimer"},
        {"OnLButtonDown(0, CPoint());", "OnLButtonDown"},
        {"switch (kind) { case Kind::Go: OnGo(); break; }", "OnGo"},
        // Named actions, base handlers and other objects' handlers are no such call.
        {"Close();", ""},
        {"CBase::OnTimer(id);", ""},
        {"m_child.OnGo();", ""},
        {"m_child->OnGo();", ""},
        {"OnOther();", ""},
        {"// OnGo();\nconst char* text = \"OnGo()\";", ""},
        {"auto handler = &CTab::OnGo;", ""},
    };
    const std::set<std::string> standard = {"OnTimer", "OnLButtonDown"};
    for (const Case& c : cases) {
        const std::string source = std::string(kTable) + "\nvoid CTab::Run()\n{\n    " + c.body + "\n}\n";
        const std::vector<HandlerCall> found = FindHandlerCalls("src/x/ctab.cpp", source, standard);
        if (*c.refused == '\0') {
            EXPECT_TRUE(found.empty()) << c.body << "\n" << Describe(found);
            continue;
        }
        // A missing call must stop the test here, because found[0] is read next.
        ASSERT_EQ(found.size(), 1u) << c.body;
        EXPECT_EQ(found[0].handler, c.refused) << c.body;
        EXPECT_EQ(found[0].caller, "CTab::Run") << c.body;
        EXPECT_EQ(found[0].line, 13) << c.body;
    }
}

// COther has no table in this source and the standard set is empty, so OnGo is an ordinary method
// there, although CTab's table names it.
TEST(HandlerCallTest, AnotherClassesTableDoesNotMakeAHandler)
{
    const std::string source = std::string(kTable) + "\nvoid COther::Run()\n{\n    OnGo();\n}\n";
    EXPECT_TRUE(FindHandlerCalls("src/x/ctab.cpp", source, {}).empty());
}
