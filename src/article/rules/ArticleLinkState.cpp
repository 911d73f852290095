/*
 * Answers what lies under the pointer and tracks whether a link request is still open. Each
 * request carries the article generation it was sent from, so a late answer cannot end the wait of
 * a newer article.
 */
#include "article/rules/ArticleLinkState.h"

bool ArticleLinkState::IsTimeFrameLink(const CString& target) { return target.Left(3).CompareNoCase("tf:") == 0; }

void ArticleLinkState::ClearAreas()
{
    m_rects.Clear();
    m_openingPicture.SetRectEmpty();
}

bool ArticleLinkState::IsOnOpeningPicture(CPoint point, DWORD pictureNumber) const
{
    const CRect& r = m_openingPicture;
    return pictureNumber != 0 && r.left < point.x && point.x < r.right && r.top < point.y && point.y < r.bottom;
}

ArticleLinkState::Cursor ArticleLinkState::CursorAt(CPoint point, DWORD pictureNumber, int linkCount,
                                                    const std::function<CString(int link)>& targetOf) const
{
    const int link = LinkAt(point);
    // Links go before the opening picture; the picture is tested only where no link lies.
    if (link < 0)
        return IsOnOpeningPicture(point, pictureNumber) ? Cursor::PointingHand : Cursor::None;
    if (link >= linkCount)
        return Cursor::None;
    return IsTimeFrameLink(targetOf(link)) ? Cursor::TimeFrame : Cursor::PointingHand;
}

unsigned ArticleLinkState::RequestSent()
{
    m_busy = TRUE;
    return m_generation;
}

void ArticleLinkState::RequestDone(unsigned generation)
{
    // A request sent at generation 4 and answered after ArticleShown made it 5 changes nothing.
    if (generation == m_generation)
        m_busy = FALSE;
}
