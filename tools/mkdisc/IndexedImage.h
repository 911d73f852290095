// An 8-bit picture: a colour table of up to 256 entries and one index per
// pixel, rows top to bottom. The builder draws every picture of the discs
// into one of these and hands it to the GIF encoder.
#pragma once

#include <cstdint>
#include <vector>

namespace mkdisc {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct Point {
    double x = 0;
    double y = 0;
};

class IndexedImage {
public:
    IndexedImage(int width, int height, std::vector<Rgb> colours, std::uint8_t background = 0);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<Rgb>& Colours() const { return m_colours; }
    const std::vector<std::uint8_t>& Pixels() const { return m_pixels; }
    std::uint8_t At(int x, int y) const;

    void Set(int x, int y, std::uint8_t colour);  // outside the picture: ignored
    void FillRect(int left, int top, int right, int bottom, std::uint8_t colour);
    void FrameRect(int left, int top, int right, int bottom, std::uint8_t colour);
    void Line(int x0, int y0, int x1, int y1, std::uint8_t colour);
    void FillCircle(int cx, int cy, int radius, std::uint8_t colour);
    // Even-odd fill of one or more closed rings.
    void FillPolygon(const std::vector<std::vector<Point>>& rings, std::uint8_t colour);
    // A vertical blend from colour index first to last over the whole height.
    void VerticalRamp(std::uint8_t first, std::uint8_t last);
    // Text in the built-in pixel font, scale 1 or more; returns its width.
    int Text(int x, int y, const char* text, std::uint8_t colour, int scale = 1);
    static int TextWidth(const char* text, int scale = 1);

private:
    int m_width;
    int m_height;
    std::vector<Rgb> m_colours;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace mkdisc
