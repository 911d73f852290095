// The browser window's creation (with the checks of its files), layout and
// painting.

#include "browser/cjlmnwn.h"

#include "browser/rules/ZozuZavadavLayout.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowDC.h"
#include "shell/Cthmbn.h"
#include "shell/vtapp.h"
#include "toolkit/palsel.h"

namespace {

constexpr const char* kNoPenMessage = "Unable to create Background Line Pen in JL OnPaint";

constexpr UINT kPanelBitmap = 7304;
constexpr UINT kRandomBitmaps[] = {7300, 7299};
constexpr UINT kClearBitmaps[] = {7294, 7293};
constexpr UINT kChoiceBitmap = 7303;
constexpr UINT kFindBitmap = 7298;
constexpr int kBackgroundEntry = 45;
// Also given to the Content list, which takes a size where the other controls share the CFont; 85
// is 8.5 points.
constexpr int kFontSize = 85; // tenths of a point

} // namespace

// The steps build on each other: the measured text height sizes the choice lists, and
// CheckDataBase makes the object whose file paths CreateChildren hands to the item source.
int CZozuZavadavMainWin::OnCreate(LPCREATESTRUCT cs)
{
    CWaitCursor wait;
    m_width = cs ? cs->cx : 0;
    m_height = cs ? cs->cy : 0;
    if (CVTMainWin::OnCreate(cs) == -1)
        return -1;
    {
        CClientDC dc(this);
        m_font.CreatePointFont(kFontSize, "Arial", &dc);
        CFont* old = dc.SelectObject(&m_font);
        TEXTMETRIC metrics{};
        if (dc.GetTextMetrics(&metrics))
            m_textHeight = metrics.tmHeight;
        // The old font goes back before the device context ends, so m_font does not stay selected
        // in it.
        dc.SelectObject(old);
    }
    CheckDataBase();
    try {
        m_panel = std::make_unique<CDib>(kPanelBitmap);
    } catch (CException* e) {
        // A panel bitmap that cannot be loaded does not stop the window: m_panel stays null and
        // OnPaint leaves the panel out.
        e->Delete();
    }
    CreateChildren();
    // Until now OnSize only recorded the client size; from here on it also lays out the children.
    m_created = true;
    m_state.MarkRandomDue();
    return 0;
}

void CZozuZavadavMainWin::CheckDataBase()
{
    CVTApp* app = CVTApp::Get();
    ZozuZavadavFiles files;
    if (app) {
        files.categoryList = app->GetCDPath(1) + "jlcatmrg.dat";
        files.flagFile = app->GetDownloadDir() + "flag.upd";
        files.folder = app->GetUserFileDir() + ZozuZavadavFiles::kFolderName + "/";
    }
    m_dataBase = std::make_unique<CZozuZavadavDataBase>(
        files, [this](const CString& text, UINT type) { ShowMessage(text, type); });
    // Building the files reads the disc's category list: with that disc
    // gone, the files in place are used if they are good, and nothing is
    // said but the one message of the missing disc.
    const char* message = CZozuZavadavDataBase::MessageBeforeRebuild(m_dataBase->CheckFiles());
    // The disc is asked about only when the check found something to rebuild; with good files
    // `message` is null and the disc does not matter.
    const bool discMissing = message && m_dataBase->IsCategoryDiscMissing();
    if (message && !discMissing) {
        ShowMessage(message, MB_ICONINFORMATION);
        RebuildFiles();
    }
    // Runs on every path, after a rebuild or without one, and its result decides whether the files
    // in place can be used.
    if (!m_dataBase->ReadDirectory()) {
        if (discMissing) {
            // OnFindList reads this flag and then leaves out its message about an empty filter.
            m_discMissing = true;
        } else {
            // Still no good pair (the update found flag.upd newer but the
            // files damaged, or a rebuild failed): one more rebuild, then
            // the browser works with what it has.
            ShowMessage(CZozuZavadavDataBase::kDamagedMessage, MB_ICONINFORMATION);
            if (RebuildFiles())
                m_dataBase->ReadDirectory();
        }
    }
    // Kept as pending because the item source that rebuilds the index does not exist yet;
    // CreateChildren makes it and takes the flag.
    m_state.SetIndexRebuildPending(m_dataBase->IndexOutOfDate());
}

