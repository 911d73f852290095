#pragma once
// The caption views of the media viewers, over the mini-article view.
//
// CMediaCaption shows one caption of a picture container (CGrfDocument,
// not owned): caption 221 is the item's main caption, 223 + n the
// container's string n (the label hot spots' captions). The caption's
// bytes become mini-article markup (CaptionMarkup.h): carriage returns end
// lines, 0x81 and 0x82 begin bold italic and bold, 0x80 ends them, and the
// stretches that the reference's search hits name for that caption show in
// red, a hit that begins where the one before it ends continuing the red.
// The media window keeps one as its caption pane. It shows text only: a
// press, a move, a release or a double click does nothing.
//
// CHotSpotCaption is the picture window's popup beside a labelled hot
// spot: a white view with a drawn 2-pixel border that shrinks to its text,
// and that takes a size request (EN_REQUESTRESIZE) reflected to it.

#include "media/cmartthb.h"

class CGrfDocument;

class CMediaCaption : public CMiniArticleThumbnail {
    DECLARE_DYNAMIC(CMediaCaption)
public:
    explicit CMediaCaption(CGrfDocument* document);
    ~CMediaCaption() override;

    // The view's window, as the mini-article view makes it.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    using CMiniArticleThumbnail::Create;

    // Shows that caption of the document, the window shrunk to a shorter text.
    void SetCaption(int caption);
    // The markup of that caption; empty for a number the document has no
    // caption for.
    CString BuildCaptionMarkup(int caption) const;
    // The background of the view and of its bar.
    void SetColors(COLORREF ignored, COLORREF colour);
    // Nothing is shown anew until the next SetCaption.
    void SetDocument(CGrfDocument* document) { m_document = document; }
    CGrfDocument* GetDocument() const { return m_document; }

protected:
    COLORREF GetBarBackgroundColor() override { return m_barBackground; }
    COLORREF GetThumbColor() override { return PALETTERGB(80, 40, 68); }
    void OnLButtonDown(UINT, CPoint) override {}
    void OnLButtonUp(UINT, CPoint) override {}
    void OnMouseMove(UINT, CPoint) override {}
    void OnLButtonDblClk(UINT, CPoint) override {}

private:
    CGrfDocument* m_document;
    COLORREF m_barBackground = PALETTERGB(255, 255, 255);
};

class CHotSpotCaption : public CMediaCaption {
    DECLARE_DYNAMIC(CHotSpotCaption)
public:
    static constexpr int kBorderWidth = 2;

    explicit CHotSpotCaption(CGrfDocument* document) : CMediaCaption(document) {}
    ~CHotSpotCaption() override;

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    const CMessageMap* GetMessageMap() const override;

private:
    // Its own EN_REQUESTRESIZE, reflected back by the parent: the caption
    // takes the size its text asks for.
    void OnRequestResize(NMHDR* header, LRESULT* result);
};
