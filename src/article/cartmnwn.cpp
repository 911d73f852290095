// The article main window: creation, layout, painting and what it offers
// the text view of the frame and the other subsystems.

#include "article/cartmnwn.h"

#include "article/rules/ArticleColours.h"
#include "article/ArticleTitleFit.h"
#include "article/rules/CArticlePositionEntry.h"
#include "article/rules/StartArticle.h"
#include "content/ContentServices.h"
#include "content/cartdoc.h"
#include "content/creflst.h"
#include "navigation/NavigationService.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowDC.h"
#include "shell/Cthmbn.h"
#include "shell/DropTarget.h"
#include "shell/FrameMessages.h"
#include "shell/FrameServices.h"
#include "shell/rules/ServiceBases.h"
#include "shell/rules/ShellIds.h"
#include "shell/ShellRegistry.h"
#include "shell/vtapp.h"
#include "toolkit/OwnedMessages.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

IMPLEMENT_DYNAMIC(CArticleMainWin, CVTMainWin)

namespace {

constexpr UINT kLeftAreaTile = 7247;
constexpr int kTallLayoutHeight = 420;
constexpr int kTitleTop = 4;
constexpr int kTitleBottom = 38;
constexpr int kTitleRule = 40;
constexpr int kTitleRightMargin = 12;
constexpr COLORREF kConnectorColour = PALETTERGB(196, 177, 107);

// The bitmaps of a button; 0 = none.
struct ButtonBitmaps {
    UINT normal = 0;
    UINT pressed = 0;
    UINT disabled = 0;
    UINT checked = 0;
    UINT rollover = 0;
};

// The bitmaps of the tab buttons in command order, and of the action buttons.
constexpr ButtonBitmaps kTabBitmaps[CArticleMainWin::kTabCount] = {
    {7226, 7224, 0, 7225, 0},    // Article Outline
    {7245, 7243, 7246, 7244, 0}, // Related Articles
    {7241, 7239, 7242, 7240, 0}, // Quick Facts
    {7237, 7235, 7238, 7236, 0}, // Online Extras
};
constexpr ButtonBitmaps kPrintBitmaps{7230, 7228, 0, 0, 7229};
// Marking is a toggle: while it is on, the button shows its pressed picture.
constexpr ButtonBitmaps kMarkingBitmaps{7222, 7220, 7223, 7220, 7221};
constexpr ButtonBitmaps kNoteBitmaps{7233, 7231, 7234, 0, 7232};

// An owner-drawn button sized to its normal bitmap at the point; FALSE
// when the window or a bitmap fails.
BOOL CreateBitmapButton(CDibButton& button, UINT id, CPoint point, CWnd* parent, const ButtonBitmaps& bitmaps)
{
    // The 1 by 1 size is a placeholder: the real size is known once the bitmaps are loaded, and
    // SizeToContent then applies it.
    if (!button.Create("", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_OWNERDRAW, CRect(point, CSize(1, 1)), parent,
                       id) ||
        !button.LoadStateBitmaps(bitmaps.normal, bitmaps.pressed, 0, bitmaps.disabled, bitmaps.checked))
        return FALSE;
    auto* roll = dynamic_cast<CRollButton*>(&button);
    // The rollover picture is loaded just for buttons that are CRollButton objects; a plain
    // CDibButton passes through without one.
    if (bitmaps.rollover && roll && !roll->LoadRollImage(bitmaps.rollover))
        return FALSE;
    button.SizeToContent();
    return TRUE;
}

// Rows of the buttons: tab buttons in command order, then print, marking,
// sticky note; tall and compact layouts.
struct ButtonRow {
    int tall;
    int compact;
};
constexpr ButtonRow kTabRows[CArticleMainWin::kTabCount] = {{120, 100}, {180, 140}, {240, 180}, {300, 220}};
constexpr ButtonRow kPrintRow{50, 50};
constexpr ButtonRow kMarkingRow{350, 270};
constexpr ButtonRow kNoteRow{390, 310};

const char* const kTabNames[CArticleMainWin::kTabCount] = {"Article Outline", "Related Articles", "Quick Facts",
                                                          "Online Extras"};

// The action buttons' column starts this far right of the caption width.
constexpr int kActionButtonOffset = 24;

int IconMargin()
{
    return GetSystemMetrics(SM_CXICON) + 2;
}

} // namespace

