/*
 * Runs the credits dialog, a captioned popup with a notice block and three buttons that grows to
 * show one of two text pages. OnCreate makes the buttons and records the collapsed size, then
 * OnInitDialog loads the pages. A page button goes through ShowPage and Expand, whose resize
 * reaches LayOut by way of OnSize; OK goes back through Collapse. Layout and painting share
 * m_expanded, m_initialSize and the page rectangles, so the flag has to change before the window
 * is resized.
 */
#include "shell/ccredit.h"

#include "content/ContentServices.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowDC.h"
#include "shell/rules/CreditsPages.h"
#include "shell/MiniArticleView.h"
#include "shell/ShellRegistry.h"
#include "toolkit/ToolkitServices.h"
#include "toolkit/cdib.h"
#include "toolkit/palsel.h"

#include <new>

namespace {

constexpr UINT kFaceNormal = 189;
constexpr UINT kFacePressed = 190;
constexpr CSize kPageViewSize{446, 443};
constexpr int kScreenMargin = 40;
constexpr int kButtonInset = 25;
constexpr int kPageInset = 27;
constexpr int kPageBelowButtons = 30;
constexpr int kPageNameTop = 2;
constexpr int kPageNameBottom = 22;
constexpr int kPageNameNarrowing = 170;
constexpr WORD kFrameColourEntry = 52;
constexpr COLORREF kCream = PALETTERGB(255, 249, 224);

struct ButtonText {
    UINT id;
    const char* text;
};

// The order matters: entry i describes m_buttons[i]. LayOut puts the first three in the row and
// treats index 3 as the OK button.
constexpr ButtonText kButtonTexts[] = {
    {CCreditsDlg::kAcknowledgmentsButton, "Acknowledgments"},
    {CCreditsDlg::kCreditsButton, "Credits"},
    {CCreditsDlg::kCloseButton, "Close"},
    {CCreditsDlg::kOkButton, "OK"},
};

constexpr const char* kTitle = "1997 Veltrane Multimedia Encyclopedia";
constexpr const char* kMakerNotice =
    "Copyright \xA9 1996 Veltrane Multimedia. All rights reserved. The text, pictures, sounds and "
    "programs of this encyclopedia are protected by copyright; they may be used for personal reference only.";
constexpr const char* kLicensorNotice =
    "Parts of the pictures, maps and data are used under licence from their owners, who keep all their rights "
    "to them; the Acknowledgments name them.";

// Turns a framework exception from the path lookup into an empty path, so LoadPage can still try
// the application folder.
CString DiscOneFolder()
{
    try {
        return ContentServices().GetCDPath(1);
    } catch (CException* e) {
        e->Delete();
        return CString();
    }
}

// Takes the colour from the application palette and falls back to a fixed green when there is no
// palette or the entry cannot be read.
COLORREF FrameColour()
{
    CPalette* palette = ToolkitServices().GetAppPalette();
    PALETTEENTRY entry{};
    if (palette && palette->GetPaletteEntries(kFrameColourEntry, 1, &entry) == 1)
        return PALETTERGB(entry.peRed, entry.peGreen, entry.peBlue);
    return PALETTERGB(114, 145, 126);
}

} // namespace

// --- The buttons ---------------------------------------------------------------------

void CCreditButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    // The base draws the button's face first; the label then goes on top of it.
    CDibButton::DrawItem(item);
    CDC* dc = item ? CDC::FromHandle(item->hDC) : nullptr;
    if (!dc)
        return;
    CString text;
    GetWindowText(text);
    CAppPaletteDC palette(dc, TRUE);
    CWnd* parent = GetParent();
    // The label uses the dialog's font. Without a parent or a font, the DC keeps the font it came
    // with.
    CFont* font = parent ? parent->GetFont() : nullptr;
    CFont* previousFont = font ? dc->SelectObject(font) : nullptr;
    const int previousMode = dc->SetBkMode(TRANSPARENT);
    CRect rect(item->rcItem);
    dc->DrawText(text, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->SetBkMode(previousMode);
    if (previousFont)
        dc->SelectObject(previousFont);
}

// --- The dialog ------------------------------------------------------------------------

