// The browser window's creation (with the checks of its files), layout and
// painting.

#include "browser/cjlmnwn.h"

#include "browser/BrowserCodes.h"
#include "browser/ZozuZavadavLayout.h"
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

constexpr const char* kBuildMessage = "Zozu Zavadav Must Now Build Its Data Base.\nPlease Wait for This Process to "
                                      "Complete.\nThank You for your patience";
constexpr const char* kUpdateMessage =
    "Zozu Zavadav Must Now Update Its Data Base Because Online Information Has Been "
    "Updated.\nPlease Wait for This Process to Complete.\nThank You for your patience";
constexpr const char* kNoPenMessage = "Unable to create Background Line Pen in JL OnPaint";

constexpr UINT kPanelBitmap = 7304;
constexpr UINT kRandomBitmaps[] = {7300, 7299};
constexpr UINT kClearBitmaps[] = {7294, 7293};
constexpr UINT kChoiceBitmap = 7303;
constexpr UINT kFindBitmap = 7298;
constexpr int kBackgroundEntry = 45;
constexpr int kFontSize = 85; // tenths of a point

} // namespace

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
        dc.SelectObject(old);
    }
    CheckDataBase();
    try {
        m_panel = std::make_unique<CDib>(kPanelBitmap);
    } catch (CException* e) {
        e->Delete();
    }
    CreateChildren();
    m_created = true;
    m_randomDue = true;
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
    switch (m_dataBase->CheckFiles()) {
    case CZozuZavadavDataBase::State::Ready: break;
    case CZozuZavadavDataBase::State::Missing:
        ShowMessage(kBuildMessage, MB_ICONINFORMATION);
        RebuildFiles();
        break;
    case CZozuZavadavDataBase::State::OnlineNewer:
        ShowMessage(kUpdateMessage, MB_ICONINFORMATION);
        RebuildFiles();
        break;
    case CZozuZavadavDataBase::State::Damaged:
        ShowMessage(kDamagedMessage, MB_ICONINFORMATION);
        RebuildFiles();
        break;
    }
    if (!m_dataBase->ReadDirectory()) {
        // Still no good pair (the update found flag.upd newer but the
        // files damaged, or a rebuild failed): one more rebuild, then the
        // browser works with what it has.
        ShowMessage(kDamagedMessage, MB_ICONINFORMATION);
        if (RebuildFiles())
            m_dataBase->ReadDirectory();
    }
    // A fresh merged file needs a fresh title index, made once the find
    // list's item source exists.
    m_indexRebuildPending = true;
    CFileStatus index, merged;
    if (CFile::GetStatus(files.Index(), index) && CFile::GetStatus(files.Merged(), merged) &&
        !(index.m_mtime < merged.m_mtime))
        m_indexRebuildPending = false;
}

void CZozuZavadavMainWin::CreateChildren()
{
    const CPoint origin = zozu::PanelOrigin(m_width, m_height);
    m_panelRect = CRect(origin, CSize(zozu::kPanelWidth, zozu::kPanelHeight));
    const int h = m_textHeight;

    m_randomButton.CreateAt(kRandomId, origin + CPoint(153, 53), this, kRandomBitmaps[0], kRandomBitmaps[1]);
    m_clearButton.CreateAt(kClearId, origin + CPoint(152, 19), this, kClearBitmaps[0], kClearBitmaps[1]);
    m_clearButton.SetWindowText("&Clear");
    m_categoryButton.CreateAt(kCategoryButtonId, origin + CPoint(122, 62), this, kChoiceBitmap, 0);
    m_contentButton.CreateAt(kContentButtonId, origin + CPoint(322, 62), this, kChoiceBitmap, 0);
    m_findButton.CreateAt(kFindButtonId, origin + CPoint(68, 100), this, kFindBitmap, kFindBitmap);

    const ZozuZavadavFiles& files = m_dataBase->Files();
    m_find.Create(origin, this, {kFindListId, kEditLineId, kBackdropId, kCloseFindId}, &m_font,
                  std::make_unique<CJlVirtualData>(files.Merged(), files.Index(), m_filter.Offsets().data(),
                                                   m_filter.OffsetCount()));
    if (CJlVirtualData* itemSource = m_find.Source()) {
        if (m_indexRebuildPending) {
            itemSource->RebuildIndex(files.Index());
            itemSource->RefreshTotal();
            m_indexRebuildPending = false;
        }
        const int total = itemSource->GetTotal();
        m_filter.SetTotal(total);
        if (CZozuZavadavTreeControl* list = m_find.List().GetList()) {
            list->LayoutItems(0, TRUE);
            list->SetScrollRange(SB_VERT, 0, total > 0 ? total - 1 : 0, TRUE);
        }
    }
    m_filter.MatchEverything();

    m_choices.Create(origin, this, {kContentListId, kContentCaptionId, kCategoryListId, kCategoryCaptionId}, &m_font,
                     kFontSize, h);
    m_find.Hide();
}

