/*
 * Builds the button children, spreads them over the band's width, paints the caption area and the
 * active frame, and passes presses to the parent as WM_COMMAND. OnCreate loads the pictures and
 * creates the buttons before LayoutButtons, which measures the real windows. The layout leaves
 * m_captionWidth and m_buttonsLeft behind as the borders that painting works from. Messages from
 * the frame change the caption, the active button or a check state, and OnEraseBkgnd can redraw
 * the band from those fields at any time.
 */
#include "shell/cvttlbr.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/GdiConstants.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"
#include "shell/CaptionFont.h"
#include "shell/OnlineStatusButton.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"
#include "toolkit/DibResource.h"
#include "toolkit/OwnedMessages.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

IMPLEMENT_DYNAMIC(CVTToolbar, CWnd)

namespace {

// These are palette indexes for PALETTEINDEX, so they give the intended colour only while the
// right palette is selected in the device context.
constexpr WORD kCaptionColour = 58;
constexpr WORD kButtonAreaColour = 38;
constexpr WORD kActiveFrameColour = 22;
// A 3-pixel pen centred on a rectangle grown by 2 covers the pixels 1 to 3 outside the button, so
// the frame touches the button without overlapping it.
constexpr int kActiveFrameGrowth = 2;
constexpr int kActiveFramePen = 3;
constexpr UINT kCaptionPicture = 7505;
constexpr UINT kOnlineIdle = 7514;
constexpr UINT kOnlineBusyStrip = 7504;
constexpr int kDictionaryTop = 31;
constexpr int kTabButtonBottom = 63;

// One row ties a child control id to the command the parent receives and to the button's pictures;
// creation, layout and press handling all walk the same table.
struct LargeButton {
    int id;
    const char* text;
    UINT command;
    UINT normal;
    UINT pressed;
    UINT rollOver;
};

// In the order the layout spreads them.
constexpr LargeButton kLargeButtons[kLargeToolbarButtons] = {
    {CVTToolbar::kGoBackButton, "Go Back", ID_TB_GOBACK, 7458, 7455, 7457},
    {CVTToolbar::kArticleButton, "Article", ID_TB_ARTICLE, 7437, 7434, 7436},
    {CVTToolbar::kZozuZavadavButton, "Zozu Zavadav", ID_TB_ZOZUZAVADAV, 7466, 7463, 7465},
    {CVTToolbar::kAtlasButton, "Atlas", ID_TB_ATLAS, 7441, 7438, 7440},
    {CVTToolbar::kTimeFrameButton, "Time Frame", ID_TB_TIMEFRAME, 7489, 7486, 7488},
    {CVTToolbar::kPlusButton, "VT Plus", ID_TB_PLUS, 7493, 7490, 7492},
};

CSize WindowSize(CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.Size();
}

} // namespace

CVTToolbar::CVTToolbar() : m_plus(MakeOnlineStatusButton())
{
    // Made here because Create hands the handle to the window class.
    m_background.CreateSolidBrush(PALETTEINDEX(kButtonAreaColour));
}

CVTToolbar::~CVTToolbar()
{
    // The window goes while the button members still exist; the base destructor would run only
    // after they are gone.
    DestroyWindow();
}

BOOL CVTToolbar::Create(CWnd* parent)
{
    if (!parent)
        return FALSE;
    CRect client;
    parent->GetClientRect(&client);
    LPCTSTR cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                      static_cast<HBRUSH>(m_background.GetSafeHandle()));
    // WS_CLIPCHILDREN keeps the background fills from painting over the buttons.
    return CWnd::Create(cls, "Toolbar Window", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                        CRect(0, 0, client.Width(), kHeight), parent, 0);
}

CDibButton* CVTToolbar::GetButton(int id)
{
    switch (id) {
    case kSearchButton: return &m_search;
    case kDictionaryButton: return &m_dictionary;
    case kGoBackButton: return &m_goBack;
    case kArticleButton: return &m_article;
    case kTimeFrameButton: return &m_timeFrame;
    case kAtlasButton: return &m_atlas;
    case kZozuZavadavButton: return &m_zozuZavadav;
    case kPlusButton: return m_plus.get();
    default: return nullptr;
    }
}

