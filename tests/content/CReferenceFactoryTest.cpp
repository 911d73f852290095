#include "content/conlinrf.h"
#include "content/creffact.h"

#include "DiscFixture.h"

namespace {

class CReferenceFactoryTest : public DiscFixture {
protected:
    void SetUp() override
    {
        DiscFixture::SetUp();
        OpenLinks(kSampleLinkTable);
        services.rcvPrefix = "http://host/rcv/";
        services.grfPrefix = "http://host/grf/";
    }
    CReferenceFactory factory;
};

TEST_F(CReferenceFactoryTest, LinksGiveTheArticleAndTheirPart)
{
    // The part is kept in 8 bits, so 300 comes back as 300 - 256 = 44. Parsing stops one character
    // early, which is why "(12" gives 1 and "(4x" gives 4. A T in either case, or empty
    // parentheses, gives no hit list at all.
    const struct {
        const char* link;
        int part; // -1: no hit list
    } cases[] = {
        {"VT://000123", -1},
        {"vt://000123", -1},
        {"vt://000123(4)", 4},
        {"vt://000123(201)", 201},
        {"vt://000123(300)", 44},
        {"vt://000123(T)", -1},
        {"vt://000123 Tables of the article (t)", -1},
        {"vt://000123(", -1},
        {"vt://000123()", -1},
        {"vt://000123(12", 1},  // the last character is never examined
        {"vt://000123(4x", 4},
        {"vt://000123(99999999999999999999)", 255}, // 10^20 - 1 cut to 8 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const std::unique_ptr<CReference> reference = factory.CreateFromUrl(c.link);
        EXPECT_EQ(reference->GetRin(), 123u);
        EXPECT_EQ(reference->GetType(), MEDIA_ARTICLE);
        // The link is kept as it was written, with the case of its scheme and any text after the
        // number.
        EXPECT_EQ(reference->GetUrl(), c.link);
        if (c.part < 0) {
            EXPECT_EQ(reference->GetHitList(), nullptr);
        } else {
            ASSERT_NE(reference->GetHitList(), nullptr);
            ASSERT_EQ(reference->GetHitList()->GetCount(), 1);
            EXPECT_EQ(*reference->GetHitList()->GetAt(0), CHit(static_cast<UINT>(c.part), 0, 0));
        }
    }
}

TEST_F(CReferenceFactoryTest, MalformedLinksThrow)
{
    // Two kinds of failure are kept apart. A wrong scheme, or stray characters after the number or
    // in the part, is an unsupported link; a number that does not have six digits fails as a name,
    // with cause 0. So "000123x" and "0001234" are equally long but throw different exceptions.
    const struct {
        const char* link;
        const char* thrown;
    } cases[] = {
        {"http://000123", "CNotSupportedException"},
        {"vt:/000123", "CNotSupportedException"},
        {"vt://000123)", "CNotSupportedException"},
        {"vt://000123x", "CNotSupportedException"},
        {"vt://000123(a)", "CNotSupportedException"},
        {"vt://000123(1a2)", "CNotSupportedException"},
        {"vt://00123", "CRinException 0"},
        {"vt://0001234", "CRinException 0"},
        {"vt://", "CRinException 0"},
        {"vt://(4)", "CRinException 0"},
        {"", "CNotSupportedException"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(Thrown([&] { factory.CreateFromUrl(c.link); }), c.thrown);
    }
}

TEST_F(CReferenceFactoryTest, OnlineNumbersGiveOnlineReferencesTypedByTheFirstKindTestThatHolds)
{
    // Taking 10,000,000 off gives the number that is named: 14,010,010 becomes 4,010,010 and so
    // am000010. Text kinds go under the rcv prefix with that ending, grf kinds under the other.
    const struct {
        DWORD rin;
        const char* resource;
        int type;
    } cases[] = {
        {10'000'123, "http://host/rcv/000123.rcv", MEDIA_ARTICLE},
        {11'001'234, "http://host/grf/pc001234.grf", MEDIA_PICTURE},
        {12'000'005, "http://host/grf/lr000005.grf", MEDIA_PICTURE},
        {14'010'010, "http://host/grf/am000010.grf", MEDIA_VIDEO},   // animations are typed videos
        {14'040'006, "http://host/grf/qr000006.grf", MEDIA_VIDEO},   // so are panoramas
        {14'030'001, "http://host/grf/si000001.grf", MEDIA_SIMULATION},
        {16'000'002, "http://host/grf/au000002.grf", MEDIA_SOUND},
        {15'000'001, "http://host/rcv/yb000001.rcv", MEDIA_ARTICLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rin);
        const std::unique_ptr<CReference> reference = factory.CreateReference(c.rin, "Online");
        // The factory returns the base type, and the resource name exists only on the online
        // class, so the cast also proves which class was built.
        auto* online = dynamic_cast<COnlineReference*>(reference.get());
        ASSERT_NE(online, nullptr);
        EXPECT_EQ(online->GetResourceName(), c.resource);
        EXPECT_EQ(online->GetType(), c.type);
        EXPECT_EQ(online->GetRin(), c.rin);
        EXPECT_EQ(online->GetTitle(), "Online");
        EXPECT_EQ(online->GetDisc(), 0);
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(CReferenceFactoryTest, OnlineMapsAreNotPictureContainersAndAreRefused)
{
    // An online map (row 4) has the picture flag but is kept in no picture
    // container, so it has neither online form.
    for (DWORD rin : {13'000'258u, 19'000'005u, 110'000'000u}) {
        SCOPED_TRACE(rin);
        // Messages pile up across rounds; without this the second number would find two of them.
        services.messages.clear();
        EXPECT_EQ(Thrown([&] { factory.CreateReference(rin); }), "CNotSupportedException");
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0], "Error: Reference to online resource with unexpected type.");
    }
}

TEST_F(CReferenceFactoryTest, DiscNumbersAreLocatedThroughTheLinkTable)
{
    const std::unique_ptr<CReference> reference = factory.CreateReference(1'001'234, "Picture");
    // Comparing runtime classes demands exactly the base class, where a cast would also accept a
    // derived one.
    EXPECT_EQ(reference->GetRuntimeClass(), RUNTIME_CLASS(CReference));
    EXPECT_EQ(reference->GetType(), MEDIA_PICTURE);
    EXPECT_EQ(reference->GetFirstBlock(), 300u);
    EXPECT_EQ(reference->GetTitle(), "Picture");
}

} // namespace
