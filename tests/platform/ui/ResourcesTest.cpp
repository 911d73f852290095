/*
 * Checks the program's built-in resources and the parsers and painters behind them. One half looks
 * up bitmaps, cursors, strings, menus and raw data by number and kind, and compares them with the
 * resource index or with known pixels. The other half feeds short text descriptions to the
 * parsers, which return false and a reason on bad input, and renders button rows with palettes
 * made up so that the pixels tell which entry was used. For labels the order is parse,
 * ShareLabelSizes, then RenderButtonArt.
 */
#include "DrawingTestSupport.h"

#include "platform/ui/ButtonArt.h"
#include "platform/ui/DibImage.h"
#include "platform/ui/IconData.h"
#include "platform/ui/ResourceFormats.h"
#include "platform/ui/Resources.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

using drawing_test::EnsureApplication;
using drawing_test::SurfaceDC;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
};

// Every resource the index lists is found as listed, loads and has the size
// the index says, so a listed bitmap read later is there to be read.
TEST_F(ResourcesTest, EveryIndexedResourceLoads)
{
    // The ":/" path is Qt's resource system, so the index is read from the program itself and not
    // from a folder on disk.
    QFile file(":/res/resources.idx");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::vector<ResourceIndexEntry> entries;
    QString error;
    ASSERT_TRUE(ParseResourceIndex(file.readAll(), entries, error)) << error.toStdString();
    ASSERT_FALSE(entries.empty());
    for (const ResourceIndexEntry& entry : entries) {
        SCOPED_TRACE(entry.id);
        EXPECT_TRUE(IsResourceListed(entry.id, entry.kind));
        switch (entry.kind) {
        case ResourceKind::Bitmap: {
            const ResourceData data = FindResourceData(entry.id, ResourceKind::Bitmap);
            // The block is checked as a whole before its first bytes are read as a header; the
            // casts below rely on that.
            ASSERT_TRUE(IsValidPackedDib(data.data, data.size));
            const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(data.data);
            EXPECT_EQ(header->biWidth, entry.width);
            EXPECT_EQ(header->biHeight, entry.height);
            EXPECT_EQ(header->biBitCount, 8);
            break;
        }
        case ResourceKind::Cursor:
        case ResourceKind::Icon: {
            // Cursors and icons share one handle type and differ only in the loader, so one branch
            // serves both.
            HICON icon = entry.kind == ResourceKind::Cursor ? LoadCursorResource(entry.id) : LoadIconResource(entry.id);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->image.width(), entry.width);
            EXPECT_EQ(icon->image.height(), entry.height);
            break;
        }
        case ResourceKind::String:
            EXPECT_FALSE(LoadStringResource(entry.id).IsEmpty());
            break;
        case ResourceKind::Menu: {
            MenuTemplate menu;
            EXPECT_TRUE(LoadMenuResource(entry.id, menu));
            break;
        }
        case ResourceKind::RawData:
            // Raw data has no form to check, so only its length is compared with the index.
            EXPECT_EQ(FindResourceData(entry.id, ResourceKind::RawData).size, static_cast<std::size_t>(entry.bytes));
            break;
        }
    }
}