LookupTarget CVTToolbar::GetLookupButtonKind(HWND window) const
{
    // Both stored handles are null until OnCreate sets them, so without the null test a null
    // window would match the Dictionary button.
    if (window && window == m_dictionaryWindow)
        return LookupTarget::Dictionary;
    if (window && window == m_searchWindow)
        return LookupTarget::Search;
    return LookupTarget::None;
}

BOOL CVTToolbar::IsTabButtonChecked(int kind) const
{
    return kind == kSearchButton ? m_search.GetCheck() : kind == kDictionaryButton ? m_dictionary.GetCheck() : FALSE;
}

// An unlisted window gives 0, which OnShowActiveWindow takes as an order to remove the frame.
int CVTToolbar::ActiveButtonFor(int windowId)
{
    switch (windowId) {
    case IDW_ARTICLE:
    case IDW_TABLE: return kArticleButton;
    case IDW_ZOZUZAVADAV: return kZozuZavadavButton;
    case IDW_ATLAS: return kAtlasButton;
    case IDW_TIMEFRAME: return kTimeFrameButton;
    case IDW_PLUS: return kPlusButton;
    default: return 0;
    }
}

const CMessageMap* CVTToolbar::GetMessageMap() const
{
    using M = CMessageMap;
    // Built once and chained to the base map. The command range relies on the large buttons having
    // consecutive ids, 3 to 8.
    static const CMessageMap map(CWnd::GetMessageMap(), {
        M::Message(VTM_SETCAPTION, &CVTToolbar::OnSetCaption),
        M::Message(VTM_ACTIVEWINDOW, &CVTToolbar::OnShowActiveWindow),
        M::Message(VTM_TABCLOSED, &CVTToolbar::OnTabClosed),
        M::Message(VTM_TABPRESSED, &CVTToolbar::OnTabPressed),
        M::Command(kSearchButton, &CVTToolbar::OnSearchPressed),
        M::Command(kDictionaryButton, &CVTToolbar::OnDictionaryPressed),
        M::CommandRange(kGoBackButton, kPlusButton, &CVTToolbar::OnLargeButton),
    });
    return &map;
}

// --- Creation and layout ----------------------------------------------------------

int CVTToolbar::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    m_captionPicture = LoadDibResource(kCaptionPicture);
    if (!m_captionPicture || !CreateButtons())
        return -1;
    LayoutButtons(cs->cx);
    // The buttons are created without WS_VISIBLE and shown only now, so they never appear at their
    // provisional places.
    for (int id = kSearchButton; id <= kPlusButton; ++id)
        GetButton(id)->ShowWindow(SW_SHOW);
    m_dictionaryWindow = m_dictionary.m_hWnd;
    m_searchWindow = m_search.m_hWnd;
    return 0;
}

BOOL CVTToolbar::CreateButtons()
{
    // Tab stops, so that the keyboard reaches them (Space or Enter presses).
    constexpr DWORD kStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | BS_OWNERDRAW;
    // One pixel wide to begin with: SizeToContent sets the size afterwards and LayoutButtons the
    // position.
    const CRect searchRect(m_captionWidth, 0, m_captionWidth + 1, kDictionaryTop);
    const CRect dictionaryRect(m_captionWidth, kDictionaryTop, m_captionWidth + 1, kTabButtonBottom);
    if (!m_search.Create("Search", kStyle, searchRect, this, kSearchButton) ||
        !m_search.LoadStateBitmaps(7477, 7475, 0, 0, 7476))
        return FALSE;
    if (!m_dictionary.Create("Dictionary", kStyle, dictionaryRect, this, kDictionaryButton) ||
        !m_dictionary.LoadStateBitmaps(7446, 7444, 0, 0, 7445))
        return FALSE;
    m_search.SizeToContent();
    m_dictionary.SizeToContent();

    for (const LargeButton& button : kLargeButtons) {
        // static_cast does not check at run time, so an id may stand in the table only if its
        // button is a CRollButton or derives from it.
        auto* roll = static_cast<CRollButton*>(GetButton(button.id));
        if (!roll || !roll->Create(button.text, kStyle, CRect(0, 0, 1, 1), this, static_cast<UINT>(button.id)) ||
            !roll->LoadStateBitmaps(button.normal, button.pressed) || !roll->LoadRollImage(button.rollOver))
            return FALSE;
        roll->SizeToContent();
    }
    return m_plus->LoadBitmaps(kOnlineIdle, kOnlineBusyStrip);
}

