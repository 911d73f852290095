/*
 * Runs OpenNoteTopic over a table of media types and checks the single call that each makes on a
 * RecordingNavigator: how the topic opens, in which window and at which hit.
 */
#include "StickyTestHosts.h"

#include "annotationrules/csnote.h"
#include "content/mediakind.h"

#include <gtest/gtest.h>

namespace {

TEST(StickyTopicRoute, OpensByTopicType)
{
    struct Case {
        int type;
        WORD element;
        const char* how;
        int window;
        int hitCount;
        UINT part;
    };
    // Articles and tables expect one hit whose part is the low byte of the element: 0x1FF gives
    // 0xFF, while 3 and 203 come through unchanged. The last three types, one of them two kinds
    // joined by OR, expect the bad-type message with the reference's URL in it.
    const Case cases[] = {
        {MEDIA_ARTICLE, 3, "post", 8001, 1, 3},
        {MEDIA_TABLE, 203, "post", 8001, 1, 203},
        {MEDIA_ARTICLE, 0x1FF, "post", 8001, 1, 0xFF},
        {MEDIA_MAP, 0, "post", 8003, -1, 0},
        {MEDIA_ANIMATION, 0, "send", 8005, -1, 0},
        {MEDIA_VIDEO, 0, "send", 8005, -1, 0},
        {MEDIA_PICTURE, 0, "send", 8005, -1, 0},
        {MEDIA_PICTUREANDSOUND, 0, "send", 8005, -1, 0},
        {MEDIA_SIMULATION, 0, "send", 8005, -1, 0},
        {MEDIA_QTVR, 0, "send", 8005, -1, 0},
        {MEDIA_SOUND, 0, "send", 8005, -1, 0},
        {0, 0, "Bad Media Type in Topic vt:77", 0, -1, 0},
        {MEDIA_FURTHER, 0, "Bad Media Type in Topic vt:77", 0, -1, 0},
        {MEDIA_VIDEO | MEDIA_SOUND, 0, "Bad Media Type in Topic vt:77", 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CStickyNote note;
        note.SetTopic(77);
        note.SetPosition(CStickyPosition(c.element, 9, 1, 120));
        auto reference = std::make_unique<CReference>();
        reference->SetType(c.type);
        reference->SetUrl("vt:77");
        RecordingNavigator navigator;
        OpenNoteTopic(note, std::move(reference), navigator);
        // Must hold before opened[0] is read; a failure ends the whole test, so later cases do not
        // run.
        ASSERT_EQ(navigator.opened.size(), 1u);
        const OpenedTopic& opened = navigator.opened[0];
        EXPECT_EQ(opened.how, c.how);
        EXPECT_EQ(opened.window, c.window);
        EXPECT_EQ(opened.hitCount, c.hitCount);
        // Without a hit there is no offset to compare; 120 is the text offset given to the note
        // above.
        if (c.hitCount == 1) {
            EXPECT_EQ(opened.part, c.part);
            EXPECT_EQ(opened.offset, 120u);
        }
    }
}

} // namespace
