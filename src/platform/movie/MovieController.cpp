/*
 * Draws a movie's picture and control bar into its window and turns mouse and key messages into
 * playback or panorama commands. The bar's parts are computed from the picture's rectangle by the
 * same small functions for painting and for hit tests, so a click lands on what was drawn. A press
 * on the track or on a panorama starts a drag, which is kept in the controller record with the
 * mouse captured until the button is released. Changes only invalidate the controller's area;
 * drawing waits for the next paint message.
 */
#include "platform/movie/MovieRecords.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/DcPainter.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WindowDC.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

// Leaves room for a usable track under a narrow picture: 120 less the button (18), the time (44)
// and the gaps (8) is 50 pixels.
constexpr int kMinBarWidth = 120;
constexpr int kButtonWidth = kMovieControllerBarHeight;
constexpr int kTimeWidth = 44;
constexpr double kZoomStep = 1.25;
// In the same unit as the pixels of a drag, since both are passed to PanoramaView::Turn.
constexpr int kTurnStep = 16;

const QColor kBarFace(212, 208, 200);
const QColor kBarDark(64, 64, 64);
const QColor kTrackFill(96, 120, 168);

QRect ButtonRect(const QRect& bar) { return QRect(bar.left(), bar.top(), kButtonWidth, bar.height()); }

// A bar 320 wide at column 0 has its track from 22 to 272, four pixels clear of the button and of
// the time. The width is at least 1 because SeekToColumn divides by it.
QRect TrackRect(const QRect& bar)
{
    return QRect(bar.left() + kButtonWidth + 4, bar.top() + bar.height() / 2 - 3,
                 std::max(1, bar.width() - kButtonWidth - kTimeWidth - 8), 6);
}

// QRect::right() is the last column inside, hence the + 1: a bar 320 wide at 0 has its time at
// column 276.
QRect TimeRect(const QRect& bar) { return QRect(bar.right() - kTimeWidth + 1, bar.top(), kTimeWidth, bar.height()); }

// 83500 ms gives "1:23". Minutes run on past the hour, so 3700 seconds give "61:40".
QString TimeText(long long milliseconds)
{
    const long long seconds = milliseconds / 1000;
    return QString::asprintf("%lld:%02lld", seconds / 60, seconds % 60);
}

// A drag may leave the track on either side, so the fraction is held between 0 and 1. With the
// track at 22 and 250 wide, column 147 seeks to the middle.
void SeekToColumn(VtControllerRecord& c, int x)
{
    const QRect track = TrackRect(c.Bar());
    const double fraction = std::clamp(static_cast<double>(x - track.left()) / track.width(), 0.0, 1.0);
    c.movie->playback.Seek(static_cast<long long>(fraction * c.movie->playback.Duration()));
}

void TogglePlay(VtControllerRecord& c)
{
    if (c.movie->playback.IsPlaying())
        c.movie->playback.Pause();
    else
        c.movie->playback.Play();
}

void PaintPicture(QPainter& painter, const VtControllerRecord& c)
{
    const QImage& picture = c.movie->playback.Picture();
    if (c.picture.isEmpty())
        return;
    // With no frame to show yet, the area is filled with black so that the window's old contents
    // do not stay visible.
    if (picture.isNull()) {
        painter.fillRect(c.picture, Qt::black);
        return;
    }
    if (!c.movie->panorama) {
        painter.drawImage(c.picture, picture);
        return;
    }
    // The pieces are laid out from the view's own corner and are moved here to the picture's place
    // in the window.
    for (const PanoramaView::Piece& piece : c.panorama.Pieces())
        painter.drawImage(piece.target.translated(c.picture.topLeft()), picture, piece.source);
}

void PaintBar(QPainter& painter, const VtControllerRecord& c)
{
    const QRect bar = c.Bar();
    painter.fillRect(bar, kBarFace);
    painter.setPen(kBarDark);
    painter.drawLine(bar.topLeft(), bar.topRight());
    // Shrinks the 18 by 18 button to the 8 by 10 pixels of its symbol.
    const QRect button = ButtonRect(bar).adjusted(5, 4, -5, -4);
    painter.setBrush(kBarDark);
    if (c.movie->panorama) {
        // Zoom out and zoom in, then the heading.
        painter.drawText(ButtonRect(bar), Qt::AlignCenter, QStringLiteral("-"));
        painter.drawText(ButtonRect(bar).translated(kButtonWidth, 0), Qt::AlignCenter, QStringLiteral("+"));
        painter.drawText(bar.adjusted(2 * kButtonWidth + 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         QString::asprintf("%d\u00B0  x%.1f", c.panorama.HeadingDegrees(), c.panorama.Zoom()));
        return;
    }
    if (c.movie->playback.IsPlaying()) {
        // Two strokes of 3 pixels leave a gap of 2 in the symbol's 8.
        painter.fillRect(QRect(button.left(), button.top(), 3, button.height()), kBarDark);
        painter.fillRect(QRect(button.right() - 2, button.top(), 3, button.height()), kBarDark);
    } else {
        painter.drawPolygon(QPolygon({button.topLeft(), QPoint(button.right(), button.center().y()), button.bottomLeft()}));
    }
    const QRect track = TrackRect(bar);
    painter.setBrush(Qt::white);
    painter.drawRect(track);
    const long long duration = c.movie->playback.Duration();
    const long long position = c.movie->playback.Position();
    // A duration of 0 would be a division by zero. The product is taken in long long: at 30 of 60
    // seconds a track of 250 is filled for 125 pixels.
    if (duration > 0)
        painter.fillRect(QRect(track.left(), track.top(), static_cast<int>(track.width() * position / duration), track.height()),
                         kTrackFill);
    painter.drawText(TimeRect(bar), Qt::AlignCenter, TimeText(position));
}

bool HandlePanoramaInput(VtControllerRecord& c, UINT message, WPARAM wParam, int x, int y)
{
    const QRect bar = c.Bar();
    switch (message) {
    case WM_LBUTTONDOWN:
        if (ButtonRect(bar).contains(x, y)) {
            // Zooming out multiplies by 1 / 1.25 = 0.8, the inverse of a step in.
            c.panorama.ZoomBy(1 / kZoomStep);
        } else if (ButtonRect(bar).translated(kButtonWidth, 0).contains(x, y)) {
            c.panorama.ZoomBy(kZoomStep);
        } else if (c.picture.contains(x, y)) {
            // Nothing moves on the press itself, so it returns without a repaint. The capture
            // keeps the moves coming when the mouse leaves the window.
            c.drag = VtControllerRecord::Drag::Turn;
            c.dragLastX = x;
            if (CWnd* window = CWnd::FromHandle(c.window))
                window->SetCapture();
            return true;
        } else {
            return false;
        }
        InvalidateController(c);
        return true;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_LEFT: c.panorama.Turn(-kTurnStep); break;
        case VK_RIGHT: c.panorama.Turn(kTurnStep); break;
        case VK_ADD: case VK_OEM_PLUS: c.panorama.ZoomBy(kZoomStep); break;
        case VK_SUBTRACT: case VK_OEM_MINUS: c.panorama.ZoomBy(1 / kZoomStep); break;
        default: return false;
        }
        InvalidateController(c);
        return true;
    default:
        return false;
    }
}