void CVTToolbar::LayoutButtons(int width)
{
    ToolbarButtonSizes sizes;
    // The Search button is created first and stands for all the others; without it the borders are
    // still computed, from default sizes, and nothing is moved.
    const bool created = m_search.m_hWnd != nullptr;
    if (created) {
        sizes.search = WindowSize(m_search);
        sizes.dictionary = WindowSize(m_dictionary);
        for (int k = 0; k < kLargeToolbarButtons; ++k)
            sizes.large[static_cast<std::size_t>(k)] = WindowSize(*GetButton(kLargeButtons[k].id));
    }
    const ToolbarPlacement placement = LayOutToolbar(width, sizes);
    m_captionWidth = placement.captionWidth;
    m_buttonsLeft = placement.buttonsLeft;
    if (!created)
        return;
    // SWP_NOSIZE makes the zero sizes below count for nothing, so the buttons keep the sizes that
    // the next layout will measure again.
    constexpr UINT kMove = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    m_search.SetWindowPos(nullptr, placement.search.x, placement.search.y, 0, 0, kMove);
    m_dictionary.SetWindowPos(nullptr, placement.dictionary.x, placement.dictionary.y, 0, 0, kMove);
    for (int k = 0; k < kLargeToolbarButtons; ++k) {
        const CPoint at = placement.large[static_cast<std::size_t>(k)];
        GetButton(kLargeButtons[k].id)->SetWindowPos(nullptr, at.x, at.y, 0, 0, kMove);
    }
}

void CVTToolbar::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    LayoutButtons(cx);
    // The borders move with the width, and since the painting happens in OnEraseBkgnd the erase
    // flag must be TRUE.
    Invalidate(TRUE);
}

// --- Painting ------------------------------------------------------------------------

void CVTToolbar::DrawActiveFrame(CDC* dc, int button, COLORREF colour)
{
    CDibButton* window = GetButton(button);
    if (!window || !window->m_hWnd)
        return;
    CRect rect;
    window->GetWindowRect(&rect);
    ScreenToClient(&rect);
    rect.InflateRect(kActiveFrameGrowth, kActiveFrameGrowth);
    CPen pen(PS_SOLID, kActiveFramePen, colour);
    CPen* previousPen = dc->SelectObject(&pen);
    // The hollow brush leaves the inside of the rectangle untouched.
    CGdiObject* previousBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(&rect);
    dc->SelectObject(previousBrush);
    // The pen has to leave the device context before the local CPen is destroyed.
    dc->SelectObject(previousPen);
}

BOOL CVTToolbar::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    const int height = client.Height();
    CAppPaletteDC palette(dc);
    dc->FillSolidRect(0, 0, m_captionWidth, height, PALETTEINDEX(kCaptionColour));
    if (m_captionPicture) {
        const int left = m_captionWidth / 2 - m_captionPicture->GetWidth() / 2;
        // With a band height of 62 and a picture 40 high, top is 31 - 20 - 1 = 10.
        const int top = height / 2 - m_captionPicture->GetHeight() / 2 - 1;
        m_captionPicture->Draw(dc, left, top);
        if (m_caption && m_captionFont.GetSafeHandle()) {
            CFont* previousFont = dc->SelectObject(&m_captionFont);
            const UINT previousAlign = dc->SetTextAlign(TA_CENTER | TA_BASELINE);
            const int previousMode = dc->SetBkMode(TRANSPARENT);
            // The alignment set above makes x the middle of the text and y its baseline: top 10
            // and baseline 30 give y 39.
            dc->TextOut(m_captionWidth / 2, top + m_captionBaseline - 1, *m_caption);
            dc->SetBkMode(previousMode);
            dc->SetTextAlign(previousAlign);
            if (previousFont)
                dc->SelectObject(previousFont);
        }
    }
    dc->FillSolidRect(m_captionWidth, 0, m_buttonsLeft - m_captionWidth, height, PALETTERGB(0, 0, 0));
    dc->FillSolidRect(m_buttonsLeft, 0, client.Width() - m_buttonsLeft, height, PALETTEINDEX(kButtonAreaColour));
    // LineTo leaves out its end point, so aiming at the full width still colours the last column.
    dc->MoveTo(0, height - 1);
    dc->LineTo(client.Width(), height - 1);
    if (m_activeButton != 0)
        DrawActiveFrame(dc, m_activeButton, PALETTEINDEX(kActiveFrameColour));
    // TRUE tells Windows the background is done, so the class brush is not used over it.
    return TRUE;
}

