/*
 * Turns a text description of buttons into pictures in three steps. ParseButtonArt reads one row
 * per line, ShareLabelSizes writes a common label size into the rows of each look, and
 * RenderButtonArt paints a row with colours from the caller's palette. Sharing belongs after
 * parsing and before rendering; a row whose size is not above 0 has its label fitted alone.
 * Measuring and painting use the same box, place and font helpers, so a size found to fit also
 * fits when drawn.
 */
#include "platform/ui/ButtonArt.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

// Application palette entries the renderer draws with.
constexpr int kInk = 11;       // (40, 44, 56)
constexpr int kShadow = 13;    // (116, 120, 124)
constexpr int kGrey = 14;      // (152, 156, 160)
constexpr int kLight = 46;     // (254, 254, 254)
constexpr int kCream = 47;     // (255, 249, 224)
constexpr int kChecked = 10;   // (255, 238, 166)
constexpr int kGlow = 59;      // (224, 218, 35)
constexpr int kAccent = 22;    // (96, 56, 83)

// An index outside the palette gives gray instead of reading past its end, so a short or empty
// palette still renders.
QColor Entry(const std::vector<QRgb>& palette, int index)
{
    return index >= 0 && index < static_cast<int>(palette.size()) ? QColor::fromRgb(palette[index]) : QColor(Qt::gray);
}

QPainterPath Outline(const QRectF& box, ButtonShape shape)
{
    QPainterPath path;
    if (shape == ButtonShape::Round)
        path.addRoundedRect(box, std::min(box.width(), box.height()) / 5, std::min(box.width(), box.height()) / 5);
    else
        path.addRect(box);
    return path;
}

void DrawGlyph(QPainter& p, const QString& glyph, const QRectF& box, const QColor& ink, const QColor& paper)
{
    // Glyphs are laid out as fractions of the shorter side around the centre, so they keep their
    // proportions in a box of any shape. "none" matches no branch and draws nothing.
    const qreal s = std::min(box.width(), box.height());
    const QPointF c = box.center();
    p.save();
    p.setPen(QPen(ink, std::max<qreal>(1.5, s / 10), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(paper);
    // Drawn pointing left, then turned about the centre. Qt's y axis runs down, so positive angles
    // turn clockwise: 90 points up, 180 right and 270 down. The inner save and restore undo the
    // turn and the ink brush.
    auto arrow = [&](qreal angle) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        const QPolygonF head{QPointF(-s * 0.4, 0), QPointF(0, -s * 0.35), QPointF(0, s * 0.35)};
        p.setBrush(ink);
        p.drawPolygon(head);
        p.drawLine(QPointF(0, 0), QPointF(s * 0.4, 0));
        p.restore();
    };
    if (glyph == "back" || glyph == "left")
        arrow(0);
    else if (glyph == "right")
        arrow(180);
    else if (glyph == "up")
        arrow(90);
    else if (glyph == "down")
        arrow(270);
    else if (glyph == "book") {
        const QRectF page(c.x() - s * 0.4, c.y() - s * 0.3, s * 0.4, s * 0.6);
        p.drawRect(page);
        p.drawRect(page.translated(s * 0.4, 0));
        for (int i = 1; i <= 3; ++i) {
            const qreal y = page.top() + page.height() * i / 4;
            p.drawLine(QPointF(page.left() + s * 0.08, y), QPointF(page.right() - s * 0.08, y));
            p.drawLine(QPointF(page.right() + s * 0.08, y), QPointF(page.right() + s * 0.32, y));
        }
    } else if (glyph == "globe") {
        const QRectF ball(c.x() - s * 0.4, c.y() - s * 0.4, s * 0.8, s * 0.8);
        p.drawEllipse(ball);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ball.adjusted(s * 0.2, 0, -s * 0.2, 0));
        p.drawLine(QPointF(ball.left(), c.y()), QPointF(ball.right(), c.y()));
        p.drawLine(QPointF(c.x(), ball.top()), QPointF(c.x(), ball.bottom()));
    } else if (glyph == "clock") {
        p.drawEllipse(QRectF(c.x() - s * 0.4, c.y() - s * 0.4, s * 0.8, s * 0.8));
        p.drawLine(c, QPointF(c.x(), c.y() - s * 0.28));
        p.drawLine(c, QPointF(c.x() + s * 0.2, c.y()));
    } else if (glyph == "plus") {
        p.drawLine(QPointF(c.x() - s * 0.35, c.y()), QPointF(c.x() + s * 0.35, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - s * 0.35), QPointF(c.x(), c.y() + s * 0.35));
    } else if (glyph == "search") {
        p.drawEllipse(QRectF(c.x() - s * 0.35, c.y() - s * 0.35, s * 0.5, s * 0.5));
        p.drawLine(QPointF(c.x() + s * 0.1, c.y() + s * 0.1), QPointF(c.x() + s * 0.38, c.y() + s * 0.38));
    } else if (glyph == "letters") {
        QFont font("Liberation Serif");
        font.setPixelSize(std::max(6, static_cast<int>(s * 0.6)));
        font.setBold(true);
        p.setFont(font);
        p.setPen(ink);
        p.drawText(box, Qt::AlignCenter, QStringLiteral("Aa"));
    }
    p.restore();
}

} // namespace

