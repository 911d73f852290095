// A private message's object posted, sent and taken by the message's name:
// it arrives as the type the protocol declares, and any other type, or a
// message that hands nothing over, does not compile.

#include "toolkit/OwnedMessages.h"
#include "WindowTestSupport.h"

#include "content/cref.h"
#include "platform/core/CString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Asks whether the call compiles and yields false where it does not, which lets the asserts below
// test refusals too. That works only while PostOwnedMessage refuses a type in its declaration; an
// error inside its body would stop the build instead.
template <UINT Message, class Object>
concept PostsByName = requires(const CWnd* window, std::unique_ptr<Object> object)
{
    PostOwnedMessage<Message>(window, WPARAM{0}, std::move(object));
};
template <UINT Message, class Object>
concept SendsByName = requires(const CWnd* window, std::unique_ptr<Object> object)
{
    SendOwnedMessage<Message>(window, WPARAM{0}, std::move(object));
};

static_assert(PostsByName<VTM_SHOWITEM, CReference>);
static_assert(PostsByName<VTM_SETCAPTION, CString>);
static_assert(!PostsByName<VTM_SHOWITEM, CString>, "a text is no reference");
static_assert(!PostsByName<VTM_STATUSTEXT, CReference>, "a reference is no text");
static_assert(!PostsByName<VTM_TABCLOSED, CString>, "0x411 hands nothing over");
static_assert(SendsByName<VTM_SHOWSEARCHHIT, CReference>);
static_assert(!SendsByName<VTM_SHOWTIMEFRAME, CReference>);
static_assert(std::is_same_v<decltype(TakeMessagePayload<VTM_SHOWITEM>(LPARAM{0})), std::unique_ptr<CReference>>);

// Takes what the messages of the protocol bring and notes it.
class Receiver : public CWnd {
public:
    // A real window, because a posted message needs a handle whose queue it can wait in.
    Receiver() { CreateEx(0, nullptr, "receiver", WS_POPUP, 0, 0, 40, 40, nullptr, 0); }
    // Destroyed here, while the WindowProc override of this class can still be reached.
    ~Receiver() override { DestroyWindow(); }
    std::vector<std::string> log;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == VTM_SHOWITEM) {
            // The unique_ptr takes the object over, so it is freed when this block ends. A null
            // payload is legal and is noted as "none".
            const std::unique_ptr<CReference> reference = TakeMessagePayload<VTM_SHOWITEM>(lParam);
            log.push_back("show " + std::to_string(wParam) + (reference ? " reference" : " none"));
            return 1;
        }
        if (message == VTM_SETCAPTION) {
            const std::unique_ptr<CString> caption = TakeMessagePayload<VTM_SETCAPTION>(lParam);
            log.push_back("caption " + std::string(caption ? caption->GetString() : "none"));
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(OwnedMessagesTest, TheReceiverTakesWhatWasPostedOrSentByName)
{
    Receiver receiver;
    // Posting only queues the message: the log stays empty until the queue is run, and the object
    // has to survive until then.
    EXPECT_TRUE(PostOwnedMessage<VTM_SHOWITEM>(&receiver, IDW_ATLAS, std::make_unique<CReference>()));
    EXPECT_TRUE(receiver.log.empty()) << "posted, not sent";
    uitest::ProcessMessages();
    // Sending runs the handler before it returns, so the handler's own result, 1, comes back.
    EXPECT_EQ(SendOwnedMessage<VTM_SETCAPTION>(&receiver, 0, std::make_unique<CString>("QUICK FACTS")), 1);
    // A null object still arrives as a message; the log must show it instead of skipping it.
    SendOwnedMessage<VTM_SETCAPTION>(&receiver, 0, nullptr);
    EXPECT_EQ(receiver.log, (std::vector<std::string>{"show 8003 reference", "caption QUICK FACTS", "caption none"}));
}

} // namespace
