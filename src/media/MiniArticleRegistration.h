#pragma once
// The mini-article view as the shell's text view over markup (the credits
// pages): RegisterMiniArticleView fills the shell's registration with a
// maker of CMiniArticleCreditsView, which owns one CMiniArticleThumbnail
// constructed with the page's markup.

#include "media/cmartthb.h"
#include "shell/MiniArticleView.h"

struct ShellRegistry;

class CMiniArticleCreditsView : public CMiniArticleView {
public:
    explicit CMiniArticleCreditsView(const CString& markup) : m_view(markup) {}

    BOOL CreateAt(CWnd* parent, POINT topLeft, int width, int height) override
    {
        return m_view.CreateAt(parent, topLeft.x, topLeft.y, width, height);
    }
    // The view is repainted in the new colour when it is on show.
    void SetBackgroundColor(COLORREF colour) override;
    CWnd& GetViewWindow() override { return m_view; }
    CMiniArticleThumbnail& GetView() { return m_view; }

private:
    CMiniArticleThumbnail m_view;
};

void RegisterMiniArticleView(ShellRegistry& registry);