// The window starts with an empty document, so m_document can be used without a null test before
// the start article is loaded.
CArticleMainWin::CArticleMainWin(std::unique_ptr<ArticleLoader> loader)
    : m_loader(std::move(loader)), m_document(std::make_shared<CArticleDocument>()),
      m_onlineExtras(std::make_unique<CReferenceList>()), m_onlineExtrasTab(MakeOnlineExtrasTab())
{
}

CArticleMainWin::~CArticleMainWin()
{
    // The window is destroyed here, while this class's members and overrides still exist. Left to
    // a base destructor, OnDestroy would no longer reach this class, and the child windows would
    // already be gone.
    DestroyWindow();
}

BOOL CArticleMainWin::CreateMainWin(const RECT& rect, CWnd* parent)
{
    return CVTMainWin::Create(nullptr, "Main Article Window", rect, parent, IDW_ARTICLE);
}

DWORD CArticleMainWin::PickStartArticle()
{
    const std::vector<DWORD> numbers = ReadStartArticles(AppendFileName(ContentServices().GetAppDir(), "TOP50.DAT"));
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    return ::PickStartArticle(numbers, [] { return std::rand(); });
}

CArticleTabPanel& CArticleMainWin::GetTab(int tab)
{
    // Any value without a case of its own, NoTab included, gives the outline tab, so callers that
    // care must test for NoTab themselves.
    switch (tab) {
    case RelatedTab: return m_relatedTab;
    case QuickFactsTab: return m_quickFactsTab;
    case OnlineExtrasTab: return *m_onlineExtrasTab;
    default: return m_outlineTab;
    }
}

CFrameServices* CArticleMainWin::GetFrame() const
{
    return FrameServicesOf(*this);
}

// The left area is as wide as the frame's toolbar caption, so that the two line up. Without frame
// services a third of the client width stands in.
int CArticleMainWin::GetCaptionWidth() const
{
    if (const CFrameServices* frame = GetFrame())
        return frame->GetToolbarCaptionWidth();
    CRect client;
    GetClientRect(&client);
    return client.Width() / 3;
}

int CArticleMainWin::GetButtonsLeft() const
{
    if (const CFrameServices* frame = GetFrame())
        return frame->GetToolbarButtonsLeft();
    return GetCaptionWidth() + 77;
}

// Takes the larger of two edges: the toolbar's buttons less the icon column, and one pixel past
// the widest action button. With caption width 200, buttons left 277, 32-pixel icons and a button
// 30 wide, these are 277 - 34 = 243 and 200 + 24 + 30 + 1 = 255, so the view starts at 255.
// Buttons whose bitmaps are not loaded count with no width.
int CArticleMainWin::GetTextViewLeft() const
{
    int actionRight = GetCaptionWidth() + kActionButtonOffset;
    for (const CRollButton* button : {&m_printButton, &m_markingButton, &m_noteButton}) {
        if (const CDib* normal = button->GetStateBitmap(kButtonNormal))
            actionRight = std::max(actionRight, GetCaptionWidth() + kActionButtonOffset + normal->GetWidth());
    }
    return std::max(GetButtonsLeft() - IconMargin(), actionRight + 1);
}

int CArticleMainWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CVTMainWin::OnCreate(cs) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    const int captionWidth = GetCaptionWidth();

    {
        // The wait cursor lasts as long as this block. The article has to be loaded here because
        // RefillTabs below fills the tabs from m_document.
        CWaitCursor wait;
        m_document = LoadArticleWithFallback(m_loader->CreateReference(PickStartArticle()), *m_loader).document;
    }
    // An empty page has no reference and so gets no Go Back entry. The reference is cloned because
    // the document keeps its own while the entry takes ownership of what it is given.
    if (const CReference* start = m_document->GetReference())
        PushGoBackEntry(start->Clone());

    // The buttons come before the text view because GetTextViewLeft measures their loaded bitmaps;
    // created later, they would not count towards the view's left edge.
    CreateTabButtons();

    const CRect tabRect(10, 16, captionWidth - 58, client.Height() - 32);
    m_outlineTab.Create(kTabNames[OutlineTab], tabRect, this);
    m_quickFactsTab.Create(kTabNames[QuickFactsTab], tabRect, this);
    m_relatedTab.Create(kTabNames[RelatedTab], tabRect, this);
    m_onlineExtrasTab->Create(kTabNames[OnlineExtrasTab], tabRect, this);
    RefillTabs();
    m_outlineTab.ShowWindow(SW_SHOW);

    const CRect viewRect(GetTextViewLeft(), 42, client.Width(), client.Height() - 42);
    m_textView.Create(nullptr, "Article Text", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_VSCROLL,
                      viewRect, this, 0);
    // The view is handed the marking button as its indicator; both are members of this window, so
    // the pointer stays good for as long as the view exists.
    m_textView.SetMarkingIndicator(&m_markingButton);
    m_textView.ShowWindow(SW_SHOW);

    // The toggle starts from a state with no tab open, so that it opens the outline.
    m_currentTab = NoTab;
    ToggleTab(OutlineTab);
    return 0;
}

