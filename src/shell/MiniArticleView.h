#pragma once
// CMiniArticleView: what the credits window needs of a scrolling text view
// over the mini-article markup. The media viewers supply the view through
// the registration (ShellRegistry.h); without one the credits window shows
// no page. The markup is given when the view is made.

#include "platform/core/Geometry.h"
#include "platform/core/Types.h"

class CWnd;

class CMiniArticleView {
public:
    virtual ~CMiniArticleView() = default;
    // Creates the view as a visible child with a vertical scroll bar at the
    // point, its height cut down to whole text lines; FALSE when the window
    // cannot be made.
    virtual BOOL CreateAt(CWnd* parent, POINT topLeft, int width, int height) = 0;
    // The colour the view fills its background with.
    virtual void SetBackgroundColor(COLORREF colour) = 0;
    // The view's window, to move, show and hide it.
    virtual CWnd& GetViewWindow() = 0;
};