void CZozuZavadavMainWin::CreateChildren()
{
    const CPoint origin = zozu::PanelOrigin(m_width, m_height);
    m_panelRect = CRect(origin, CSize(zozu::kPanelWidth, zozu::kPanelHeight));
    using zozu::PanelControl;
    const auto corner = [&](PanelControl control) { return zozu::PlaceOf(control, origin, 0).created.TopLeft(); };

    m_randomButton.CreateAt(kRandomId, corner(PanelControl::RandomButton), this, kRandomBitmaps[0], kRandomBitmaps[1]);
    m_clearButton.CreateAt(kClearId, corner(PanelControl::ClearButton), this, kClearBitmaps[0], kClearBitmaps[1]);
    m_clearButton.SetWindowText("&Clear");
    m_categoryButton.CreateAt(kCategoryButtonId, corner(PanelControl::CategoryButton), this, kChoiceBitmap, 0);
    m_contentButton.CreateAt(kContentButtonId, corner(PanelControl::ContentButton), this, kChoiceBitmap, 0);
    m_findButton.CreateAt(kFindButtonId, corner(PanelControl::FindButton), this, kFindBitmap, kFindBitmap);
    // Tab reaches the panel's buttons and captions; the bitmaps beside the
    // captions open the same lists and are passed over.
    for (CDibButton* button : {&m_randomButton, &m_clearButton, &m_findButton})
        button->ModifyStyle(0, WS_TABSTOP);

    const ZozuZavadavFiles& files = m_dataBase->Files();
    m_find.Create(origin, this, {kFindListId, kEditLineId, kBackdropId, kCloseFindId}, &m_font,
                  std::make_unique<CJlVirtualData>(files.Merged(), files.Index(), Filter().Offsets().data(),
                                                   Filter().OffsetCount()));
    if (CJlVirtualData* itemSource = m_find.Source()) {
        // The rebuild and the refreshed total must come before GetTotal, so that the filter and
        // the scroll range count the items of the new index.
        if (m_state.TakeIndexRebuildPending()) {
            itemSource->RebuildIndex(files.Index());
            itemSource->RefreshTotal();
        }
        const int total = itemSource->GetTotal();
        Filter().SetTotal(total);
        if (CZozuZavadavTreeControl* list = m_find.List().GetList()) {
            list->LayoutItems(0, TRUE);
            // The range runs over zero-based positions: 500 items give 0 to 499, and an empty
            // source gives 0 to 0 instead of ending at -1.
            list->SetScrollRange(SB_VERT, 0, total > 0 ? total - 1 : 0, TRUE);
        }
    }
    Filter().MatchEverything();

    m_choices.Create(origin, this, {kContentListId, kContentCaptionId, kCategoryListId, kCategoryCaptionId}, &m_font,
                     kFontSize, m_textHeight);
    // The find list's windows are created visible and have to be hidden until the user asks for
    // them.
    m_find.Hide();
}

void CZozuZavadavMainWin::OnDestroy()
{
    if (m_searchTimer != 0)
        KillTimer(m_searchTimer);
    // The grid is cleared before the base class handles the message, while this window still
    // exists.
    m_grid.Clear();
    CVTMainWin::OnDestroy();
}

void CZozuZavadavMainWin::OnSize(UINT type, int cx, int cy)
{
    CVTMainWin::OnSize(type, cx, cy);
    m_width = cx;
    m_height = cy;
    // The grid must know the new size before LayoutChildren asks it for its place count and
    // corners.
    m_grid.SetClientSize(cx, cy);
    if (m_created)
        LayoutChildren();
}

void CZozuZavadavMainWin::LayoutChildren()
{
    const CPoint origin = zozu::PanelOrigin(m_width, m_height);
    m_panelRect = CRect(origin, CSize(zozu::kPanelWidth, zozu::kPanelHeight));
    using zozu::PanelControl;
    const auto move = [&](CWnd& window, PanelControl control) {
        const CPoint corner = zozu::PlaceOf(control, origin, m_textHeight).moved;
        if (window.GetSafeHwnd())
            window.SetWindowPos(&CWnd::wndTop, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    };
    move(m_randomButton, PanelControl::RandomButton);
    move(m_clearButton, PanelControl::ClearButton);
    move(m_categoryButton, PanelControl::CategoryButton);
    move(m_contentButton, PanelControl::ContentButton);
    move(m_findButton, PanelControl::FindButton);
    // The choices and then the find list are raised after the buttons, so an open list lies above
    // any button it overlaps.
    m_choices.Move(origin);
    m_find.Move(origin);

    // The thumbnails keep their stacking under the panel's controls, so that
    // Tab still comes to them last, in place order.
    const std::vector<CThumbnail*> thumbnails = m_grid.Thumbnails();
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        CThumbnail* thumbnail = thumbnails[i];
        if (!thumbnail || !thumbnail->GetSafeHwnd())
            continue;
        // A smaller window may have fewer places than there are thumbnails. Going from 12 places
        // to 6 hides indexes 6 to 11 but keeps them in the grid, and they show again when a later
        // size has room.
        if (static_cast<int>(i) < m_grid.PlaceCount()) {
            const CPoint corner = m_grid.Corner(static_cast<int>(i));
            thumbnail->SetWindowPos(nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            thumbnail->ShowWindow(SW_SHOW);
        } else {
            thumbnail->ShowWindow(SW_HIDE);
        }
    }
}

// TRUE tells the system the background is done; OnPaint fills the whole client area itself, and
// erasing first would only add flicker.
BOOL CZozuZavadavMainWin::OnEraseBkgnd(CDC*) { return TRUE; }

void CZozuZavadavMainWin::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    {
        CSecondPaletteDC palette(&dc);
        // PALETTEINDEX names an entry of the palette selected in the device context, not a color,
        // so the fill has to stay within the palette object's scope.
        dc.FillSolidRect(&client, PALETTEINDEX(kBackgroundEntry));
    }
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 1, RGB(255, 255, 255))) {
        // Without a pen only the lines are missing; the panel and captions are still painted.
        ShowMessage(kNoPenMessage, MB_ICONERROR);
    } else {
        CPen* old = dc.SelectObject(&pen);
        DrawBackgroundLines(&dc);
        // The old pen is put back before `pen` is destroyed, as GDI expects of an object that is
        // to be deleted.
        dc.SelectObject(old);
    }
    // Drawn after the lines, so the panel covers any part of them that crosses it.
    if (m_panel) {
        CAppPaletteDC palette(&dc);
        m_panel->Draw(&dc, m_panelRect.left, m_panelRect.top);
    }
    m_choices.InvalidateCaptions();
}

// Uses whatever pen the caller has selected in `dc`. The lines are computed from the current size
// at each paint, so a resize leaves nothing stale here.
void CZozuZavadavMainWin::DrawBackgroundLines(CDC* dc)
{
    for (const zozu::BackgroundLine& line : zozu::BackgroundLines(m_width, m_height)) {
        dc->MoveTo(line.from);
        dc->LineTo(line.to);
    }
}
