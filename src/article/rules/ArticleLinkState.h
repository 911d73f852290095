#pragma once
// ArticleLinkState: the links of the article text view as the pointer meets
// them. It keeps the rectangles of the links on screen and of the opening
// picture (both made again at every paint), says which cursor the pointer
// shows over them, and follows the request a press on a link sends: the
// view is busy (mouse input waits) until the request's article is laid out,
// or until the answer to the request says none came for the article shown
// when it was sent.

#include "article/rules/ArticleLinkRects.h"
#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

#include <functional>

class ArticleLinkState {
public:
    // The cursor over a point: none, the pointing hand of a link or the
    // opening picture, or the cursor of a link to the time line.
    enum class Cursor { None, PointingHand, TimeFrame };

    // A link to the time line ("tf:..." in any case).
    static bool IsTimeFrameLink(const CString& target);

    // A new paint: no link and no opening picture on screen yet.
    void ClearAreas();
    ArticleLinkRects& Rects() { return m_rects; }
    const ArticleLinkRects& Rects() const { return m_rects; }
    void SetOpeningPicture(const CRect& rect) { m_openingPicture = rect; }

    // The link under the point; -1 for none.
    int LinkAt(CPoint point) const { return m_rects.FindLink(point); }
    // Whether the point is strictly inside the opening picture, when the
    // article has one (`pictureNumber` not 0).
    bool IsOnOpeningPicture(CPoint point, DWORD pictureNumber) const;
    // The cursor over the point. A link needs to be one of the document's
    // `linkCount`; `targetOf` gives its target.
    Cursor CursorAt(CPoint point, DWORD pictureNumber, int linkCount,
                    const std::function<CString(int link)>& targetOf) const;

    // Mouse input waits: before the first layout and while a request goes on.
    BOOL IsBusy() const { return m_busy; }
    // The article is laid out, or its window refused the request.
    void Ready() { m_busy = FALSE; }
    // A new article is shown.
    void ArticleShown() { ++m_generation; }
    // A press sent a request; returns the article the request was sent
    // from, which its answer hands back.
    unsigned RequestSent();
    // The request sent from `generation` was dealt with: when no new
    // article came since, input counts again.
    void RequestDone(unsigned generation);

private:
    ArticleLinkRects m_rects;
    CRect m_openingPicture;
    BOOL m_busy = TRUE;
    unsigned m_generation = 0;
};