// Rows are added to what the list already holds. The first bad line ends the parse with its number
// in the error, and the rows read before it stay in the list. A good line is 7 normal 60 40 round
// 14 "Open" book 11, where the last field, the ink, may be left out.
bool ParseButtonArt(const QByteArray& text, std::vector<ButtonArtRow>& rows, QString& error)
{
    static const std::map<QByteArray, ButtonState> states{
        {"normal", ButtonState::Normal},     {"pressed", ButtonState::Pressed},
        {"checked", ButtonState::Checked},   {"checkedpressed", ButtonState::CheckedPressed},
        {"disabled", ButtonState::Disabled}, {"rollover", ButtonState::Rollover},
        {"focused", ButtonState::Focused}};
    static const std::map<QByteArray, ButtonShape> shapes{
        {"rect", ButtonShape::Rect}, {"round", ButtonShape::Round}, {"flat", ButtonShape::Flat},
        {"plain", ButtonShape::Plain}};
    static const QStringList glyphs{"none", "back", "book",    "globe", "clock", "plus",
                                    "search", "letters", "up", "down",  "left",  "right"};
    int number = 0;
    // A backdrop line holds for the rows after it, until the next one. -1 means none was given,
    // and RenderButtonArt then fills with the face colour.
    int backdrop = -1;
    for (const QByteArray& raw : text.split('\n')) {
        ++number;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith("backdrop ")) {
            bool ok = false;
            backdrop = line.mid(9).trimmed().toInt(&ok);
            if (!ok || backdrop < 0 || backdrop > 255) {
                error = QStringLiteral("line %1: expected backdrop and a palette entry").arg(number);
                return false;
            }
            continue;
        }
        // The first and the last quote bound the label, so it may hold quotes and spaces itself.
        // With no quote, or just one, the test of open and close below fails and the row is
        // refused.
        const qsizetype open = line.indexOf('"'), close = line.lastIndexOf('"');
        const QList<QByteArray> head = line.left(open).simplified().split(' ');
        const QList<QByteArray> tail = line.mid(close + 1).simplified().split(' ');
        ButtonArtRow row;
        bool ok = open > 0 && close > open && head.size() == 6 && (tail.size() == 1 || tail.size() == 2);
        if (ok) {
            // A failed conversion gives 0, which would pass as a face entry, so each number has
            // its own flag.
            bool okId = false, okW = false, okH = false, okFace = false;
            row.id = head[0].toUInt(&okId);
            row.width = head[2].toInt(&okW);
            row.height = head[3].toInt(&okH);
            row.face = head[5].toInt(&okFace);
            ok = okId && okW && okH && okFace && states.count(head[1]) && shapes.count(head[4]) &&
                 row.width > 0 && row.height > 0 && row.width <= 1024 && row.height <= 1024 && row.face >= 0 &&
                 row.face < 256 && glyphs.contains(QString::fromLatin1(tail[0]));
            if (ok && tail.size() == 2) {
                row.ink = tail[1].toInt(&ok);
                ok = ok && row.ink >= 0 && row.ink < 256;
            }
        }
        if (!ok) {
            error = QStringLiteral("line %1: expected id state width height shape face \"label\" glyph [ink]")
                        .arg(number);
            return false;
        }
        row.state = states.at(head[1]);
        row.shape = shapes.at(head[4]);
        row.label = QString::fromUtf8(line.mid(open + 1, close - open - 1));
        row.glyph = QString::fromLatin1(tail[0]);
        row.backdrop = backdrop;
        rows.push_back(row);
    }
    return true;
}

