#pragma once
// The article text view's metric and painter over a device context: the
// ten screen fonts selected as needed (the one selected before is put back
// at the end), colours and an opaque background for each text segment,
// pictures from the view's picture cache.

#include "article/rules/ArticlePainter.h"
#include "article/rules/ArticleTextMetrics.h"

class CArticlePictures;
class CDC;
class CFont;

class DcArticleMetrics : public ArticleTextMetrics {
public:
    // `fonts` are the ten screen fonts (ArticleFonts.h). The default
    // font's space is measured before any of them is selected.
    DcArticleMetrics(CDC& dc, CFont* fonts);
    ~DcArticleMetrics() override;
    DcArticleMetrics(const DcArticleMetrics&) = delete;
    DcArticleMetrics& operator=(const DcArticleMetrics&) = delete;

    int GetLineHeight() override;
    int GetDefaultSpaceWidth() override { return m_defaultSpace; }
    int GetCharWidth(int font, char ch) override;
    int GetTextExtent(int font, const char* text, int count) override;

    void Select(int font);

protected:
    CDC& m_dc;

private:
    CFont* m_fonts;
    CFont* m_previous = nullptr;
    int m_selected = -1;
    int m_defaultSpace = 0;
};

class DcArticlePainter : public DcArticleMetrics, public ArticlePainter {
public:
    // Pictures come from `pictures`, decoded from the data that the painted
    // offsets point into (`pictureBase`).
    DcArticlePainter(CDC& dc, CFont* fonts, CArticlePictures& pictures, const BYTE* pictureBase,
                     DWORD pictureLength);

    void FillRect(const CRect& rect, COLORREF colour) override;
    void DrawText(int font, int x, int y, const char* text, int count, COLORREF textColour,
                  COLORREF background) override;
    CSize DrawPicture(const BYTE* data, DWORD length, int x, int y) override;

private:
    CArticlePictures& m_pictures;
    const BYTE* m_pictureBase;
    DWORD m_pictureLength;
};
