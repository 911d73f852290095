#pragma once
// Platform-only: the view into a panoramic picture that wraps round at its
// ends (a cylinder unrolled): a heading in picture columns and a zoom from
// 1 to 4. Turning wraps the heading; the source rectangle of the view is
// what the viewer draws, in one or two pieces across the seam.

#include <QImage>
#include <QRect>
#include <QSize>

#include <vector>

class PanoramaView {
public:
    static constexpr double kMinZoom = 1.0;
    static constexpr double kMaxZoom = 4.0;

    PanoramaView() = default;
    PanoramaView(QSize picture, QSize view);

    // Turns by a number of view pixels (positive: to the right).
    void Turn(int viewPixels);
    void ZoomBy(double factor);
    double Zoom() const { return m_zoom; }
    // The heading in degrees, 0 to 359.
    int HeadingDegrees() const;

    // The parts of the picture the view shows, left to right, with the
    // view columns they fill.
    struct Piece {
        QRect source;
        QRect target;
    };
    std::vector<Piece> Pieces() const;

private:
    QSize m_picture;
    QSize m_view;
    double m_heading = 0;  // picture column at the view's left edge
    double m_zoom = 1.0;
};