void CCreditsDlg::RegisterTemplate()
{
    // The constructor calls this each time, but only the first call registers; later ones find the
    // template and return.
    if (FindDialogTemplate(kTemplateId))
        return;
    DialogTemplate credits;
    credits.style = WS_POPUP | WS_VISIBLE | DS_SETFONT;
    credits.cx = 250;
    credits.cy = 100;
    credits.fontFace = "Times New Roman";
    credits.pointSize = 12;
    RegisterDialogTemplate(kTemplateId, credits);
}

CCreditsDlg::CCreditsDlg(CWnd* parent)
    : CGenericDlg(kTemplateId, "1997 Veltrane Acknowledgments and Credits", parent)
{
    RegisterTemplate();
}

CCreditsDlg::~CCreditsDlg()
{
    // In a destructor the call resolves to this class's DestroyWindow, so the buttons and views go
    // while the members still exist.
    DestroyWindow();
}

BOOL CCreditsDlg::DestroyWindow()
{
    // Releases the child objects before their parent window goes. A second call is harmless: the
    // pointers are already null, and without a window the result is FALSE.
    for (auto& button : m_buttons)
        button.reset();
    m_acknowledgmentsView.reset();
    m_creditsView.reset();
    return GetSafeHwnd() ? CGenericDlg::DestroyWindow() : FALSE;
}

CCreditButton* CCreditsDlg::GetButton(UINT id) const
{
    // Gives null for an unknown id and also for a button that could not be created.
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (kButtonTexts[i].id == id)
            return m_buttons[i].get();
    return nullptr;
}

int CCreditsDlg::OnCreate(LPCREATESTRUCT cs)
{
    if (CGenericDlg::OnCreate(cs) == -1)
        return -1;
    try {
        // Loaded only to measure the button. If that fails, m_buttonSize keeps its earlier value
        // and creation goes on.
        const CDib face(kFaceNormal);
        m_buttonSize = CSize(face.GetWidth(), face.GetHeight());
    } catch (CException* e) {
        e->Delete();
    }
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_OWNERDRAW;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        auto button = std::make_unique<CCreditButton>();
        // On failure the local pointer deletes this button and the loop ends, so its slot and the
        // later ones stay null. GetButton and LayOut allow for that.
        if (!button->Create(kButtonTexts[i].text, kStyle, CRect(CPoint(0, 0), m_buttonSize), this,
                            kButtonTexts[i].id) ||
            !button->LoadStateBitmaps(kFaceNormal, kFacePressed))
            break;
        m_buttons[i] = std::move(button);
    }
    CenterWindow(GetDesktopWindow());
    CRect window;
    GetWindowRect(&window);
    // The collapsed size, to which Collapse returns. Until it is set its height is 0, and LayOut
    // does nothing for size messages that arrive during creation.
    m_initialSize = window.Size();
    return 0;
}

std::unique_ptr<CMiniArticleView> CCreditsDlg::LoadPage(const char* fileName)
{
    // Gives null when the text cannot be read, when no text view is registered or when its window
    // cannot be created; ShowView and LayOut accept a null view.
    const std::optional<CString> text = ReadCreditsPage(fileName, ContentServices().GetAppDir(), DiscOneFolder());
    if (!text)
        return nullptr;
    std::unique_ptr<CMiniArticleView> view = MakeMiniArticleView(*text);
    // The position is provisional; LayOut moves and sizes the view once the dialog is expanded.
    if (!view || !view->CreateAt(this, CPoint(0, 0), kPageViewSize.cx, kPageViewSize.cy))
        return nullptr;
    view->SetBackgroundColor(PALETTERGB(255, 255, 255));
    if (!m_expanded)
        view->GetViewWindow().ShowWindow(SW_HIDE);
    return view;
}

BOOL CCreditsDlg::OnInitDialog()
{
    CGenericDlg::OnInitDialog();
    m_creditsView = LoadPage(kCreditsPageFile);
    // The acknowledgments are tried only after the credits page has loaded, so a failure there
    // leaves both views null.
    if (m_creditsView)
        m_acknowledgmentsView = LoadPage(kAcknowledgmentsPageFile);
    LayOut();
    return TRUE;
}