BOOL CArticleMainWin::CreateTabButtons()
{
    CRect client;
    GetClientRect(&client);
    // These first positions come from a third of the client width. LayOutChildren later moves the
    // buttons to the caption width the frame reports, so a change of offset has to be made in both
    // places.
    const int tabX = client.Width() / 3 - 36;
    const int actionX = client.Width() / 3 + kActionButtonOffset;
    const auto row = [this](ButtonRow r) { return m_tall ? r.tall : r.compact; };
    for (int t = 0; t < kTabCount; ++t) {
        // The command is the first tab command plus the tab's index, so tab 2 sends 20003. The
        // tables of bitmaps, rows and names are indexed the same way and must keep one order.
        if (!CreateBitmapButton(m_tabButtons[static_cast<std::size_t>(t)], kFirstTabCommand + static_cast<UINT>(t),
                                CPoint(tabX, row(kTabRows[t])), this, kTabBitmaps[t]))
            return FALSE;
    }
    // Creation stops at the first failure, leaving the remaining buttons without windows;
    // LayOutChildren tests for that.
    return CreateBitmapButton(m_printButton, kPrintCommand, CPoint(actionX, row(kPrintRow)), this, kPrintBitmaps) &&
           CreateBitmapButton(m_markingButton, kMarkingCommand, CPoint(actionX, row(kMarkingRow)), this,
                              kMarkingBitmaps) &&
           CreateBitmapButton(m_noteButton, kNoteCommand, CPoint(actionX, row(kNoteRow)), this, kNoteBitmaps);
}

void CArticleMainWin::OnDestroy()
{
    // The children go first, while the document and the online extras that the text view asks this
    // window for are still there.
    for (CWnd* tab : {static_cast<CWnd*>(&m_outlineTab), static_cast<CWnd*>(&m_quickFactsTab),
                      static_cast<CWnd*>(&m_relatedTab), static_cast<CWnd*>(m_onlineExtrasTab.get()),
                      static_cast<CWnd*>(&m_textView)})
        tab->DestroyWindow();
    m_onlineExtras->DeleteAll();
    CVTMainWin::OnDestroy();
}

// Can run before the children exist, so each window is tested before it is moved. All four tabs
// get the same rectangle, which is why OnPaint can measure the outline tab on behalf of whichever
// is open.
void CArticleMainWin::LayOutChildren(int cx, int cy)
{
    const int captionWidth = GetCaptionWidth();
    const int viewLeft = GetTextViewLeft();
    for (int t = 0; t < kTabCount; ++t) {
        CWnd& tab = GetTab(t);
        if (tab.GetSafeHwnd())
            tab.MoveWindow(10, 16, captionWidth - 58, cy - 32);
    }
    if (m_textView.GetSafeHwnd())
        m_textView.MoveWindow(viewLeft, 42, cx - viewLeft, cy - 42);
    // A button keeps its place unless it has both a window and a normal bitmap, since the bitmap
    // supplies its size.
    const auto place = [this](CDibButton& button, int x, ButtonRow row) {
        const CDib* normal = button.GetStateBitmap(kButtonNormal);
        if (button.GetSafeHwnd() && normal)
            button.MoveWindow(x, m_tall ? row.tall : row.compact, normal->GetWidth(), normal->GetHeight());
    };
    for (int t = 0; t < kTabCount; ++t)
        place(m_tabButtons[static_cast<std::size_t>(t)], captionWidth - 36, kTabRows[t]);
    place(m_printButton, captionWidth + kActionButtonOffset, kPrintRow);
    place(m_markingButton, captionWidth + kActionButtonOffset, kMarkingRow);
    place(m_noteButton, captionWidth + kActionButtonOffset, kNoteRow);
}

void CArticleMainWin::OnSize(UINT type, int cx, int cy)
{
    CVTMainWin::OnSize(type, cx, cy);
    // The flag must be set before the layout, which picks the button rows by it. A height of 420
    // is still compact, 421 is tall. The text view reads the same flag through IsTallLayout when
    // an article is reset.
    m_tall = cy > kTallLayoutHeight;
    LayOutChildren(cx, cy);
}

