#pragma once
// CVTToolbar: the 62-pixel band across the top of the frame. Its left part
// is the caption area: the caption picture with the caption of the current
// main window written into it in the largest size that fits. Right of it
// sit the Search and Dictionary toggles, one above the other, and then the
// six large buttons (Go Back, Article, Zozu Zavadav, Atlas, Time Frame and
// Plus, the online status button). A press becomes a command to the frame;
// the frame tells the toolbar which main window is current (0x405, a
// coloured frame round its button), what caption to show (0x404) and which
// tab buttons to draw pressed (0x412) or released (0x411).

#include "platform/ui/CBrush.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CWnd.h"
#include "shell/rules/DroppedWord.h"
#include "shell/rules/ToolbarLayout.h"
#include "toolkit/cdibbtn.h"
#include "toolkit/crollbtn.h"

#include <array>
#include <memory>

class CDib;
class COnlineStatusButtonBase;

class CVTToolbar : public CWnd {
    DECLARE_DYNAMIC(CVTToolbar)
public:
    static constexpr int kHeight = 62;
    // Control ids of the buttons.
    static constexpr int kSearchButton = 1;
    static constexpr int kDictionaryButton = 2;
    static constexpr int kGoBackButton = 3;
    static constexpr int kArticleButton = 4;
    static constexpr int kTimeFrameButton = 5;
    static constexpr int kAtlasButton = 6;
    static constexpr int kZozuZavadavButton = 7;
    static constexpr int kPlusButton = 8;

    CVTToolbar();
    ~CVTToolbar() override;

    // The visible child "Toolbar Window" across the parent's client width,
    // from y 0 to 62, control id 0.
    BOOL Create(CWnd* parent);

    int GetCaptionWidth() const { return m_captionWidth; }
    int GetButtonsLeft() const { return m_buttonsLeft; }
    // The look-up button a window is: the Dictionary or the Search button.
    LookupTarget GetLookupButtonKind(HWND window) const;
    // The control id of the button that carries the active frame (0: none).
    int GetActiveButton() const { return m_activeButton; }
    // The caption on show; null when there is none.
    const CString* GetCaption() const { return m_caption.get(); }
    // The caption's font height (pixels) and baseline in the caption picture.
    int GetCaptionFontHeight() const { return m_captionHeight; }
    int GetCaptionBaseline() const { return m_captionBaseline; }
    // Whether the Search (1) or Dictionary (2) button is drawn pressed.
    BOOL IsTabButtonChecked(int kind) const;
    // A button by its control id (1 to 8); null for another id.
    CDibButton* GetButton(int id);

    // The button id that marks a main window (8004 counts as the article's).
    static int ActiveButtonFor(int windowId);

protected:
    const CMessageMap* GetMessageMap() const override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnPaint() override;

private:
    LRESULT OnSetCaption(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowActiveWindow(WPARAM wParam, LPARAM lParam);
    LRESULT OnTabClosed(WPARAM wParam, LPARAM lParam);
    LRESULT OnTabPressed(WPARAM wParam, LPARAM lParam);
    void OnSearchPressed();
    void OnDictionaryPressed();
    void OnLargeButton(UINT id);

    BOOL CreateButtons();
    void LayoutButtons(int width);
    void ChooseCaptionFont();
    void DrawActiveFrame(CDC* dc, int button, COLORREF colour);
    void SendCommand(UINT command);

    CDibButton m_search;
    CDibButton m_dictionary;
    CRollButton m_goBack;
    CRollButton m_article;
    CRollButton m_zozuZavadav;
    CRollButton m_atlas;
    CRollButton m_timeFrame;
    std::unique_ptr<COnlineStatusButtonBase> m_plus;
    std::unique_ptr<CDib> m_captionPicture;
    std::unique_ptr<CString> m_caption;
    CFont m_captionFont;
    CBrush m_background;
    int m_captionHeight = 0;
    int m_captionBaseline = 0;
    int m_activeButton = 0;
    int m_captionWidth = 225;
    int m_buttonsLeft = 225;
    HWND m_dictionaryWindow = nullptr;
    HWND m_searchWindow = nullptr;
};
