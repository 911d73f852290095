/*
 * Turns raw note positions into two lists that run in step, places and icon children, so that
 * Place can look up the line of note n and move icon n beside it.
 */
#include "article/ArticleNoteIcons.h"

#include "annotationrules/csnpos.h"
#include "article/rules/ArticleColours.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/SystemMetrics.h"

ArticleNoteIcons::ArticleNoteIcons() = default;

ArticleNoteIcons::~ArticleNoteIcons() = default;

void ArticleNoteIcons::Clear()
{
    m_icons.clear();
    m_places.clear();
}

void ArticleNoteIcons::Take(CWnd& parent, int count, const BYTE* raw)
{
    Clear();
    if (count <= 0 || !raw)
        return;
    const CRect rect(0, 0, GetSystemMetrics(SM_CXICON) + 2, GetSystemMetrics(SM_CYICON));
    CWinApp* app = AfxGetApp();
    for (int i = 0; i < count; ++i) {
        CStickyPosition position;
        // With records of 8 bytes, note 2 is read from byte 16 on.
        position.SetFromRaw(raw + static_cast<std::size_t>(i) * kStickyRawPositionSize);
        m_places.push_back({position.GetElement(), position.GetSubElement(), position.GetNoteIndex()});
        auto icon = std::make_unique<CStatic>();
        if (icon->Create("", WS_CHILD | SS_ICON, rect, &parent, kIconId) && app)
            icon->SetIcon(app->LoadIcon(kIconResource));
        // Kept even when Create failed, so the indexes of both lists agree; Place skips an icon
        // without a window.
        m_icons.push_back(std::move(icon));
    }
}

HBRUSH ArticleNoteIcons::GetBackground()
{
    if (!m_background.GetSafeHandle())
        m_background.CreateSolidBrush(kPageColourRgb);
    return m_background;
}

void ArticleNoteIcons::Place(const std::vector<ArticleLine>& lines, int lineHeight, int documentTop)
{
    for (std::size_t n = 0; n < m_places.size(); ++n) {
        const int line = NoteIconLine(lines, m_places[n]);
        CStatic& icon = *m_icons[n];
        if (line < 0 || !icon.GetSafeHwnd())
            continue;
        icon.MoveWindow(0, line * lineHeight + documentTop, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
        icon.ShowWindow(SW_SHOW);
        icon.Invalidate();
    }
}
