#pragma once
// CVTToolbar: the 62-pixel band across the top of the frame. Its left part
// is the caption area with the caption of the current main window; right
// of it sit the Search and Dictionary toggles and the large buttons (Go
// Back, Article, Zozu Zavadav, Atlas, Time Frame, Plus). The frame tells it
// which main window is current (0x405), what caption to show (0x404) and
// which tab buttons to draw pressed (0x411 up, 0x412 down).
//
// This is the toolbar's first stage: it lays out its areas, keeps the
// caption, the active button and the tab buttons' states, and paints its
// background and caption; the bitmap buttons join it with the toolkit's
// button classes.

#include "platform/ui/CFont.h"
#include "platform/ui/CWnd.h"

#include <memory>

class CVTToolbar : public CWnd {
    DECLARE_DYNAMIC(CVTToolbar)
public:
    static constexpr int kHeight = 62;
    // Button ids of the active-window table.
    static constexpr int kSearchButton = 1;
    static constexpr int kDictionaryButton = 2;

    CVTToolbar() = default;
    ~CVTToolbar() override;

    // The visible child "Toolbar Window" across the parent's client width,
    // from y 0 to 62, control id 0.
    BOOL Create(CWnd* parent);

    int GetCaptionWidth() const { return m_captionWidth; }
    int GetButtonsLeft() const { return m_buttonsLeft; }
    // 1 for the Dictionary button's window, 2 for the Search button's, else -1.
    int GetLookupButtonKind(HWND window) const;
    // The control id of the button that carries the active frame (0: none).
    int GetActiveButton() const { return m_activeButton; }
    // The caption on show; null when there is none.
    const CString* GetCaption() const { return m_caption.get(); }
    // Whether the Search (1) or Dictionary (2) button is drawn pressed.
    BOOL IsTabButtonChecked(int kind) const;

    // The button id that marks a main window (8004 counts as the article's).
    static int ActiveButtonFor(int windowId);

protected:
    const CMessageMap* GetMessageMap() const override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;

private:
    LRESULT OnSetCaption(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowActiveWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnTabClosed(WPARAM wParam, LPARAM lParam);
    LRESULT OnTabPressed(WPARAM wParam, LPARAM lParam);
    void LayoutButtons(int width);

    std::unique_ptr<CString> m_caption;
    CFont m_captionFont;
    int m_activeButton = 0;
    int m_captionWidth = 225;
    int m_buttonsLeft = 225;
    BOOL m_searchChecked = FALSE;
    BOOL m_dictionaryChecked = FALSE;
};
