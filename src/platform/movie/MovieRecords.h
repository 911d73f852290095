#pragma once
// Platform-only: what the movie service's handles stand for. A movie is a
// decoded file (and, for a panorama, its picture); a controller shows one
// movie in one window and answers that window's painting, mouse and keys.
// The service keeps every live record in a list, so that a handle it did
// not give out, or one already disposed of, is refused instead of used.

#include "platform/movie/MovieApi.h"
#include "platform/movie/MoviePlayback.h"
#include "platform/movie/PanoramaView.h"

#include <QRect>
#include <QString>

struct VtMovieRecord {
    QString path;
    MoviePlayback playback;
    bool panorama = false;
    bool active = false;
    VtControllerRecord* controller = nullptr;
};

struct VtControllerRecord {
    VtMovieRecord* movie = nullptr;
    HWND window = nullptr;
    QRect picture;  // where the picture goes, client coordinates
    long flags = 0;
    PanoramaView panorama;
    enum class Drag { None, Position, Turn } drag = Drag::None;
    int dragLastX = 0;

    // The bar under the picture (at least wide enough for its parts).
    QRect Bar() const;
    QRect Bounds() const { return picture.united(Bar()); }
};

// Paints the controller (picture and bar) into its window.
void PaintController(VtControllerRecord& controller);
// Mouse and keys of the controller's window; true when it took them.
bool HandleControllerInput(VtControllerRecord& controller, UINT message, WPARAM wParam, LPARAM lParam);
// Repaints the controller's area of its window.
void InvalidateController(const VtControllerRecord& controller);
