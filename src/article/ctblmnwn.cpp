/*
 * Runs the window that shows one table of an article: it creates the panes, buttons and note
 * manager, then hands the panes a table when a document arrives. OnShowTable unpacks the request
 * and passes the document to ShowTable, which makes the fonts once, builds the CArticleTable, and
 * gives the panes their style, layout and table in that order. m_busy holds back painting and
 * resizing from OnCreate until ShowTable has its table. LayOutPanes works from the client size,
 * HasFootnotes and m_footnotesHidden, so these must be current before it runs.
 */
#include "article/ctblmnwn.h"

#include "annotations/csnmnwn.h"
#include "annotationrules/StickyMessages.h"
#include "content/CHITLST.h"
#include "content/cartdoc.h"
#include "content/carttbl.h"
#include "content/cref.h"
#include "navigation/NavigationService.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WindowDC.h"
#include "shell/FrameServices.h"
#include "shell/rules/ShellIds.h"
#include "toolkit/OwnedMessages.h"

#include <algorithm>

namespace {

constexpr UINT kGridId = 1;
constexpr UINT kFootnotesId = 2;
constexpr UINT kBackCommand = 1;
constexpr UINT kFootnotesOnCommand = 2;
constexpr UINT kFootnotesOffCommand = 3;
constexpr UINT kPrintCommand = 4;
constexpr UINT kNoteCommand = 5;
constexpr UINT kNoteIconId = 6;
constexpr UINT kNoteIconResource = 146;
// Table n of an article has part number 200 + n, so table 3 is part 203. QueryTableNote builds
// positions this way and OnBackToArticle uses the bound to tell table hits from others.
constexpr UINT kFirstTablePart = 200;
constexpr COLORREF kBand = PALETTERGB(128, 62, 42);
constexpr COLORREF kClient = PALETTERGB(255, 255, 255);
constexpr COLORREF kConnector = PALETTERGB(196, 177, 107);
constexpr int kDefaultMargin = 30;
constexpr DWORD kButtonStyle = BS_OWNERDRAW | WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

} // namespace

CTableMainWin::CTableMainWin() = default;
CTableMainWin::~CTableMainWin() = default;

BOOL CTableMainWin::CreateMainWin(const RECT& rect, CWnd* parent)
{
    if (m_created)
        return FALSE;
    // Set before Create runs, so a second call returns FALSE whatever the first one achieved.
    m_created = true;
    return Create(nullptr, "Main Table Window", rect, parent, IDW_TABLE);
}

void CTableMainWin::Activate(BOOL becomingCurrent)
{
    CVTMainWin::Activate(becomingCurrent);
    if (becomingCurrent)
        PostOwnedMessage<VTM_SETCAPTION>(FrameOf(*this), 0, std::make_unique<CString>("QUICK FACTS"));
}

bool CTableMainWin::HasFootnotes() const
{
    // A missing table or header counts as no footnotes, so callers may ask before the first table
    // is shown.
    return m_table && m_table->GetHeader() && m_table->GetHeader()[kTableFootnoteCountByte] != 0;
}

const CMessageMap* CTableMainWin::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CVTMainWin::GetMessageMap(), {
        M::Message(VTM_SHOWITEM, &CTableMainWin::OnShowTable),
        M::Message(WM_STICKY_NOTES_REPLY, &CTableMainWin::OnStickyNoteState),
        M::Message(WM_STICKY_ARTICLE_NOTE_GONE, &CTableMainWin::OnStickyNotesChanged),
        M::Command(kBackCommand, &CTableMainWin::OnBackToArticle),
        M::Command(kFootnotesOnCommand, &CTableMainWin::OnFootnotesOn),
        M::Command(kFootnotesOffCommand, &CTableMainWin::OnFootnotesOff),
        M::Command(kPrintCommand, &CTableMainWin::PrintTable),
        M::Command(kNoteCommand, &CTableMainWin::OnStickyNote),
        M::Control(STN_CLICKED, kNoteIconId, &CTableMainWin::OnStickyNote),
        M::Control(STN_DBLCLK, kNoteIconId, &CTableMainWin::OnStickyNote),
    });
    return &map;
}

