// Walks every article and every picture container of the small sample that
// the disc builder makes, through the content readers, and requires that
// each one loads and that the cross references between them resolve.

#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/cartsect.h"
#include "content/cgrfdoc.h"
#include "content/clinkmgr.h"
#include "content/creffact.h"
#include "content/crin.h"
#include "content/mediakind.h"
#include "platform/core/CStringArray.h"
#include "support/MessageCapture.h"
#include "support/SampleDiscs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The fixture opens the sample's link table once per test. The members are passed to each other by
// the set-up, so the order of its steps matters: root first, then the services, then the links.
class SampleWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure inside a helper only leaves the helper. The macro makes it end the
        // set-up as well, before root is used.
        ASSERT_NO_FATAL_FAILURE(RequireSample(root));
        PointAtSampleDiscs(services, root, links, factory);
        services.SetAppDir((root / "program/").c_str());
        ASSERT_TRUE(links.Open());
        ASSERT_TRUE(services.messages.empty()) << services.messages.front();
    }
    // The data file is shared between CGrfDocument objects and outlives them, so it is closed here
    // and not left open for the next test.
    void TearDown() override { CGrfDocument::CloseSharedDataFile(); }

    // Splits the link table into articles and everything else. Records of type 0 go into neither
    // list, and a null table gives an empty one, which the size checks in the tests turn into a
    // failure.
    std::vector<LinkRecord> Records(bool articles) const
    {
        std::vector<LinkRecord> result;
        const LinkRecordTable* table = links.GetTableHandle();
        for (size_t i = 0; table && i < table->size(); ++i) {
            const LinkRecord& record = (*table)[i];
            if ((record.GetMediaType() == MEDIA_ARTICLE) == articles && record.GetMediaType() != 0)
                result.push_back(record);
        }
        return result;
    }

    std::filesystem::path root;
    MessageCapture services;
    CLinkManager links;
    CReferenceFactory factory;
};

TEST_F(SampleWalk, EveryArticleLoadsWithItsSectionsAndLinks)
{
    const std::vector<LinkRecord> articles = Records(true);
    // Keeps the loop from passing because there was little or nothing to walk.
    ASSERT_GE(articles.size(), 100u);
    for (const LinkRecord& record : articles) {
        SCOPED_TRACE(record.rin);
        CArticleDocument document;
        ASSERT_TRUE(document.LoadArticle(factory.CreateReference(record.rin)));
        ASSERT_GT(document.GetSectionCount(), 0);
        EXPECT_FALSE(document.GetTitle().IsEmpty());
        for (int n = 0; n < document.GetSectionCount(); ++n) {
            const auto section = document.GetSection(n);
            ASSERT_NE(section, nullptr);
            for (int e = 0; e < section->GetElementCount(); ++e)
                EXPECT_NE(section->CreateElementCursor(e), nullptr) << "section " << n << " element " << e;
        }
        // May be null, which the loop condition treats as having no links.
        const auto targets = document.GetLinkTargets();
        for (int i = 0; targets && i < targets->GetSize(); ++i) {
            const CString target = targets->GetAt(i);
            // Targets with this prefix are not looked up in the link table.
            if (target.Left(3) == "tf:")
                continue;
            // The parser reports a bad link by throwing. It is recorded as a non-fatal failure, so
            // the walk goes on to the remaining links.
            try {
                const auto linked = factory.CreateFromUrl(target);
                ASSERT_NE(linked, nullptr);
                LinkRecord found;
                EXPECT_TRUE(links.GetLinkRecord(linked->GetRin(), found)) << target.GetString();
            } catch (CException* e) {
                e->Delete();
                ADD_FAILURE() << "link " << target.GetString() << " does not parse";
            }
        }
        // The entry count is halved: with 6 entries, the indexes asked for are 0, 1 and 2.
        for (int m = 0; m < document.GetMediaEntryCount() / 2; ++m) {
            LinkRecord found;
            EXPECT_TRUE(links.GetLinkRecord(document.GetMediaRin(m), found)) << "media " << m;
        }
    }
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(services.messages.empty()) << services.messages.front();
}

TEST_F(SampleWalk, EveryPictureContainerLoadsInFull)
{
    const std::vector<LinkRecord> containers = Records(false);
    ASSERT_FALSE(containers.empty());
    for (const LinkRecord& record : containers) {
        SCOPED_TRACE(record.rin);
        CGrfDocument document;
        const auto reference = factory.CreateReference(record.rin);
        // Checked fatally because the reference is dereferenced in the load below.
        ASSERT_NE(reference, nullptr);
        try {
            EXPECT_TRUE(document.Load(*reference, TRUE));
            // A container whose end equals its start would hold no picture.
            EXPECT_GT(document.GetPictureEnd(), document.GetPictureStart());
        } catch (CException* e) {
            // The text is read before Delete, which ends the life of the exception object.
            ADD_FAILURE() << "container " << record.rin << ": " << e->GetErrorText().GetString();
            e->Delete();
        }
    }
    EXPECT_TRUE(services.messages.empty()) << services.messages.front();
}

} // namespace