BOOL CArticleMainWin::OnEraseBkgnd(CDC*)
{
    // OnPaint covers the left area and the page band itself, so erasing beforehand would add
    // nothing but flicker.
    return TRUE;
}

void CArticleMainWin::OnPaint()
{
    CPaintDC dc(this);
    CSecondPaletteDC palette(&dc);
    CRect client;
    GetClientRect(&client);
    const int captionWidth = GetCaptionWidth();

    // The left area is the tile repeated leftwards from the caption's right
    // edge and down from the top, made once for the area's size and drawn
    // in one piece, when the paint reaches it.
    const CRect leftArea(0, 0, captionWidth, client.Height());
    try {
        if (dc.RectVisible(&leftArea)) {
            // The tiled picture is kept between paints and made anew when the caption width or the
            // window height has changed.
            if (!m_leftArea || m_leftAreaSize != leftArea.Size()) {
                m_leftArea = std::make_unique<CDib>(CDib(kLeftAreaTile), leftArea.Width(), leftArea.Height(),
                                                    leftArea.Width());
                m_leftAreaSize = leftArea.Size();
            }
            m_leftArea->Draw(&dc, 0, 0);
        }
    } catch (CException* error) {
        // MFC exceptions caught by pointer have to be deleted by the handler. The stored size is
        // not updated when the tile fails, so the next paint that reaches the area tries again,
        // and meanwhile a plain colour fills it.
        error->Delete();
        dc.FillSolidRect(0, 0, captionWidth, client.Height(), kConnectorColour);
    }

    if (m_currentTab != NoTab && m_outlineTab.GetSafeHwnd()) {
        CRect tab;
        m_outlineTab.GetWindowRect(&tab);
        ScreenToClient(&tab);
        // The steps of 60 and 40 are the spacings in kTabRows, so the two must change together. In
        // the tall layout with the panel's top at 16, tab 2 gives y1 = 16 + 88 + 120 = 224 and y2
        // = 264, which takes the line down past the top of its button at 240.
        const int y1 = m_tall ? tab.top + 88 + 60 * m_currentTab : tab.top + 78 + 40 * m_currentTab;
        const int y2 = y1 + (m_tall ? 40 : 20);
        CPen pen(PS_SOLID, 2, kConnectorColour);
        CPen* previous = dc.SelectObject(&pen);
        dc.MoveTo(tab.right, y1);
        dc.LineTo(tab.right + 24, y1);
        dc.LineTo(tab.right + 24, y2);
        // The old pen is selected back before the new one is destroyed, because GDI does not
        // delete a pen still in use. PaintTitle also relies on it for the rule under the title.
        dc.SelectObject(previous);
    } else {
        // With no tab open, a button left checked is cleared here, so the buttons agree with
        // m_currentTab after a paint.
        for (CDibButton& button : m_tabButtons)
            button.SetCheck(FALSE);
    }

    const CRect band(captionWidth, 0, client.right, client.bottom);
    dc.FillSolidRect(&band, kPageColourRgb);
    PaintTitle(dc, client);

    // The focus is given at the first paint and not in OnCreate; clearing the flag first keeps a
    // repaint caused by the focus change from doing it again.
    if (m_firstPaint) {
        m_firstPaint = false;
        if (m_tabButtons[OutlineTab].GetSafeHwnd())
            m_tabButtons[OutlineTab].SetFocus();
    }
}

void CArticleMainWin::PaintTitle(CDC& dc, const CRect& client)
{
    const int left = GetButtonsLeft();
    const CRect band(left, kTitleTop, client.Width() - kTitleRightMargin, kTitleBottom);
    const CString title = m_document->GetReference() ? m_document->GetTitle() : CString(kEmptyPageTitle);
    const auto makeFont = [](CFont& font, int cellHeight) {
        font.CreateFont(cellHeight, 0, 0, 0, 600, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, "Times Roman");
    };
    // The fitting is given a way to measure: for a cell height and a wrapping choice, the lambda
    // returns the size the title would take. DT_CALCRECT draws nothing and writes the size into
    // the rectangle, hence the copy of the band.
    const ArticleTitleFit fit = FitArticleTitle(title, band, [&](int cellHeight, bool wordWrap) {
        CFont font;
        makeFont(font, cellHeight);
        CFont* previous = dc.SelectObject(&font);
        CRect measured = band;
        dc.DrawText(title, &measured, DT_CALCRECT | DT_NOPREFIX | (wordWrap ? DT_WORDBREAK : DT_SINGLELINE));
        // The trial font is deselected before it goes out of scope, so that it can be deleted.
        dc.SelectObject(previous);
        return measured.Size();
    });
    CFont font;
    makeFont(font, fit.cellHeight);
    CFont* previous = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    // DT_NOPREFIX, in measuring and drawing alike, keeps an ampersand in a title from turning into
    // an underline. Both calls need it, or the measured width would not match the drawn text.
    dc.SetTextColor(kPlainText);
    CRect text = fit.band;
    dc.DrawText(title, &text, DT_WORDBREAK | DT_NOPREFIX);
    dc.SelectObject(previous);
    dc.MoveTo(left, kTitleRule);
    dc.LineTo(client.Width() - kTitleRightMargin, kTitleRule);
}