int CTableMainWin::OnCreate(LPCREATESTRUCT cs)
{
    if (CVTMainWin::OnCreate(cs) == -1)
        return -1;
    // The result is not tested: the window also works without its buttons, and LayOutPanes checks
    // their handles before it moves them.
    CreateButtons();
    CRect client;
    GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    if (!m_grid.Create(nullptr, "Table Text", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL,
                       CRect(0, 0, w, GetGridPaneHeight(h)), this, kGridId))
        return -1;
    if (!m_footnotes.Create(nullptr, "Table Footnotes", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL,
                            CRect(0, GetGridPaneHeight(h), w, GetGridPaneHeight(h) + GetFootnotePaneHeight(h)),
                            this, kFootnotesId))
        return -1;
    // Stays set until ShowTable clears it, as there is no table to lay out or paint before that.
    m_busy = true;
    m_notes = std::make_unique<CStickyNoteManagerWin>();
    // Without a manager m_notes is null, and the note methods then do nothing.
    if (!m_notes->Create(this))
        m_notes.reset();
    return 0;
}

BOOL CTableMainWin::CreateButtons()
{
    struct Button {
        CDibButton* button;
        UINT id;
        DWORD extraStyle;
        UINT normal, pressed, focused, disabled, rollover;
    };
    const Button buttons[] = {
        {&m_backButton, kBackCommand, 0, 7383, 7381, 7382, 0, 0},
        {&m_footnotesOnButton, kFootnotesOnCommand, WS_DISABLED, 7379, 7378, 0, 7380, 0},
        {&m_footnotesOffButton, kFootnotesOffCommand, WS_DISABLED, 7377, 7376, 7377, 0, 0},
        {&m_noteButton, kNoteCommand, 0, 7390, 7388, 0, 0, 7389},
        {&m_printButton, kPrintCommand, 0, 7387, 7385, 0, 0, 7386},
    };
    for (const Button& b : buttons) {
        if (!b.button->Create("", kButtonStyle | b.extraStyle, CRect(0, 0, 1, 1), this, b.id))
            return FALSE;
        if (!b.button->LoadStateBitmaps(b.normal, b.pressed, b.focused, b.disabled))
            return FALSE;
        // The cast holds because only the note and print rows carry a rollover id, and both
        // members are CRollButton. A rollover id on another row would make it invalid.
        if (b.rollover && !static_cast<CRollButton*>(b.button)->LoadRollImage(b.rollover))
            return FALSE;
        b.button->SizeToContent();
    }
    CRect back, note;
    // Measured after SizeToContent, since the buttons start out as 1 by 1 pixel. If the loop
    // returned early, the default sizes from the class stay in force.
    m_backButton.GetWindowRect(&back);
    m_noteButton.GetWindowRect(&note);
    m_textButtonSize = back.Size();
    m_iconButtonSize = note.Size();
    // Created without WS_VISIBLE, so the icon stays hidden until OnStickyNoteState shows it.
    // SS_NOTIFY is what makes a static control send the clicks that the message map handles.
    if (!m_noteIcon.Create("", WS_CHILD | SS_ICON | SS_NOTIFY, CRect(5, 5, 37, 37), this, kNoteIconId))
        return FALSE;
    if (CWinApp* app = AfxGetApp())
        m_noteIcon.SetIcon(app->LoadIcon(kNoteIconResource));
    return TRUE;
}