// Unlike the panorama's handler it does not invalidate anything itself; repainting is left to the
// change callback set when the controller was made.
bool HandleMovieInput(VtControllerRecord& c, UINT message, WPARAM wParam, int x, int y)
{
    const QRect bar = c.Bar();
    switch (message) {
    case WM_LBUTTONDOWN:
        if (ButtonRect(bar).contains(x, y)) {
            TogglePlay(c);
            return true;
        }
        // The track is only 6 pixels high; four more above and below make a target of 14 that is
        // easier to hit.
        if (TrackRect(bar).adjusted(0, -4, 0, 4).contains(x, y)) {
            c.drag = VtControllerRecord::Drag::Position;
            SeekToColumn(c, x);
            if (CWnd* window = CWnd::FromHandle(c.window))
                window->SetCapture();
            return true;
        }
        return false;
    case WM_KEYDOWN:
        switch (wParam) {
        case VK_SPACE: TogglePlay(c); return true;
        case VK_LEFT: c.movie->playback.Seek(c.movie->playback.Position() - 1000); return true;
        case VK_RIGHT: c.movie->playback.Seek(c.movie->playback.Position() + 1000); return true;
        case VK_HOME: c.movie->playback.Seek(0); return true;
        default: return false;
        }
    default:
        return false;
    }
}

}  // namespace

// Starts at top plus height because QRect::bottom() is still a row of the picture. Under a picture
// narrower than 120 pixels the bar sticks out to the right.
QRect VtControllerRecord::Bar() const
{
    return QRect(picture.left(), picture.top() + picture.height(), std::max(picture.width(), kMinBarWidth),
                 kMovieControllerBarHeight);
}

void InvalidateController(const VtControllerRecord& controller)
{
    CWnd* window = CWnd::FromHandle(controller.window);
    if (!window)
        return;
    const QRect bounds = controller.Bounds();
    const RECT area{bounds.left(), bounds.top(), bounds.left() + bounds.width(), bounds.top() + bounds.height()};
    // FALSE leaves the background unerased, which avoids flicker while frames follow one another.
    window->InvalidateRect(&area, FALSE);
}

void PaintController(VtControllerRecord& controller)
{
    CWnd* window = CWnd::FromHandle(controller.window);
    if (!window)
        return;
    CPaintDC dc(window);
    DcPainter painter(dc);
    if (!painter)
        return;
    PaintPicture(*painter, controller);
    PaintBar(*painter, controller);
}

bool HandleControllerInput(VtControllerRecord& c, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    // Drags are served before the test for an active movie, so one that becomes inactive meanwhile
    // can still finish its drag and give the mouse back.
    if (message == WM_MOUSEMOVE && c.drag != VtControllerRecord::Drag::None) {
        if (c.drag == VtControllerRecord::Drag::Position) {
            SeekToColumn(c, x);
        } else {
            // Moving from column 200 to 190 turns by +10, the direction of the right arrow key, so
            // the picture follows the mouse.
            c.panorama.Turn(c.dragLastX - x);
            c.dragLastX = x;
            InvalidateController(c);
        }
        return true;
    }
    if (message == WM_LBUTTONUP && c.drag != VtControllerRecord::Drag::None) {
        // Cleared before the release, which can itself bring a WM_CAPTURECHANGED to this function.
        c.drag = VtControllerRecord::Drag::None;
        ReleaseCapture();
        return true;
    }
    // Another window may have taken the mouse, so no button release can be counted on. The message
    // is not claimed, and the window procedure can act on it too.
    if (message == WM_CAPTURECHANGED) {
        c.drag = VtControllerRecord::Drag::None;
        return false;
    }
    if (!c.movie->active)
        return false;
    return c.movie->panorama ? HandlePanoramaInput(c, message, wParam, x, y) : HandleMovieInput(c, message, wParam, x, y);
}