void CZozuZavadavMainWin::OnDestroy()
{
    if (m_searchTimer != 0)
        KillTimer(m_searchTimer);
    m_grid.Clear();
    CVTMainWin::OnDestroy();
}

void CZozuZavadavMainWin::OnSize(UINT type, int cx, int cy)
{
    CVTMainWin::OnSize(type, cx, cy);
    m_width = cx;
    m_height = cy;
    m_grid.SetClientSize(cx, cy);
    if (m_created)
        LayoutChildren();
}

void CZozuZavadavMainWin::LayoutChildren()
{
    const CPoint origin = zozu::PanelOrigin(m_width, m_height);
    m_panelRect = CRect(origin, CSize(zozu::kPanelWidth, zozu::kPanelHeight));
    const int h = m_textHeight;
    const auto move = [&](CWnd& window, int x, int y) {
        if (window.GetSafeHwnd())
            window.SetWindowPos(&CWnd::wndTop, origin.x + x, origin.y + y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    };
    move(m_randomButton, 153, 53);
    move(m_clearButton, 152, 19);
    move(m_categoryButton, 122, 62);
    move(m_contentButton, 322, 62);
    move(m_findButton, 68, 100);
    m_choices.Move(origin, h);
    m_find.Move(origin);

    const std::vector<CThumbnail*> thumbnails = m_grid.Thumbnails();
    for (std::size_t i = 0; i < thumbnails.size(); ++i) {
        CThumbnail* thumbnail = thumbnails[i];
        if (!thumbnail || !thumbnail->GetSafeHwnd())
            continue;
        if (static_cast<int>(i) < m_grid.PlaceCount()) {
            const CPoint corner = m_grid.Corner(static_cast<int>(i));
            thumbnail->SetWindowPos(&CWnd::wndTop, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
            thumbnail->ShowWindow(SW_SHOW);
        } else {
            thumbnail->ShowWindow(SW_HIDE);
        }
    }
}

BOOL CZozuZavadavMainWin::OnEraseBkgnd(CDC*) { return TRUE; }

void CZozuZavadavMainWin::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    {
        CSecondPaletteDC palette(&dc);
        dc.FillSolidRect(&client, PALETTEINDEX(kBackgroundEntry));
    }
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 1, RGB(255, 255, 255))) {
        ShowMessage(kNoPenMessage, MB_ICONERROR);
    } else {
        CPen* old = dc.SelectObject(&pen);
        DrawBackgroundLines(&dc);
        dc.SelectObject(old);
    }
    if (m_panel) {
        CAppPaletteDC palette(&dc);
        m_panel->Draw(&dc, m_panelRect.left, m_panelRect.top);
    }
    m_choices.InvalidateCaptions();
}

void CZozuZavadavMainWin::DrawBackgroundLines(CDC* dc)
{
    for (const zozu::BackgroundLine& line : zozu::BackgroundLines(m_width, m_height)) {
        dc->MoveTo(line.from);
        dc->LineTo(line.to);
    }
}