namespace {

constexpr int kScreenFontHeight = 15;
// Measured instead when bold text runs wider than regular text.
constexpr int kWideBoldMeasureHeight = 17;

BOOL CreateScreenFont(CFont& font, int height, int width, int weight, BYTE italic)
{
    // Frees the earlier font so that one CFont can be created again, as CreateFonts does with the
    // bold one.
    font.DeleteObject();
    // Fixed pitch keeps one character width for every column where the
    // face itself is missing.
    return font.CreateFont(height, width, 0, 0, weight, italic, FALSE, FALSE, ANSI_CHARSET, OUT_DEVICE_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
}

int WidthOfA(CDC& dc, CFont& font)
{
    CFont* old = dc.SelectObject(&font);
    const int width = dc.GetTextExtent("A", 1).cx;
    // Takes the font out of the DC again, as a font must not be deleted while it is selected and
    // the bold one is recreated after measuring.
    dc.SelectObject(old);
    return width;
}

} // namespace

void CTableMainWin::CreateFonts()
{
    enum { kRegular, kBold, kItalic };
    if (m_fontsMade)
        return;
    // Set before the fonts are made, so a failure is not tried again; m_style then keeps the
    // default metrics of TablePaneStyle.
    m_fontsMade = true;
    for (int i = 0; i < 3; ++i)
        m_style.fonts[i] = &m_fonts[i];
    if (!CreateScreenFont(m_fonts[kItalic], kScreenFontHeight, 0, FW_NORMAL, TRUE))
        return;
    CreateScreenFont(m_fonts[kBold], kScreenFontHeight, 0, FW_BOLD, FALSE);
    CreateScreenFont(m_fonts[kRegular], kScreenFontHeight, 0, FW_NORMAL, FALSE);
    CClientDC dc(this);
    const int boldWidth = WidthOfA(dc, m_fonts[kBold]);
    const int regularWidth = WidthOfA(dc, m_fonts[kRegular]);
    // Bold runs keep the columns of their own "A".
    CreateScreenFont(m_fonts[kBold], kScreenFontHeight, boldWidth, FW_BOLD, FALSE);
    CFont measuring;
    // With "A" 9 pixels wide in bold and 8 in regular, the metrics come from a 17-high font; with
    // equal widths they come from a 15-high one. This font only measures and is not drawn with.
    CreateScreenFont(measuring, boldWidth == regularWidth ? kScreenFontHeight : kWideBoldMeasureHeight, 0, FW_NORMAL,
                     FALSE);
    CFont* old = dc.SelectObject(&measuring);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    m_style.lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
    // The distance from the top of a line to its baseline: a tmHeight of 15 and a tmDescent of 3
    // give 12.
    m_style.baseline = metrics.tmHeight - metrics.tmDescent;
    m_style.ascent = metrics.tmAscent;
    m_style.charWidth = std::max<int>(1, dc.GetTextExtent("A", 1).cx);
    // `measuring` is destroyed before `dc`, so it has to be deselected here.
    dc.SelectObject(old);
}

LRESULT CTableMainWin::OnShowTable(WPARAM, LPARAM lParam)
{
    // Takes ownership of the payload behind lParam, which is freed on return whether or not it
    // holds a document.
    const std::unique_ptr<SharedArticleDocument> share = TakeMessagePayload<VTM_SHOWITEM, IDW_TABLE>(lParam);
    std::shared_ptr<CArticleDocument> document = share ? std::move(share->document) : nullptr;
    // The old table is not painted while the window comes forward for the
    // new one; a request without a document leaves the old table showing.
    if (document)
        m_busy = true;
    if (CFrameServices* frame = FrameServicesOf(*this))
        frame->ActivateMainWindow(IDW_TABLE, FALSE);
    if (document)
        ShowTable(std::move(document));
    return 0;
}

void CTableMainWin::ShowTable(std::shared_ptr<CArticleDocument> document)
{
    // Needs a non-null document, which is dereferenced below. The flag is set here too because
    // ShowTable is public and can be called without OnShowTable.
    m_busy = true;
    CreateFonts();
    m_document = std::move(document);
    // Comes after m_document is replaced, because the query reads the reference and current table
    // from it.
    QueryTableNote();
    m_table = std::make_unique<CArticleTable>(*m_document, m_document->GetCurrentTable());
    m_busy = false;
    m_footnotesHidden = false;
    CRect client;
    GetClientRect(&client);
    // The table's width is counted in character cells: 60 cells of 9 pixels make 540 pixels.
    const int tableWidth = m_table->GetTotalWidth() * m_style.charWidth;
    const BYTE* header = m_table->GetHeader();
    m_style.leftMargin = GetTableLeftMargin(tableWidth, client.Width(), header ? header[kTableUpperEndPartByte] : 0,
                                            kDefaultMargin);
    // The panes get their style before SetTable, and the left margin in it differs from table to
    // table.
    m_grid.SetStyle(m_style);
    m_footnotes.SetStyle(m_style);
    if (m_footnotesOnButton.GetSafeHwnd()) {
        m_footnotesOnButton.EnableWindow(HasFootnotes());
        m_footnotesOffButton.EnableWindow(HasFootnotes());
    }
    LayOutPanes();
    // For a table without footnotes the pane keeps the lines of an earlier table. LayOutPanes
    // hides it, and PrintTable asks HasFootnotes before it reads those lines.
    if (HasFootnotes())
        m_footnotes.SetTable(*m_table, GetFootnotePaneHeight(client.Height()));
    m_grid.SetTable(*m_table, HasFootnotes() ? GetGridPaneHeight(client.Height())
                                             : client.Height() - kTableButtonBand);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CTableMainWin::QueryTableNote()
{
    m_notePresent = FALSE;
    if (!m_notes || !m_document || !m_document->GetReference())
        return;
    const int table = m_document->GetCurrentTable();
    m_tablePosition = CStickyPosition(static_cast<WORD>(kFirstTablePart + table));
    const std::unique_ptr<CStringArray> titles = m_document->GetTableTitles();
    // A table number outside the title list gives an empty title, and the query is still made.
    const CString title = titles && table >= 0 && table < titles->GetSize() ? titles->GetAt(table) : CString();
    m_notes->QueryNoteAtPosition(title, m_document->GetReference()->GetRin(), m_tablePosition);
}

LRESULT CTableMainWin::OnStickyNoteState(WPARAM wParam, LPARAM)
{
    m_notePresent = wParam != 0;
    if (m_noteIcon.GetSafeHwnd())
        m_noteIcon.ShowWindow(m_notePresent ? SW_SHOW : SW_HIDE);
    return 0;
}

LRESULT CTableMainWin::OnStickyNotesChanged(WPARAM, LPARAM lParam)
{
    // lParam names the article whose notes changed; other articles do not concern the table shown.
    if (m_document && m_document->GetReference() &&
        static_cast<DWORD>(lParam) == m_document->GetReference()->GetRin())
        QueryTableNote();
    return 0;
}

void CTableMainWin::OnStickyNote()
{
    // Posted, so the click handler returns before the manager acts on it. The note button and the
    // icon both end up here.
    if (m_notes)
        m_notes->PostMessage(WM_STICKY_NEW_NOTE, 0, 0);
}

void CTableMainWin::OnBackToArticle()
{
    if (!m_document || !m_document->GetReference())
        return;
    // Works on a copy, so dropping the hit list leaves the document's own reference as it was.
    std::unique_ptr<CReference> copy = m_document->GetReference()->Clone();
    const CHitList* hits = m_document->GetHitList();
    const CHit* first = hits ? hits->GetAt(0) : nullptr;
    // Only the first hit decides: one in part 203 drops the whole list, one in part 12 keeps it.
    if (first && first->GetPart() >= kFirstTablePart)
        copy->SetHitList(nullptr);
    NavigationOf(*this)->OpenArticle(std::move(copy));
}

void CTableMainWin::ShowFootnotes(bool show)
{
    if (!HasFootnotes())
        return;
    // Has to be set before LayOutPanes, which reads it to place the panes.
    m_footnotesHidden = !show;
    CRect client;
    GetClientRect(&client);
    // The body moves by the footnote pane's height: down when the pane
    // comes back, up when the grid takes its place.
    const int shift = GetFootnotePaneHeight(client.Height());
    // With a footnote pane 100 pixels high, position 240 becomes 140 when the footnotes go and 340
    // when they come back.
    const int position = m_grid.GetScrollPosition() + (show ? shift : -shift);
    LayOutPanes();
    m_grid.Relayout(show ? GetGridPaneHeight(client.Height()) : client.Height() - kTableButtonBand, position);
    Invalidate();
}

void CTableMainWin::LayOutPanes()
{
    CRect client;
    GetClientRect(&client);
    const int w = client.Width(), h = client.Height();
    const bool shown = HasFootnotes() && !m_footnotesHidden;
    if (shown) {
        m_grid.MoveWindow(0, 0, w, GetGridPaneHeight(h));
        m_footnotes.MoveWindow(0, GetGridPaneHeight(h), w, GetFootnotePaneHeight(h));
        m_footnotes.ShowWindow(SW_SHOW);
    } else {
        m_grid.MoveWindow(0, 0, w, std::max(0, h - kTableButtonBand));
        m_footnotes.ShowWindow(SW_HIDE);
    }
    // The back button is the first one CreateButtons makes, so without it there are no others to
    // place.
    if (!m_backButton.GetSafeHwnd())
        return;
    // Ten pixels are left below the text buttons: a client height of 557 and a button height of 33
    // give 514.
    const int top = h - m_textButtonSize.cy - 10;
    const int text = m_textButtonSize.cx, icon = m_iconButtonSize.cx;
    m_backButton.MoveWindow(10, top, text, m_textButtonSize.cy);
    if (m_footnotesOnButton.GetSafeHwnd()) {
        m_footnotesOnButton.MoveWindow(text + 20, top, text, m_textButtonSize.cy);
        // The on and off buttons share one place and exactly one is visible. A table without
        // footnotes shows the on button, which ShowTable has disabled.
        m_footnotesOnButton.ShowWindow(shown ? SW_HIDE : SW_SHOW);
    }
    if (m_footnotesOffButton.GetSafeHwnd()) {
        m_footnotesOffButton.MoveWindow(text + 20, top, text, m_textButtonSize.cy);
        m_footnotesOffButton.ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
    if (m_noteButton.GetSafeHwnd())
        m_noteButton.MoveWindow(w - 10 - icon, top, icon, m_iconButtonSize.cy);
    // Print stands ten pixels left of the note button: at a width of 640 and icons of 56, print
    // spans 508 to 564 and note starts at 574.
    if (m_printButton.GetSafeHwnd())
        m_printButton.MoveWindow(w - (2 * icon + 20), top, icon, m_iconButtonSize.cy);
}

void CTableMainWin::OnSize(UINT type, int cx, int cy)
{
    CVTMainWin::OnSize(type, cx, cy);
    if (m_busy)
        return;
    {
        // Fills the new area at once, without the connector; the Invalidate below brings the full
        // painting. The inner block releases the DC before the children move.
        CClientDC dc(this);
        PaintBackground(dc, false);
    }
    if (m_grid.GetSafeHwnd())
        LayOutPanes();
    Invalidate(TRUE);
}

void CTableMainWin::OnPaint()
{
    // Constructed before the busy test because it validates the update region; without it Windows
    // would keep sending WM_PAINT.
    CPaintDC dc(this);
    if (m_busy)
        return;
    PaintBackground(dc, true);
    // Each paint puts the panes and buttons back where the client size
    // wants them.
    if (m_grid.GetSafeHwnd())
        LayOutPanes();
}

void CTableMainWin::PaintBackground(CDC& dc, bool connector)
{
    CRect client;
    GetClientRect(&client);
    const int h = client.Height();
    dc.FillSolidRect(&client, kClient);
    dc.FillSolidRect(0, h - kTableButtonBand, client.Width(), kTableButtonBand, kBand);
    if (connector && HasFootnotes() && !m_footnotesHidden) {
        CPen pen(PS_SOLID, 2, kConnector);
        CPen* old = dc.SelectObject(&pen);
        const int b = m_textButtonSize.cy;
        // The middle of the text buttons: with h 557 and b 33 this is 530, or 16 below their top
        // at 514. The line starts at the right edge of the footnotes button, runs 25 pixels right
        // and then up to the top of the band.
        const int y = h + b / 2 - b - 10;
        dc.MoveTo(2 * m_textButtonSize.cx + 20, y);
        dc.LineTo(2 * m_textButtonSize.cx + 45, y);
        dc.LineTo(2 * m_textButtonSize.cx + 45, h - kTableButtonBand);
        // The pen is destroyed at the end of this block and must be out of the DC by then.
        dc.SelectObject(old);
    }
}