void CArticleMainWin::Activate(BOOL becomingCurrent)
{
    // An empty page skips the base class's activation too, and posts no caption.
    if (!m_document || !m_document->GetReference())
        return;
    CVTMainWin::Activate(becomingCurrent);
    if (becomingCurrent)
        PostCategoryCaption();
}

BOOL CArticleMainWin::OnIdle(LONG counter)
{
    return m_textView.GetSafeHwnd() ? m_textView.OnIdle(counter) : FALSE;
}

void CArticleMainWin::PostCategoryCaption()
{
    const CReference* reference = m_document ? m_document->GetReference() : nullptr;
    CWnd* frame = FrameOf(*this);
    if (!frame)
        return;
    const char* caption = "ARTICLE";
    // The values are single bits but are compared whole: 4 gives "HUMANITIES", while a combination
    // such as 6, like 0 or a missing reference, keeps "ARTICLE".
    switch (reference ? reference->GetCategory() : 0) {
    case 1: caption = "GEOGRAPHY"; break;
    case 2: caption = "HISTORY"; break;
    case 4: caption = "HUMANITIES"; break;
    case 8: caption = "INDUSTRY AND TECHNOLOGY"; break;
    case 16: caption = "LIFE SCIENCE"; break;
    case 32: caption = "PHYSICAL SCIENCE AND MATH"; break;
    case 64: caption = "RECREATION"; break;
    case 128: caption = "SOCIAL SCIENCE"; break;
    default: break;
    }
    // The string's ownership travels with the posted message, since this function has returned by
    // the time the frame reads it.
    PostOwnedMessage<VTM_SETCAPTION>(frame, 0, std::make_unique<CString>(caption));
}

void CArticleMainWin::PushGoBackEntry(std::unique_ptr<CReference> reference)
{
    std::unique_ptr<CHistoryItem> entry = std::make_unique<CArticlePositionEntry>(std::move(reference));
    // Sent and not posted, so the entry is with the frame before the caller goes on.
    SendOwnedMessage<VTM_PUSHHISTORY>(FrameOf(*this), 0, std::move(entry));
}

std::unique_ptr<CThumbnail> CArticleMainWin::CreateThumbnail(const CReference& reference)
{
    const CVTApp* app = CVTApp::Get();
    // Without an application object or a factory the result is null, as after a failed creation.
    // Callers must take null to mean that the item has no thumbnail.
    CThumbnailFactoryBase* factory = app ? app->GetThumbnailFactory() : nullptr;
    if (!factory)
        return nullptr;
    try {
        return std::unique_ptr<CThumbnail>(factory->CreateThumbnail(reference));
    } catch (CException* error) {
        // An item whose container or movie cannot be read (a disc not in
        // the drive, a download that failed) stands in the text without
        // its thumbnail.
        error->Delete();
        return nullptr;
    }
}

void CArticleMainWin::SetArticleCopy(int flag)
{
    if (CFrameServices* frame = GetFrame())
        frame->SetArticleCopy(flag);
}

LookupTarget CArticleMainWin::DropTargetAt(CPoint screenPoint)
{
    CFrameServices* frame = GetFrame();
    // The leading :: is needed here, because inside the class the member hides the free function
    // of the same name.
    return frame ? ::DropTargetAt(*frame, screenPoint) : LookupTarget::None;
}

void CArticleMainWin::LookUpWord(const CString& word)
{
    NavigationOf(*this)->LookUpWord(word);
}

void CArticleMainWin::DeliverDroppedWord(const DroppedWord& dropped)
{
    ::DeliverDroppedWord(*this, dropped);
}
