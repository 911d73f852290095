#pragma once
// What the article layout measures text with: the ten article fonts by
// index (ArticleFonts.h). On the screen a device context of the view stands
// behind it; tests use a fixed-width fake; printing gives its own.

class ArticleTextMetrics {
public:
    virtual ~ArticleTextMetrics() = default;

    // Height plus external leading of font 0: the height of every line.
    virtual int GetLineHeight() = 0;
    // The width of " " in the device's default font, before any article
    // font is selected: the unit of the indent ranges.
    virtual int GetDefaultSpaceWidth() = 0;
    virtual int GetCharWidth(int font, char ch) = 0;
    virtual int GetTextExtent(int font, const char* text, int count) = 0;
};