void CCreditsDlg::ShowView(CMiniArticleView* view, BOOL show)
{
    if (view && view->GetViewWindow().m_hWnd)
        view->GetViewWindow().ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// Shows one page and hides the other, expanding the dialog first if needed. The name is set before
// that, so a repaint caused by the resize already draws the new one.
void CCreditsDlg::ShowPage(const char* name, CMiniArticleView* shown, CMiniArticleView* hidden)
{
    m_pageName = name;
    if (!m_expanded)
        Expand();
    // When the dialog is already expanded nothing resizes, so the old page name has to be
    // invalidated here. After Expand, the rectangle is the one LayOut has just computed.
    InvalidateRect(&m_pageNameRect, TRUE);
    // Comes after Expand because LayOut shows both views.
    ShowView(hidden, FALSE);
    ShowView(shown, TRUE);
    // Expand hides the dialog while it resizes and centres it, and leaves showing it again to this
    // line.
    if (!IsWindowVisible())
        ShowWindow(SW_SHOW);
}

void CCreditsDlg::Expand()
{
    // Set before SetWindowPos, because the resulting OnSize calls LayOut, which reads the flag.
    m_expanded = TRUE;
    ShowWindow(SW_HIDE);
    // The width stays and the height follows the screen: on one 768 pixels high the dialog becomes
    // 728 high.
    SetWindowPos(nullptr, 0, 0, m_initialSize.cx, GetSystemMetrics(SM_CYSCREEN) - kScreenMargin,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow(GetDesktopWindow());
}

void CCreditsDlg::Collapse()
{
    m_expanded = FALSE;
    SetWindowPos(nullptr, 0, 0, m_initialSize.cx, m_initialSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow(GetDesktopWindow());
    // Called directly as well, so the OK button and the views are hidden even if the resize sent
    // no size message.
    LayOut();
}

// The buttons are owner-drawn, so a double click reports BN_DOUBLECLICKED
// after its first click; the dialog takes that as a second press.
const CMessageMap* CCreditsDlg::GetMessageMap() const
{
    using M = CMessageMap;
    static const CMessageMap map(CGenericDlg::GetMessageMap(), {
        M::Command(kAcknowledgmentsButton, &CCreditsDlg::OnAcknowledgmentsButton),
        M::Control(BN_DOUBLECLICKED, kAcknowledgmentsButton, &CCreditsDlg::OnAcknowledgmentsButton),
        M::Command(kCreditsButton, &CCreditsDlg::OnCreditsButton),
        M::Control(BN_DOUBLECLICKED, kCreditsButton, &CCreditsDlg::OnCreditsButton),
        M::Command(kCloseButton, &CCreditsDlg::OnCloseButton),
        M::Control(BN_DOUBLECLICKED, kCloseButton, &CCreditsDlg::OnCloseButton),
        M::Command(kOkButton, &CCreditsDlg::Collapse),
        M::Control(BN_DOUBLECLICKED, kOkButton, &CCreditsDlg::Collapse),
    });
    return &map;
}

void CCreditsDlg::OnAcknowledgmentsButton()
{
    ShowPage("Acknowledgments", m_acknowledgmentsView.get(), m_creditsView.get());
}

void CCreditsDlg::OnCreditsButton()
{
    ShowPage("Credits", m_creditsView.get(), m_acknowledgmentsView.get());
}

void CCreditsDlg::OnCloseButton()
{
    // Calls CDialog directly and so skips any OnOK override in between; the dialog ends with IDOK.
    CDialog::OnOK();
}

void CCreditsDlg::LayOut()
{
    // Size messages can arrive before the buttons and the collapsed size exist; there is nothing
    // to place then.
    if (!m_buttons[0] || m_initialSize.cy == 0)
        return;
    CRect client;
    GetClientRect(&client);
    const int bw = m_buttonSize.cx;
    const int bh = m_buttonSize.cy;
    // Shares the free width among four gaps: with a client 500 wide and buttons 100 wide the gap
    // is 50, and the buttons start at 50, 200 and 350.
    const int gap = (client.Width() - 3 * bw) / 4;
    // Measured from the collapsed height, not the current one, so the row stays where it is when
    // the dialog grows.
    const int rowTop = m_initialSize.cy - kButtonInset - bh;
    constexpr UINT kMove = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    for (int i = 0; i < 3; ++i)
        if (m_buttons[static_cast<std::size_t>(i)])
            m_buttons[static_cast<std::size_t>(i)]->SetWindowPos(nullptr, (i + 1) * gap + i * bw, rowTop, 0, 0, kMove);
    CCreditButton* ok = m_buttons[3].get();
    if (!m_expanded) {
        if (ok)
            ok->ShowWindow(SW_HIDE);
        ShowView(m_creditsView.get(), FALSE);
        ShowView(m_acknowledgmentsView.get(), FALSE);
        return;
    }
    if (ok) {
        ok->SetWindowPos(nullptr, client.right - kButtonInset - bw, client.bottom - kButtonInset - bh, 0, 0, kMove);
        ok->ShowWindow(SW_SHOW);
    }
    // The page fills the space between the button row and the OK button. With a collapsed height
    // of 300, a client of 500 by 728 and buttons 30 high, it runs from (27, 302) to (473, 668).
    m_pageRect = CRect(client.left + kPageInset, m_initialSize.cy + client.top + 2, client.right - kPageInset,
                       client.bottom - bh - kPageBelowButtons);
    // A strip 20 pixels high centred below the page; in the same example it runs from (196, 671)
    // to (304, 691).
    m_pageNameRect = CRect(m_pageRect.left - 1 + kPageNameNarrowing, m_pageRect.bottom + 1 + kPageNameTop,
                           m_pageRect.right + 1 - kPageNameNarrowing, m_pageRect.bottom + 1 + kPageNameBottom);
    // Both views get the same rectangle and are shown; ShowPage then hides the one not asked for.
    for (CMiniArticleView* view : {m_creditsView.get(), m_acknowledgmentsView.get()}) {
        if (!view)
            continue;
        view->GetViewWindow().SetWindowPos(nullptr, m_pageRect.left, m_pageRect.top, m_pageRect.Width(),
                                           m_pageRect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        ShowView(view, TRUE);
    }
}

void CCreditsDlg::OnSize(UINT type, int cx, int cy)
{
    CGenericDlg::OnSize(type, cx, cy);
    LayOut();
}

void CCreditsDlg::OnPaint()
{
    CPaintDC dc(this);
    CAppPaletteDC palette(&dc, TRUE);
    // The sizes are in tenths of a point, so 90 is 9 points and the title's 140 is 14. Both fonts
    // are destroyed before the DC, so each must be deselected before the function ends.
    CFont font;
    font.CreatePointFont(90, "Times New Roman", &dc);
    CFont* previousFont = dc.SelectObject(&font);
    const COLORREF previousBack = dc.SetBkColor(kCream);
    DrawCaption(&dc);
    // The texts stand on the dialog's cream.
    const int previousMode = dc.SetBkMode(TRANSPARENT);

    // The notice block between the caption bar and the buttons.
    CRect client;
    GetClientRect(&client);
    // Leaves 8 pixels above the button row: a height of 300 and buttons 30 high give 300 - 25 - 30
    // - 8 = 237.
    const int blockBottom = m_initialSize.cy - kButtonInset - m_buttonSize.cy - 8;
    CRect title(client.left + 20, GetCaptionHeight() + 8, client.right - GetShadowWidth() - 20, blockBottom);
    CFont large;
    large.CreatePointFont(140, "Times New Roman", &dc);
    dc.SelectObject(&large);
    dc.DrawText(kTitle, &title, DT_CENTER | DT_SINGLELINE | DT_TOP);
    // Puts the small font back for the notices and the page name, and frees the large one from the
    // DC.
    dc.SelectObject(&font);
    CRect notices = title;
    // Starts the notices 28 pixels below the top of the title, which is a single line.
    notices.top += 28;
    const CString text = CString(kMakerNotice) + "\n\n" + kLicensorNotice;
    dc.DrawText(text, &notices, DT_CENTER | DT_WORDBREAK);

    if (m_expanded) {
        const COLORREF colour = FrameColour();
        CRect frame = m_pageRect;
        // Grows the rectangle by one pixel on each side, so the border lies just outside the page
        // view.
        frame.InflateRect(1, 1);
        CBrush brush(colour);
        dc.FrameRect(&frame, &brush);
        const COLORREF previousText = dc.SetTextColor(colour);
        CRect name = m_pageNameRect;
        dc.DrawText(m_pageName, &name, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        dc.SetTextColor(previousText);
    }
    dc.SetBkMode(previousMode);
    dc.SetBkColor(previousBack);
    if (previousFont)
        dc.SelectObject(previousFont);
}