// The drawn scroll bars replace key colours in their bitmaps: the arrows'
// cream background and the thumb's one colour.
TEST_F(ResourcesTest, ScrollBarBitmapsCarryTheirKeyColours)
{
    struct Case {
        UINT id;
        // RGBQUAD lists blue, green, red: {224, 249, 255, 0} is RGB(255, 249, 224), the colour
        // read at the arrow's corner below.
        RGBQUAD key;
        // Set where the key must be the one colour in the bitmap's table, not just one among
        // others.
        bool only;
    };
    for (const Case c : {Case{7395, {224, 249, 255, 0}, false}, Case{7392, {224, 249, 255, 0}, false},
                         Case{7393, {224, 249, 255, 0}, false}, Case{7394, {224, 249, 255, 0}, false},
                         Case{7391, {108, 176, 195, 0}, true}}) {
        SCOPED_TRACE(c.id);
        HRSRC found = FindResource(AfxGetResourceHandle(), MAKEINTRESOURCE(c.id), RT_BITMAP);
        ASSERT_NE(found, nullptr);
        const auto* info = static_cast<const BITMAPINFO*>(LockResource(LoadResource(AfxGetResourceHandle(), found)));
        // The length of the colour table comes from the header, and reading bmiColors past it
        // would run into the pixels.
        const int colours = DibColourCount(info->bmiHeader);
        bool hasKey = false;
        for (int i = 0; i < colours; ++i) {
            const RGBQUAD& q = info->bmiColors[i];
            // The reserved byte is left out of the comparison, since it is no part of the colour.
            hasKey = hasKey || (q.rgbRed == c.key.rgbRed && q.rgbGreen == c.key.rgbGreen && q.rgbBlue == c.key.rgbBlue);
        }
        EXPECT_TRUE(hasKey);
        if (c.only) {
            EXPECT_EQ(colours, 1);
        }
    }
    // Corner of the up arrow: the key colour, drawn as it is.
    CSurface surface(20, 20);
    SurfaceDC dc(surface);
    const ResourceData arrow = FindResourceData(7395, ResourceKind::Bitmap);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(arrow.data);
    // Source and target are both 13 by 17, so nothing is scaled and single pixels can be compared
    // exactly.
    dc.StretchDIBits(0, 0, 13, 17, 0, 0, 13, 17, PackedDibBits(info), info, DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(surface.GetPixel(0, 0), RGB(255, 249, 224));
    EXPECT_EQ(surface.GetPixel(6, 2), RGB(40, 44, 56));
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(7391));
    BITMAP size;
    bitmap.GetBitmap(&size);
    EXPECT_EQ(size.bmWidth, 13);
    EXPECT_EQ(size.bmHeight, 11);
    EXPECT_FALSE(bitmap.LoadBitmap(4242));
    EXPECT_FALSE(IsResourceListed(4242, ResourceKind::Bitmap));
    // The kind is part of the lookup: 7391 is listed as a bitmap, yet not found as an icon.
    EXPECT_FALSE(IsResourceListed(7391, ResourceKind::Icon));
}

TEST_F(ResourcesTest, CursorsStringsAndMissingResources)
{
    HCURSOR hand = LoadCursorResource(106);
    ASSERT_NE(hand, nullptr);
    // A second load returns the same handle and not a new copy, so whoever loads a cursor shares
    // it with others.
    EXPECT_EQ(LoadCursorResource(106), hand);
    EXPECT_EQ(hand->hotSpot, QPoint(6, 0));
    EXPECT_EQ(qAlpha(hand->image.pixel(31, 31)), 0);
    EXPECT_EQ(hand->image.pixel(6, 0), qRgb(0, 0, 0));
    EXPECT_NE(LoadCursorResource(176), nullptr);
    // Drawn, the transparent parts leave the picture below alone.
    CSurface surface(40, 40, RGB(0, 0, 255));
    SurfaceDC dc(surface);
    EXPECT_TRUE(dc.DrawIcon(0, 0, hand));
    EXPECT_EQ(surface.GetPixel(6, 0), RGB(0, 0, 0));
    // The cursor's pixel here has alpha 0, so the blue of the surface must still be seen after
    // drawing.
    EXPECT_EQ(surface.GetPixel(31, 31), RGB(0, 0, 255));
    EXPECT_EQ(LoadCursorResource(999), nullptr);
    EXPECT_EQ(LoadIconResource(106), nullptr);

    EXPECT_EQ(LoadStringResource(3), "Bad Pallette Load Failed.");
    EXPECT_EQ(LoadStringResource(1), "Search Engine Initialization Failure.");
    // A missing string comes back empty, while missing cursors, icons and data come back as null.
    EXPECT_TRUE(LoadStringResource(2).IsEmpty());
    EXPECT_EQ(FindResource(AfxGetResourceHandle(), MAKEINTRESOURCE(7391), RT_RCDATA), nullptr);
    EXPECT_EQ(FindResource(AfxGetResourceHandle(), "NAMED", RT_BITMAP), nullptr);
    EXPECT_EQ(FindResourceData(12345, ResourceKind::RawData).data, nullptr);
}

