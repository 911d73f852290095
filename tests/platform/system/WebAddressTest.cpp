#include "platform/system/SystemHooks.h"
#include "platform/system/WebAddress.h"

#include "RecordingBrowser.h"

#include <gtest/gtest.h>

namespace {

TEST(WebAddressTest, RefusesEverythingButWellFormedHttpBeforeAnyLaunch)
{
    RecordingBrowser browser;
    const char* refused[] = {
        "file:///etc/passwd",
        "FILE:///home/reader/.ssh/id_rsa",
        "javascript:alert(1)",
        "JavaScript://%0aalert(1)",
        "data:text/html,<script>x</script>",
        "ftp://example.org/file",
        "mailto:someone@example.org",
        "vt://012345",
        "about:blank",
        "http:example.org",        // no authority
        "http:///path",            // no host
        "https://",                // nothing at all
        "http//example.org",       // no scheme
        "example.org/page",        // relative
        "/etc/passwd",
        "http://exa mple.org/",    // blank inside
        "http://example.org/\nX",  // control character
        "http://user:secret@example.org/", // a password in the clear
        "http://user@example.org/",
        "http://@example.org/",
        "http://example.org:99999/", // no such port
        "http://[::1/",            // broken host
        "",
        "   ",
    };
    for (const char* address : refused) {
        EXPECT_FALSE(IsOpenableWebAddress(address)) << address;
        EXPECT_EQ(OpenWebAddress(address), WebOpenResult::Refused) << address;
    }
    const std::string tooLong = "http://example.org/" + std::string(5000, 'a');
    EXPECT_EQ(OpenWebAddress(tooLong), WebOpenResult::Refused);
    EXPECT_TRUE(browser.opened.empty()) << "nothing refused may reach the browser";
}

TEST(WebAddressTest, OpensHttpAndHttpsAddresses)
{
    RecordingBrowser browser;
    const char* accepted[] = {
        "http://www.example.org/",
        "HTTPS://Example.org/vt-tokens/page.html?ISP_USED=1&x=%20y#part",
        "http://example.org:8080",
        "  https://example.org/trimmed  ",
        "http://[::1]:8080/",
    };
    for (const char* address : accepted)
        EXPECT_EQ(OpenWebAddress(address), WebOpenResult::Opened) << address;
    ASSERT_EQ(browser.opened.size(), std::size(accepted));
    EXPECT_EQ(browser.opened[3], "https://example.org/trimmed");
}

TEST(WebAddressTest, ABrowserThatDoesNotStartIsAFailureNotARefusal)
{
    {
        RecordingBrowser browser(false);
        EXPECT_EQ(OpenWebAddress("http://example.org/"), WebOpenResult::Failed);
    }
    const ScopedSystemHooks none{SystemHooks{}};
    EXPECT_EQ(OpenWebAddress("http://example.org/"), WebOpenResult::Failed) << "no browser set: nothing runs";
}

} // namespace
