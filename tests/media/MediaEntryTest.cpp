// The media window's Go Back entry: which media of a list it keeps (linked
// items replaced by what they link to), copies that own their contents,
// and the disc it answers.

#include "media/CMedRef.h"

#include "content/cgrfdoc.h"
#include "content/creflst.h"
#include "shell/rules/ShellIds.h"

#include "../content/DiscFixture.h"
#include "../content/GrfWriter.h"

namespace {

// A reference of a type, located nowhere.
std::unique_ptr<CReference> Item(DWORD rin, int type, const char* title, int disc = 1)
{
    auto reference = std::make_unique<CReference>();
    reference->SetLocation(rin, 0, 0);
    reference->SetType(type);
    reference->SetTitle(title);
    reference->SetDisc(disc);
    return reference;
}

// Adds nothing to the disc fixture; only the first test fills a disc and a link table.
class MediaEntryTest : public DiscFixture {};

TEST_F(MediaEntryTest, KeepsTheMediaOfItsListInOrderWithLinkedItemsReplaced)
{
    // A pointer picture at block 3 whose header names a video.
    GrfSpec pointer;
    pointer.linkedRin = 4'020'019;
    ByteWriter disc;
    // The container starts at byte 6144, which is block 3, the block that the row for 1000003
    // names.
    disc.PadTo(3 * 2048).Raw(WriteGrf(pointer).bytes).PadTo(5 * 2048);
    dir.Write("disc1/VT.DAT", disc.Bytes());
    // The video's row puts it on disc 2, while only disc 1 has a data file here.
    OpenLinks("1000003|0|3|1|1|3|1\r\n1000004|0|3|0|1|0|1\r\n4020019|0|2|0|2|0|1\r\n");

    CReferenceList list;
    list.Add(Item(20, MEDIA_ARTICLE, "An article"));
    list.Add(Item(1'000'001, MEDIA_PICTURE, "A picture"));
    list.Add(Item(3'000'258, MEDIA_MAP, "A map"));
    list.Add(Item(4'010'010, MEDIA_ANIMATION, "An animation", 2));
    list.Add(Item(5, MEDIA_TABLE, "A table"));
    auto known = Item(1'000'002, MEDIA_PICTURE, "Known link");
    // This link is already on the reference, and 1000002 has no row in the table, so the entry has
    // to use the number stored here.
    known->SetLinkedRin(1'000'004);
    list.Add(std::move(known));
    // Nothing but number and title is set, so the link has to be found through the table row and
    // the container's header.
    auto unknown = std::make_unique<CReference>(1'000'003, CString("Pointer"));
    list.Add(std::move(unknown));
    list.Add(Item(0, 0, "A heading"));
    list.Add(Item(6'000'001, MEDIA_SOUND, "A sound"));

    const auto shown = Item(1'000'001, MEDIA_PICTURE, "A picture");
    const MediaPositionEntry entry(shown.get(), &list, 0);

    EXPECT_EQ(entry.GetWindowId(), IDW_MEDIA);
    EXPECT_EQ(entry.GetTitle().str(), "Media");
    // The entry holds its own copy of the reference: another object with the same number.
    ASSERT_NE(entry.GetReference(), shown.get());
    EXPECT_EQ(entry.GetReference()->GetRin(), 1'000'001u);
    const CReferenceList& media = *entry.GetMediaList();
    std::vector<std::pair<DWORD, std::string>> kept;
    for (int i = 0; i < media.GetCount(); ++i)
        kept.emplace_back(media.GetAt(i)->GetRin(), media.GetAt(i)->GetTitle().str());
    // Five of the nine items stay: the article, the map, the table and the heading are dropped. A
    // linked item takes the number it links to but keeps the title it had in the list, as with
    // "Pointer" for 4020019.
    const std::vector<std::pair<DWORD, std::string>> expected{{1'000'001, "A picture"},
                                                              {4'010'010, "An animation"},
                                                              {1'000'004, "Known link"},
                                                              {4'020'019, "Pointer"},
                                                              {6'000'001, "A sound"}};
    EXPECT_EQ(kept, expected);
}

TEST_F(MediaEntryTest, CopiesAndClonesOwnTheirReferenceAndList)
{
    CReferenceList list;
    list.Add(Item(1'000'001, MEDIA_PICTURE, "A picture"));
    list.Add(Item(4'020'019, MEDIA_VIDEO, "A video", 2));
    const auto video = Item(4'020'019, MEDIA_VIDEO, "A video", 2);
    auto entry = std::make_unique<MediaPositionEntry>(video.get(), &list, 1);
    entry->SetTitle("Waves");

    std::unique_ptr<CHistoryItem> clone = entry->Clone();
    MediaPositionEntry copy(*entry);
    // The original goes before the checks, so contents shared with it would no longer exist when
    // the copies are read.
    entry.reset();

    // Clone returns the base type, so the cast also checks that the clone is still a media entry;
    // it gives null otherwise.
    const MediaPositionEntry* const copies[] = {dynamic_cast<const MediaPositionEntry*>(clone.get()), &copy};
    for (const MediaPositionEntry* kept : copies) {
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->GetTitle().str(), "Waves");
        EXPECT_EQ(kept->GetSelected(), 1);
        EXPECT_EQ(kept->GetWindowId(), IDW_MEDIA);
        EXPECT_EQ(kept->GetReference()->GetRin(), 4'020'019u);
        EXPECT_EQ(kept->GetMediaList()->GetCount(), 2);
        // The disc is that of the entry's reference, which was made for disc 2.
        EXPECT_EQ(kept->GetDiscNumber(), 2);
    }
    // The two copies do not share a list with each other either.
    EXPECT_NE(copy.GetMediaList(), dynamic_cast<const MediaPositionEntry&>(*clone).GetMediaList());

    // Assigning from another entry replaces everything.
    const auto picture = Item(1'000'001, MEDIA_PICTURE, "A picture");
    // This entry has no list and was given no title, so assigning it must also clear the old list,
    // set the selection back from 1 to 0 and replace "Waves" with "Media".
    MediaPositionEntry other(picture.get(), nullptr, 0);
    copy.AssignEntry(other);
    EXPECT_EQ(copy.GetReference()->GetRin(), 1'000'001u);
    EXPECT_EQ(copy.GetMediaList(), nullptr);
    EXPECT_EQ(copy.GetSelected(), 0);
    EXPECT_EQ(copy.GetTitle().str(), "Media");
}

TEST_F(MediaEntryTest, AnEntryWithoutAReferenceIsOnDiscOne)
{
    const MediaPositionEntry empty(nullptr, nullptr, 0);
    EXPECT_EQ(empty.GetReference(), nullptr);
    EXPECT_EQ(empty.GetDiscNumber(), 1);
    // Cloning has to cope with the null reference and null list as well.
    EXPECT_EQ(empty.Clone()->GetDiscNumber(), 1);
}

} // namespace
