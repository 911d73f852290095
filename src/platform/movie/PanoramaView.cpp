/*
 * Maps a view onto a picture whose left and right edges join. The heading is the picture column at
 * the view's left edge; Turn and ZoomBy wrap it into the picture's width, and Pieces starts from
 * it to cut the strips that fill the view.
 */
#include "platform/movie/PanoramaView.h"

#include <algorithm>
#include <cmath>

PanoramaView::PanoramaView(QSize picture, QSize view) : m_picture(picture), m_view(view) {}

void PanoramaView::Turn(int viewPixels)
{
    if (m_picture.width() <= 0)
        return;
    // fmod keeps the sign, so a negative rest gets one width added: in a picture 1000 wide at zoom
    // 2, heading 50 turned by -200 gives -50, then 950.
    m_heading = std::fmod(m_heading + viewPixels / m_zoom, m_picture.width());
    if (m_heading < 0)
        m_heading += m_picture.width();
}

void PanoramaView::ZoomBy(double factor)
{
    // Zooms about the view's centre.
    const double centre = m_heading + m_view.width() / (2 * m_zoom);
    m_zoom = std::clamp(m_zoom * factor, kMinZoom, kMaxZoom);
    m_heading = centre - m_view.width() / (2 * m_zoom);
    Turn(0);
}

int PanoramaView::HeadingDegrees() const
{
    if (m_picture.width() <= 0)
        return 0;
    return static_cast<int>(m_heading * 360 / m_picture.width()) % 360;
}

std::vector<PanoramaView::Piece> PanoramaView::Pieces() const
{
    std::vector<Piece> pieces;
    if (m_picture.isEmpty() || m_view.isEmpty())
        return pieces;
    // At zoom 1 the picture's height fills the view's height.
    const double scale = static_cast<double>(m_view.height()) / m_picture.height() * m_zoom;
    const int sourceHeight = std::max(1, static_cast<int>(std::lround(m_view.height() / scale)));
    const int sourceTop = (m_picture.height() - sourceHeight) / 2;
    int column = static_cast<int>(m_heading);
    int viewX = 0;
    while (viewX < m_view.width()) {
        // A strip stops at the picture's right edge: with 1000 columns, scale 1 and a view 500
        // wide, column 800 yields 200 columns, then 300 from column 0.
        const int available = m_picture.width() - column;
        const int wanted = static_cast<int>(std::ceil((m_view.width() - viewX) / scale));
        const int width = std::max(1, std::min(available, wanted));
        const int targetWidth = std::min(m_view.width() - viewX, static_cast<int>(std::lround(width * scale)));
        pieces.push_back({QRect(column, sourceTop, width, sourceHeight), QRect(viewX, 0, std::max(1, targetWidth), m_view.height())});
        // Advancing at least one pixel ends the loop even where a strip rounds to nothing.
        viewX += std::max(1, targetWidth);
        column = (column + width) % m_picture.width();
    }
    return pieces;
}