namespace {

// Measuring and drawing must use the same flags, or a label would wrap differently from what was
// measured.
constexpr int kLabelFlags = Qt::AlignCenter | Qt::TextWordWrap;

QFont LabelFont(int pixelSize)
{
    QFont font("Liberation Sans");
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// Where a button's glyph and label go.
struct LabelPlaces {
    bool hasGlyph = false;
    bool hasLabel = false;
    bool stacked = false; // the glyph above the label, else beside it
    QRectF content, glyphBox, labelBox;
};

QRectF BodyBox(const ButtonArtRow& row)
{
    // For 60 by 40 this is 56 by 36, from 1.5, 1.5 to 57.5, 37.5. The space around it takes the
    // edges RenderButtonArt draws one pixel off and the outer half of the rim.
    return QRectF(0, 0, row.width, row.height).adjusted(1.5, 1.5, -2.5, -2.5);
}

LabelPlaces PlacesOf(const ButtonArtRow& row, const QRectF& box, QPointF shift)
{
    LabelPlaces places;
    places.hasGlyph = row.glyph != "none";
    places.hasLabel = !row.label.isEmpty();
    // Small buttons (the time line's steppers and scales) keep a narrower
    // margin, so that their glyph is more than a dot and their label whole.
    const qreal marginX = row.width < 40 ? std::max(1, row.width / 15) : 4;
    const qreal marginY = row.height < 16 ? 1 : 3;
    places.content = box.adjusted(marginX, marginY, -marginX, -marginY).translated(shift);
    // Both boxes start as the whole content, which is right for a glyph or a label alone. For a
    // stacked pair they stay that way here, because the split depends on the font's height;
    // RenderButtonArt makes it.
    places.glyphBox = places.labelBox = places.content;
    places.stacked = row.height >= 36;
    if (places.hasGlyph && places.hasLabel && !places.stacked) {
        // At 80 by 24 the content is 14 high, so the glyph gets 11.2 of the width and the label
        // starts 1 past it.
        places.glyphBox.setWidth(places.content.height() * 0.8);
        places.labelBox.setLeft(places.glyphBox.right() + 1);
    }
    return places;
}

// The first size a label is tried at: the largest it may take.
int LargestLabelSize(const ButtonArtRow& row)
{
    // Height 40 gives 10; 24 gives 6, raised to 8; 60 gives 15, cut to 13.
    return std::clamp(row.height / 4, 8, 13);
}

bool FitsAt(const ButtonArtRow& row, const LabelPlaces& places, int size)
{
    const QFontMetrics metrics(LabelFont(size));
    // Under a glyph the label may take half the content's height, so that the glyph keeps the
    // rest.
    const qreal room = places.hasGlyph && places.stacked ? places.content.height() / 2 : places.labelBox.height();
    const QRect needed = metrics.boundingRect(places.labelBox.toRect(), kLabelFlags, row.label);
    // The width test catches a single word too long to wrap; the last test holds the label to two
    // lines.
    return needed.width() <= places.labelBox.width() && needed.height() <= room && needed.height() <= 2 * metrics.height();
}

// The largest label size that fits, on two lines at most.
int FittingLabelSize(const ButtonArtRow& row, const LabelPlaces& places)
{
    // Goes down from the largest size and stops at 7, which is taken even when the label does not
    // fit there.
    int size = LargestLabelSize(row);
    while (places.hasLabel && size > 7 && !FitsAt(row, places, size))
        --size;
    return std::max(size, 7);
}

} // namespace

// Measured without the pressed shift, which moves the places but does not resize them, so the
// answer holds for pressed rows too.
bool LabelFitsAt(const ButtonArtRow& row, int pixelSize)
{
    return FitsAt(row, PlacesOf(row, BodyBox(row), QPointF()), pixelSize);
}

void ShareLabelSizes(std::vector<ButtonArtRow>& rows)
{
    // The labels of each look, each once (its states share it).
    struct Look {
        int width, height;
        ButtonShape shape;
        bool hasGlyph;
        bool operator<(const Look& o) const
        {
            return std::tie(width, height, shape, hasGlyph) < std::tie(o.width, o.height, o.shape, o.hasGlyph);
        }
    };
    const auto lookOf = [](const ButtonArtRow& row) { return Look{row.width, row.height, row.shape, row.glyph != "none"}; };
    std::map<Look, std::vector<const ButtonArtRow*>> labels;
    std::set<std::pair<Look, QString>> seen;
    for (const ButtonArtRow& row : rows) {
        // The entry is made even for a row without a label, hence the empty lists below. The
        // pointers go into the caller's rows, which must not grow or shrink while they are in use.
        std::vector<const ButtonArtRow*>& ofLook = labels[lookOf(row)];
        if (!row.label.isEmpty() && seen.emplace(lookOf(row), row.label).second)
            ofLook.push_back(&row);
    }
    // A look's size is the least of its labels' fitting sizes. A label that
    // fits at a size fits at every smaller one, so that is the largest size
    // at which all of them fit. It is found from the smallest size up, so
    // that only the sizes up to one past it are measured: each size is a
    // font the font system makes, and the larger ones are seldom taken.
    std::map<Look, int> sizes;
    for (const auto& entry : labels) {
        const Look& look = entry.first;
        const auto& ofLook = entry.second;
        if (ofLook.empty()) {
            sizes[look] = 0;
            continue;
        }
        const int largest = LargestLabelSize(*ofLook.front());
        const auto allFit = [&](int size) {
            return std::all_of(ofLook.begin(), ofLook.end(), [&](const ButtonArtRow* row) { return LabelFitsAt(*row, size); });
        };
        // 7 is the floor and is not measured. With a limit of 10 and labels that all fit at 8 but
        // not at 9, sizes 8 and 9 are tried and 8 stays.
        int size = 7;
        while (size < largest && allFit(size + 1))
            ++size;
        sizes[look] = size;
    }
    for (ButtonArtRow& row : rows)
        row.labelSize = sizes[lookOf(row)];
}

QImage RenderButtonArt(const ButtonArtRow& row, const std::vector<QRgb>& palette)
{
    QImage image(row.width, row.height, QImage::Format_RGB32);
    // The fill shows wherever the body does not reach, as at round corners; for Plain it is the
    // whole picture.
    image.fill(Entry(palette, row.backdrop >= 0 ? row.backdrop : row.face));
    if (row.shape == ButtonShape::Plain)
        return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool pressed = row.state == ButtonState::Pressed || row.state == ButtonState::CheckedPressed;
    const bool checked = row.state == ButtonState::Checked || row.state == ButtonState::CheckedPressed;
    const bool disabled = row.state == ButtonState::Disabled;
    const QColor face = Entry(palette, row.face);
    QColor base = checked ? Entry(palette, kChecked) : disabled ? face.lighter(112) : face;
    if (pressed)
        base = base.darker(118);

    // The body: a face lit from the top left, the light turned over when
    // pressed; plain colours, so that the palette holds them exactly.
    const QRectF box = BodyBox(row);
    const QPainterPath outline = Outline(box, row.shape);
    if (row.shape != ButtonShape::Flat) {
        const QColor lit = Entry(palette, kLight), dark = Entry(palette, kShadow);
        // Two whole outlines, one pixel up and left, the other down and right. The face filled
        // next hides all but a thin edge of each, so it has to come after them.
        p.fillPath(Outline(box.translated(-1, -1), row.shape), pressed ? dark : lit);
        p.fillPath(Outline(box.translated(1, 1), row.shape), pressed ? lit : dark);
    }
    p.fillPath(outline, base);
    const QColor rim = row.state == ButtonState::Rollover ? Entry(palette, kGlow)
                       : checked                          ? Entry(palette, kAccent)
                                                          : Entry(palette, kInk);
    p.setPen(QPen(disabled ? Entry(palette, kGrey) : rim, row.state == ButtonState::Rollover || checked ? 2.5 : 1.2));
    p.drawPath(outline);

    // Glyph above the label when there is room, else beside it.
    const QPointF shift = pressed ? QPointF(1, 1) : QPointF(0, 0);
    const QColor ink = disabled ? Entry(palette, kGrey) : Entry(palette, row.ink >= 0 ? row.ink : kInk);
    const LabelPlaces places = PlacesOf(row, box, shift);
    const bool hasGlyph = places.hasGlyph, hasLabel = places.hasLabel, stacked = places.stacked;
    const QRectF content = places.content;
    QRectF glyphBox = places.glyphBox, labelBox = places.labelBox;
    QFont font = LabelFont(row.labelSize > 0 ? row.labelSize : FittingLabelSize(row, places));
    const int flags = kLabelFlags;
    if (hasGlyph && hasLabel && stacked) {
        // The label takes the lines it wraps to; the glyph the room above.
        const QFontMetrics metrics(font);
        const QRect needed = metrics.boundingRect(labelBox.toRect(), flags, row.label);
        // In a 60 by 40 button the content runs from 4.5 down to 34.5. A label 12 high leaves the
        // glyph 4.5 to 22.5 and takes the rest. The label gets at least one line's height.
        glyphBox.setBottom(content.bottom() - std::max(needed.height(), metrics.height()));
        labelBox.setTop(glyphBox.bottom());
    }
    if (hasGlyph) {
        // A light copy one pixel down and right, drawn first so that the grey one lies over it,
        // gives the engraved look of a disabled button.
        if (disabled)
            DrawGlyph(p, row.glyph, glyphBox.translated(1, 1), Entry(palette, kLight), base);
        DrawGlyph(p, row.glyph, glyphBox, ink, checked ? Entry(palette, kCream) : base.lighter(115));
    }
    if (hasLabel) {
        p.setFont(font);
        if (disabled) {
            p.setPen(Entry(palette, kLight));
            p.drawText(labelBox.translated(1, 1), flags, row.label);
        }
        p.setPen(ink);
        p.drawText(labelBox, flags, row.label);
    }
    if (row.state == ButtonState::Focused) {
        // Without antialiasing the one-pixel dots stay sharp. The rectangle lies inside the body,
        // clear of the rim.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(box.adjusted(3, 3, -4, -4)));
    }
    return image;
}
