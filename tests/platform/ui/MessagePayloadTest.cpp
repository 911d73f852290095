// Objects handed over in posted and sent messages: taken by the receiver,
// and freed by the platform on every path where nobody takes them.

#include "WindowTestSupport.h"

#include "platform/ui/MessagePayload.h"

#include <memory>

using namespace window_test;

namespace {

constexpr UINT WM_CARRY = WM_USER + 40;

// Goes up with each constructor and down with each destructor, so a value above 0 at the end means
// a leaked payload.
int g_live = 0;

struct Counted {
    explicit Counted(int v) : value(v) { ++g_live; }
    // Virtual because a DerivedCounted is handed over and deleted as a Counted.
    virtual ~Counted() { --g_live; }
    int value;
};
struct DerivedCounted : Counted {
    using Counted::Counted;
};

class MessagePayloadTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        g_live = 0;
    }
    void TearDown() override
    {
        // The base class cleans up first, so payloads it still frees are gone before the count is
        // checked.
        WindowTest::TearDown();
        EXPECT_EQ(g_live, 0) << "a payload was not freed";
    }
};

// A window that takes the payload of WM_CARRY when `take` is set.
class Receiver : public RecorderWnd {
public:
    Receiver()
    {
        // The handler captures `this`, so a Receiver has to stay where it was built.
        onMessage = [this](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
            if (message != WM_CARRY)
                return false;
            // When `take` is off the message still counts as handled, but the payload is left for
            // the platform to free.
            if (take)
                taken.push_back(TakeMessagePayload<Counted>(lParam));
            return true;
        };
    }
    bool take = true;
    std::vector<std::unique_ptr<Counted>> taken;
};

TEST_F(MessagePayloadTest, ReceiverTakesWhatWasPostedOrSent)
{
    Receiver wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 40, 40)));
    // The template argument names the type the receiver will ask for. The object may be of a
    // derived class, but it travels as a Counted.
    EXPECT_TRUE(PostOwnedMessage<Counted>(&wnd, WM_CARRY, 0, std::make_unique<DerivedCounted>(1)));
    EXPECT_TRUE(wnd.taken.empty()) << "posted, not sent";
    uitest::ProcessMessages();
    SendOwnedMessage<Counted>(&wnd, WM_CARRY, 0, std::make_unique<Counted>(2));
    ASSERT_EQ(wnd.taken.size(), 2u);
    ASSERT_TRUE(wnd.taken[0] && wnd.taken[1]);
    EXPECT_EQ(wnd.taken[0]->value, 1);
    EXPECT_EQ(wnd.taken[1]->value, 2);
    EXPECT_EQ(g_live, 2) << "the receiver owns them now";
    // Emptied here so that the objects are freed inside the test.
    wnd.taken.clear();
}

TEST_F(MessagePayloadTest, TakingTwiceOrWithAnotherTypeGivesNothing)
{
    Receiver wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 40, 40)));
    std::unique_ptr<int> wrongType;
    std::unique_ptr<Counted> second;
    wnd.onMessage = [&](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
        if (message != WM_CARRY)
            return false;
        // Asking for the wrong type gives null and does not use up the payload, so the next line
        // can still take it.
        wrongType = TakeMessagePayload<int>(lParam);
        wnd.taken.push_back(TakeMessagePayload<Counted>(lParam));
        second = TakeMessagePayload<Counted>(lParam);
        return true;
    };
    SendOwnedMessage<Counted>(&wnd, WM_CARRY, 0, std::make_unique<Counted>(3));
    EXPECT_EQ(wrongType, nullptr);
    EXPECT_EQ(second, nullptr);
    ASSERT_EQ(wnd.taken.size(), 1u);
    EXPECT_NE(wnd.taken[0], nullptr);
    // A plain lParam is no payload.
    Counted local(4);
    // The address is a real Counted, but it was not sent as an owned payload, so taking it gives
    // null. Otherwise a stack object would end up in a unique_ptr and be deleted.
    EXPECT_EQ(wnd.SendMessage(WM_CARRY, 0, reinterpret_cast<LPARAM>(&local)), 0);
    ASSERT_EQ(wnd.taken.size(), 2u);
    EXPECT_EQ(wnd.taken[1], nullptr);
    wnd.taken.clear();
}

// Every way a payload can miss its receiver frees it.
TEST_F(MessagePayloadTest, PayloadsNobodyTakesAreFreed)
{
    struct Case {
        const char* name;
        std::function<void(Receiver&)> run;
    };
    const Case cases[] = {
        {"post to a handle that is no window",
         [](Receiver& wnd) {
             const HWND handle = wnd.m_hWnd;
             wnd.DestroyWindow();
             EXPECT_FALSE(PostOwnedMessage<Counted>(handle, WM_CARRY, 0, std::make_unique<Counted>(1)));
             // The null pointer has a window type, so the call goes to the CWnd form of the
             // function and not to the one for handles.
             const CWnd* none = nullptr;
             EXPECT_FALSE(PostOwnedMessage<Counted>(none, WM_CARRY, 0, std::make_unique<Counted>(1)));
         }},
        {"window gone before the message is dispatched",
         [](Receiver& wnd) {
             EXPECT_TRUE(PostOwnedMessage<Counted>(&wnd, WM_CARRY, 0, std::make_unique<Counted>(1)));
             wnd.DestroyWindow();
             uitest::ProcessMessages();
         }},
        {"queue discarded",
         [](Receiver& wnd) {
             EXPECT_TRUE(PostOwnedMessage<Counted>(&wnd, WM_CARRY, 0, std::make_unique<Counted>(1)));
             uitest::DiscardPendingMessages();
             EXPECT_TRUE(wnd.Of(WM_CARRY).empty());
         }},
        {"receiver leaves it",
         [](Receiver& wnd) {
             wnd.take = false;
             EXPECT_TRUE(PostOwnedMessage<Counted>(&wnd, WM_CARRY, 0, std::make_unique<Counted>(1)));
             uitest::ProcessMessages();
             // The posted and the sent message are both left untaken. The log shows two arrivals,
             // so the payloads were freed after delivery and not lost on the way.
             SendOwnedMessage<Counted>(&wnd, WM_CARRY, 0, std::make_unique<Counted>(2));
             EXPECT_EQ(wnd.Of(WM_CARRY).size(), 2u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Receiver wnd;
        ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 40, 40)));
        c.run(wnd);
        // Checked while the receiver object still exists, so the freeing cannot be the work of its
        // destructor.
        EXPECT_EQ(g_live, 0);
        EXPECT_TRUE(wnd.taken.empty());
    }
}

TEST_F(MessagePayloadTest, ArraysTravelAsArrays)
{
    RecorderWnd wnd;
    ASSERT_TRUE(wnd.CreateTop(CRect(0, 0, 40, 40)));
    // The array form of unique_ptr matters, since memory from new[] has to be released with
    // delete[].
    std::unique_ptr<BYTE[]> received;
    wnd.onMessage = [&](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
        if (message == WM_CARRY)
            received = TakeMessagePayload<BYTE[]>(lParam);
        return message == WM_CARRY;
    };
    auto bytes = std::make_unique<BYTE[]>(3);
    bytes[2] = 7;
    // wParam carries the length 3, because the pointer alone does not tell how many bytes follow.
    EXPECT_TRUE(PostOwnedMessage<BYTE[]>(&wnd, WM_CARRY, 3, std::move(bytes)));
    uitest::ProcessMessages();
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received[2], 7);
}

} // namespace