TEST_F(ResourcesTest, DamagedDescriptionsAreRefusedWithAReason)
{
    struct Case {
        const char* text;
        // The parsers fill different types, so each is wrapped to this one signature and its
        // result thrown away; only success and the reason matter here.
        bool (*parse)(const QByteArray&, QString&);
    };
    // The plus sign turns a lambda without captures into a plain function pointer, the type that
    // Case::parse holds.
    auto index = +[](const QByteArray& t, QString& e) {
        std::vector<ResourceIndexEntry> entries;
        return ParseResourceIndex(t, entries, e);
    };
    auto pixels = +[](const QByteArray& t, QString& e) {
        PixelMap map;
        return ParsePixelMap(t, map, e);
    };
    auto words = +[](const QByteArray& t, QString& e) {
        std::vector<BYTE> bytes;
        return ParseWords(t, bytes, e);
    };
    auto strings = +[](const QByteArray& t, QString& e) {
        std::map<UINT, CString> table;
        return ParseStringTable(t, table, e);
    };
    auto menu = +[](const QByteArray& t, QString& e) {
        MenuTemplate m;
        return ParseMenuDescription(t, m, e);
    };
    // Each text breaks one rule. Index: a missing field, an unknown kind, a malformed size, a path
    // leading upwards, a number used twice for one kind. Pixel maps: an undeclared letter, a
    // missing row, a channel above 255, a hot spot outside the image, no size, a colour without
    // values. Words: not a number, or too big for 16 bits. Strings: an open quote, a repeated
    // number. Menus: a popup without END, END without a popup, command 0, an unknown flag.
    const Case damaged[] = {
        {"7391 bitmap 13x11", index},
        {"7391 picture 13x11 a.pxm", index},
        {"7391 bitmap 13by11 a.pxm", index},
        {"7391 bitmap 13x11 ../a.pxm", index},
        {"1 rcdata 4 a.bin\n1 rcdata 4 b.bin", index},
        {"size 2 1\ncolour a 1 2 3\npixels\nab", pixels},
        {"size 2 2\ncolour a 1 2 3\npixels\naa", pixels},
        {"size 2 1\ncolour a 300 2 3\npixels\naa", pixels},
        {"size 2 1\nhotspot 5 0\ncolour a 1 2 3\npixels\naa", pixels},
        {"colour a 1 2 3\npixels\naa", pixels},
        {"size 2 1\ncolour\npixels\naa", pixels},
        {"1 2 seven", words},
        {"70000", words},
        {"1 \"unterminated", strings},
        {"1 \"a\"\n1 \"b\"", strings},
        {"POPUP \"&File\"\nMENUITEM \"E&xit\", 57665", menu},
        {"END", menu},
        {"MENUITEM \"Open\", 0", menu},
        {"MENUITEM \"Open\", 5, BLINKING", menu},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.text);
        // A fresh string for each case, so that the reason left by an earlier one cannot pass for
        // this one's.
        QString error;
        EXPECT_FALSE(c.parse(c.text, error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST_F(ResourcesTest, MenuDescriptionsNestPopups)
{
    // The doubled backslash puts a backslash and a "t" into the description; the parser turns them
    // into the real tab expected below.
    const char* text = "# the frame's menu\n"
                       "POPUP \"&File\"\n"
                       "    MENUITEM \"&Print...\\tCtrl+P\", 9001\n"
                       "    MENUITEM SEPARATOR\n"
                       "    POPUP \"Recent\"\n"
                       "        MENUITEM \"One\", 9002, GRAYED, CHECKED\n"
                       "    END\n"
                       "    MENUITEM \"E&xit\", 57665\n"
                       "END\n"
                       "POPUP \"&Help\"\n"
                       "END\n";
    MenuTemplate menu;
    QString error;
    ASSERT_TRUE(ParseMenuDescription(text, menu, error)) << error.toStdString();
    ASSERT_EQ(menu.items.size(), 2u);
    const MenuTemplateItem& file = menu.items[0];
    EXPECT_TRUE(file.IsPopup());
    EXPECT_EQ(file.text, "&File");
    // Print, the separator, Recent and Exit. The first END closes Recent only, so Exit comes after
    // it inside File and not inside Recent.
    ASSERT_EQ(file.items.size(), 4u);
    EXPECT_EQ(file.items[0].text, "&Print...\tCtrl+P");
    EXPECT_EQ(file.items[0].id, 9001u);
    EXPECT_TRUE(file.items[1].separator);
    ASSERT_EQ(file.items[2].items.size(), 1u);
    EXPECT_TRUE(file.items[2].items[0].grayed);
    EXPECT_TRUE(file.items[2].items[0].checked);
    EXPECT_EQ(file.items[3].id, 57665u);
    EXPECT_TRUE(menu.items[1].items.empty());
}

TEST_F(ResourcesTest, PixelMapsAndWordsDecode)
{
    PixelMap map;
    QString error;
    // The map mixes line endings on purpose, with a carriage return after the first row that must
    // not count as a third pixel too many.
    ASSERT_TRUE(ParsePixelMap("# arrow\nsize 3 2\nhotspot 1 1\ncolour . none\ncolour x 10 20 30\npixels\n.x.\r\nxxx\n",
                              map, error));
    EXPECT_EQ(map.image.size(), QSize(3, 2));
    EXPECT_EQ(map.hotSpot, QPoint(1, 1));
    EXPECT_EQ(qAlpha(map.image.pixel(0, 0)), 0);
    EXPECT_EQ(map.image.pixel(1, 0), qRgb(10, 20, 30));
    // The letter declared as "none" is transparent and takes no place among the colours, which
    // leaves only x.
    ASSERT_EQ(map.colours.size(), 1u);
    std::vector<BYTE> bytes;
    ASSERT_TRUE(ParseWords("2 # count\n-246 0 65535", bytes, error));
    // Four numbers at two bytes each, low byte first. -246 is stored as 65536 - 246 = 65290, so it
    // reads back correctly only through the cast to SHORT.
    ASSERT_EQ(bytes.size(), 8u);
    EXPECT_EQ(ReadLE16(bytes.data()), 2);
    EXPECT_EQ(static_cast<SHORT>(ReadLE16(bytes.data() + 2)), -246);
    EXPECT_EQ(ReadLE16(bytes.data() + 6), 0xFFFF);
}

TEST_F(ResourcesTest, DrawnButtonsShowEveryStateDistinctly)
{
    std::vector<ButtonArtRow> rows;
    QString error;
    // The seven rows differ only in number and state, so a difference between two pictures can
    // come from the state alone.
    ASSERT_TRUE(ParseButtonArt("1 normal 52 52 round 41 \"Go Back\" back\n"
                               "2 pressed 52 52 round 41 \"Go Back\" back\n"
                               "3 checked 52 52 round 41 \"Go Back\" back\n"
                               "4 checkedpressed 52 52 round 41 \"Go Back\" back\n"
                               "5 disabled 52 52 round 41 \"Go Back\" back\n"
                               "6 rollover 52 52 round 41 \"Go Back\" back\n"
                               "7 focused 52 52 round 41 \"Go Back\" back\n",
                               rows, error))
        << error.toStdString();
    std::vector<QRgb> palette(74, qRgb(128, 128, 128));
    // Red rises by 3 with each entry, from 0 to 219, so no two entries are alike and a state drawn
    // with other entries must look different.
    for (int i = 0; i < 74; ++i)
        palette[i] = qRgb(i * 3, 255 - i * 3, (i * 37) % 256);
    std::vector<QImage> images;
    for (const ButtonArtRow& row : rows) {
        images.push_back(RenderButtonArt(row, palette));
        EXPECT_EQ(images.back().size(), QSize(52, 52));
    }
    // Each picture is compared with those after it: 7 * 6 / 2 = 21 pairs.
    for (std::size_t a = 0; a < images.size(); ++a)
        for (std::size_t b = a + 1; b < images.size(); ++b)
            EXPECT_NE(images[a], images[b]) << a << " " << b;
    // The toolbar's drawn bitmaps use only the application palette's colours.
    const ResourceData search = FindResourceData(7476, ResourceKind::Bitmap);
    ASSERT_TRUE(IsValidPackedDib(search.data, search.size));
    EXPECT_EQ(reinterpret_cast<const BITMAPINFOHEADER*>(search.data)->biClrUsed, 74u);
    // Refused in turn: an unknown state, an unknown glyph, a width of 0, a label without quotes,
    // an ink entry above 255 and a field too many.
    for (const char* bad : {"1 sleepy 52 52 round 41 \"x\" back", "1 normal 52 52 round 41 \"x\" dragon",
                            "1 normal 0 52 round 41 \"x\" back", "1 normal 52 52 round 41 x back",
                            "1 normal 52 52 round 41 \"x\" back 256", "1 normal 52 52 round 41 \"x\" back 4 5"}) {
        std::vector<ButtonArtRow> none;
        EXPECT_FALSE(ParseButtonArt(bad, none, error)) << bad;
    }
}

TEST_F(ResourcesTest, RoundButtonsStandOnTheirBackdropAndOneLookHasOneLabelSize)
{
    std::vector<ButtonArtRow> rows;
    QString error;
    ASSERT_TRUE(ParseButtonArt("1 normal 52 52 round 41 \"Article\" book\n"
                               "backdrop 38\n"
                               "2 normal 52 52 round 41 \"Zozu Zavadav\" search\n"
                               "3 pressed 52 52 round 41 \"Article\" book\n"
                               "4 normal 76 31 rect 41 \"Dictionary\" letters\n",
                               rows, error))
        << error.toStdString();
    // A backdrop line holds for the rows after it, so the first row keeps -1, meaning none.
    EXPECT_EQ(rows[0].backdrop, -1);
    EXPECT_EQ(rows[1].backdrop, 38);
    std::vector<QRgb> palette(74, qRgb(200, 190, 150));
    palette[38] = qRgb(176, 168, 112);
    const QImage plain = RenderButtonArt(rows[0], palette);
    const QImage onToolbar = RenderButtonArt(rows[1], palette);
    // The corners lie outside the round face: with a backdrop they show its entry 38, without one
    // the row's own entry 41.
    for (const QPoint corner : {QPoint(0, 0), QPoint(51, 0), QPoint(0, 51), QPoint(51, 51)}) {
        EXPECT_EQ(onToolbar.pixel(corner), palette[38]) << corner.x() << "," << corner.y();
        EXPECT_EQ(plain.pixel(corner), palette[41]);
    }

    // A copy of the first row, sized by itself, shows what "Article" gets when no longer label
    // shares its look.
    std::vector<ButtonArtRow> alone{rows[0]};
    ShareLabelSizes(alone);
    // The first three rows are all 52 by 52 and round and so share a size, whatever their state or
    // backdrop. The fourth has another size and shape and is fitted on its own.
    ShareLabelSizes(rows);
    EXPECT_EQ(rows[0].labelSize, rows[1].labelSize);
    EXPECT_EQ(rows[0].labelSize, rows[2].labelSize);
    EXPECT_LT(rows[1].labelSize, alone[0].labelSize) << "the longer label sets the size of them all";
    EXPECT_GT(rows[3].labelSize, 0);

    // The toolbar's round buttons: corners in the toolbar's colour (entry 38).
    const ResourceData article = FindResourceData(7437, ResourceKind::Bitmap);
    ASSERT_TRUE(IsValidPackedDib(article.data, article.size));
    // Steps over the 40-byte header and 74 colours of 4 bytes, 336 bytes in all, to the first
    // pixel. Rows are stored from the bottom up, so this is the bottom left corner.
    const BYTE* pixels = article.data + sizeof(BITMAPINFOHEADER) + 74 * 4;
    EXPECT_EQ(pixels[0], 38);
}

TEST_F(ResourcesTest, AnInkEntryLettersTheLabelInItsColour)
{
    std::vector<ButtonArtRow> rows;
    QString error;
    ASSERT_TRUE(ParseButtonArt("1 normal 70 21 rect 50 \"CLOSE\" none\n"
                               "2 normal 70 21 rect 50 \"CLOSE\" none 46\n",
                               rows, error))
        << error.toStdString();
    EXPECT_EQ(rows[0].ink, -1);
    EXPECT_EQ(rows[1].ink, 46);
    std::vector<QRgb> palette(74, qRgb(81, 108, 94));
    palette[11] = qRgb(40, 44, 56);
    // Entry 46 is the only one in this palette with a grey value above 200, so light pixels in the
    // label's box point to the ink entry.
    palette[46] = qRgb(254, 254, 254);
    // The lettering: pixels far lighter than the plate inside the label's box.
    const auto lightLetters = [](const QImage& image) {
        int count = 0;
        // The box covers columns 15 to 54 and rows 6 to 14 of the 70 by 21 button, which keeps its
        // edges out of the count.
        for (int y = 6; y < 15; ++y)
            for (int x = 15; x < 55; ++x)
                count += qGray(image.pixel(x, y)) > 200;
        return count;
    };
    EXPECT_EQ(lightLetters(RenderButtonArt(rows[0], palette)), 0);
    EXPECT_GT(lightLetters(RenderButtonArt(rows[1], palette)), 10);
}

// The time line's small buttons: a stepper's arrow is a shape, not a dot,
// and a short scale's label is whole, clear of the button's sides.
TEST_F(ResourcesTest, SmallButtonsShowTheirWholeGlyphAndLabel)
{
    std::vector<ButtonArtRow> rows;
    QString error;
    ASSERT_TRUE(ParseButtonArt("1 normal 17 12 rect 41 \"\" up\n"
                               "2 normal 14 30 flat 21 \"\" right 46\n"
                               "3 normal 30 20 rect 41 \"YEAR\" none\n",
                               rows, error))
        << error.toStdString();
    std::vector<QRgb> palette(74, qRgb(200, 190, 150));
    palette[11] = qRgb(40, 44, 56);
    palette[21] = qRgb(80, 40, 70);
    palette[46] = qRgb(254, 254, 254);
    // Pixels of the ink (dark on the light face, light on the dark plate)
    // inside the body, and the columns they reach.
    const auto inked = [](const QImage& image, bool light, int& left, int& right) {
        int count = 0;
        // These starting values stand for "nothing found": with no inked pixel, left ends up
        // greater than right.
        left = image.width();
        right = -1;
        // Three pixels are left out on each side so that the button's edge is not taken for ink.
        // Of the 17 by 12 button, 11 by 6 pixels remain.
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 3; x < image.width() - 3; ++x)
                if (light ? qGray(image.pixel(x, y)) > 200 : qGray(image.pixel(x, y)) < 100) {
                    ++count;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return count;
    };
    int left = 0;
    int right = 0;
    EXPECT_GE(inked(RenderButtonArt(rows[0], palette), false, left, right), 8) << "the up arrow";
    EXPECT_GE(inked(RenderButtonArt(rows[1], palette), true, left, right), 8) << "the right arrow";
    // The size has to be set before the label is drawn. The two arrows above have empty labels and
    // could be drawn without it.
    ShareLabelSizes(rows);
    EXPECT_GE(inked(RenderButtonArt(rows[2], palette), false, left, right), 20) << "YEAR";
    // The four letters, centred, with a blank column on either side.
    EXPECT_GT(left, 3);
    // The count runs over columns 3 to 26 of 30, so left above 3 and right below 26 mean that the
    // outermost column looked at on each side is blank.
    EXPECT_LT(right, 30 - 4);
}

// Every drawn table of the program: each look's size is the least of its
// labels' sizes, each label tried from its largest size down until it
// fits, as the look's buttons were always fitted.
TEST_F(ResourcesTest, EachLookOfTheProgramsTablesTakesTheLeastOfItsLabelsFittingSizes)
{
    const QStringList tables = QDir(QStringLiteral(":/res/art")).entryList({QStringLiteral("*.art")});
    // Without this an empty folder would let the loop below pass without checking a single row.
    ASSERT_FALSE(tables.isEmpty());
    int labelled = 0;
    for (const QString& name : tables) {
        QFile file(QStringLiteral(":/res/art/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        std::vector<ButtonArtRow> rows;
        QString error;
        ASSERT_TRUE(ParseButtonArt(file.readAll(), rows, error)) << name.toStdString() << error.toStdString();
        ShareLabelSizes(rows);
        // A look is the size, the shape and whether there is a glyph at all. Which glyph it is,
        // the state and the colours do not count.
        const auto sameLook = [](const ButtonArtRow& a, const ButtonArtRow& b) {
            return a.width == b.width && a.height == b.height && a.shape == b.shape &&
                   (a.glyph == "none") == (b.glyph == "none");
        };
        const auto fitting = [](const ButtonArtRow& row) {
            // Starts at a quarter of the height, kept within 8 to 13: a height of 52 gives 13, and
            // 31 gives 7, raised to 8. The loop stops at 7 even if the label still does not fit.
            int size = std::clamp(row.height / 4, 8, 13);
            while (size > 7 && !LabelFitsAt(row, size))
                --size;
            return size;
        };
        for (const ButtonArtRow& row : rows) {
            // Zero means that no label has been seen yet, and it stays the expected size for a
            // look without labels. A row with an empty label still gets the size of the labelled
            // rows in its look.
            int least = 0;
            for (const ButtonArtRow& other : rows)
                if (sameLook(row, other) && !other.label.isEmpty())
                    least = least == 0 ? fitting(other) : std::min(least, fitting(other));
            EXPECT_EQ(row.labelSize, least) << name.toStdString() << " row " << row.id;
            labelled += !row.label.isEmpty();
        }
    }
    // Makes sure that the tables really held labels, since rows without any would all agree on
    // size 0.
    EXPECT_GT(labelled, 100);
}

} // namespace