void CVTToolbar::OnPaint()
{
    // Constructing CPaintDC validates the update region and triggers any pending erase, which does
    // the drawing; without it WM_PAINT would keep coming.
    CPaintDC dc(this);
}

// --- Messages of the frame ---------------------------------------------------------------

void CVTToolbar::ChooseCaptionFont()
{
    // Needs a non-null m_caption. If no size fits, the font stays empty and OnEraseBkgnd leaves
    // the text out, while height and baseline keep their old values.
    m_captionFont.DeleteObject();
    CClientDC dc(this);
    if (const std::optional<CaptionFit> fit = FitCaptionFont(dc, *m_caption)) {
        if (CreateCaptionFont(m_captionFont, fit->height)) {
            m_captionHeight = fit->height;
            m_captionBaseline = fit->baseline;
        }
    }
}

LRESULT CVTToolbar::OnSetCaption(WPARAM, LPARAM lParam)
{
    // The assignment frees the previous caption; a null result leaves the picture without text.
    m_caption = TakeMessagePayload<VTM_SETCAPTION>(lParam);
    if (m_caption)
        ChooseCaptionFont();
    CRect area(0, 0, m_captionWidth, kHeight);
    InvalidateRect(&area, TRUE);
    return 0;
}

LRESULT CVTToolbar::OnShowActiveWindow(WPARAM wParam, LPARAM)
{
    const int button = ActiveButtonFor(static_cast<int>(wParam));
    if (button == m_activeButton)
        return 0;
    {
        CClientDC dc(this);
        CAppPaletteDC palette(&dc);
        // The old frame is painted over in the background colour before the new one is drawn, so
        // where two frames meet the new one stays whole. m_activeButton changes only afterwards,
        // because it still names the old button here.
        if (m_activeButton != 0)
            DrawActiveFrame(&dc, m_activeButton, PALETTEINDEX(kButtonAreaColour));
        if (button != 0)
            DrawActiveFrame(&dc, button, PALETTEINDEX(kActiveFrameColour));
    }
    m_activeButton = button;
    return 0;
}

LRESULT CVTToolbar::OnTabClosed(WPARAM, LPARAM lParam)
{
    if (lParam == kSearchTabKind || lParam == kBothTabsKind)
        m_search.SetCheck(FALSE);
    if (lParam == kDictionaryTabKind || lParam == kBothTabsKind)
        m_dictionary.SetCheck(FALSE);
    return 0;
}

LRESULT CVTToolbar::OnTabPressed(WPARAM, LPARAM lParam)
{
    // Unlike a click on the button, this leaves the other toggle as it is, so both can be drawn
    // pressed.
    if (lParam == kSearchTabKind)
        m_search.SetCheck(TRUE);
    else if (lParam == kDictionaryTabKind)
        m_dictionary.SetCheck(TRUE);
    return 0;
}

// --- Button presses ------------------------------------------------------------------------

void CVTToolbar::SendCommand(UINT command)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, command, 0);
}

void CVTToolbar::OnSearchPressed()
{
    // The check states are set before the command goes out, so a state the parent sends back while
    // handling it is not overwritten.
    m_search.SetCheck(TRUE);
    m_dictionary.SetCheck(FALSE);
    SendCommand(ID_TB_SEARCH);
}

void CVTToolbar::OnDictionaryPressed()
{
    m_search.SetCheck(FALSE);
    m_dictionary.SetCheck(TRUE);
    SendCommand(ID_TB_DICTIONARY);
}

void CVTToolbar::OnLargeButton(UINT id)
{
    // Turns the control id into the parent's command, so 6 sends ID_TB_ATLAS; an id without a row
    // sends nothing.
    for (const LargeButton& button : kLargeButtons)
        if (button.id == static_cast<int>(id))
            SendCommand(button.command);
}
