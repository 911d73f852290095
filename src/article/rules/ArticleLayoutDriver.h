#pragma once
// ArticleLayoutDriver: the incremental layout of the article text view. It
// owns the view's CArticleLayout and decides what each pass lays out and
// where the view scrolls after it: the first pass lays out a short article
// whole, else the sections up to the saved position or, after a search,
// up to the first hit, a few more; a pass then scrolls a quarter page above
// the first hit, or back to the saved position (the top line's section and
// offset, kept over a resize). A new width drops the lines; the next paint
// lays the article out again. The view supplies the document, the metrics
// and the client size.

#include "article/rules/ArticleLayout.h"

#include <optional>

class ArticleLayoutHost;
class ArticleTextMetrics;
class CArticleDocument;

class ArticleLayoutDriver {
public:
    // What a pass does: the target of CArticleLayout::GetEndSection and
    // whether it scrolls back to the saved position.
    struct Pass {
        BOOL restorePosition;
        int target;
    };

    explicit ArticleLayoutDriver(int iconWidth) : m_layout(iconWidth) {}

    CArticleLayout& Layout() { return m_layout; }
    const CArticleLayout& Layout() const { return m_layout; }

    // A new article: nothing laid out, no saved position; the first pass
    // goes to the first search hit if there is one.
    void Reset();
    // The lines go (a new width); the saved position stays, the first hit
    // is not sought again.
    void ClearLinesKeepingPosition();
    // Whether the article on show has search hits; without any no pass
    // goes to the first one.
    void NoteHits(bool hasHits) { m_hitScrollPending = m_hitScrollPending && hasHits; }

    // The first pass over an article of `sectionCount` sections whose first
    // hit is in section `firstHitPart`.
    Pass FirstPass(int sectionCount, int firstHitPart) const;
    // Lays out the sections up to `target`; when lines were added, the next
    // draw clears the view first.
    void AddSections(const CArticleDocument& document, int target, int width, ArticleTextMetrics& metrics,
                     ArticleLayoutHost& host);
    // The top line a pass scrolls to with `pageLines` lines on a page: the
    // first hit's quarter page after a pass that added sections while the
    // hit is sought, the saved position after one that restores it; none
    // otherwise.
    std::optional<int> PlacedTop(bool addSections, bool restorePosition, int pageLines) const;

    // Saves the section and offset of the top line (when it is laid out).
    void KeepTopLine(int topLine);
    int SavedSection() const { return m_savedSection; }
    // The view was resized to `width`: TRUE when the width differs from the
    // last one, so that the lines must be laid out anew.
    bool WidthChanged(int width);

    // Set when the next draw must clear the view first; the paint pass
    // clears it.
    bool& ClearOnNextDraw() { return m_clearOnNextDraw; }

private:
    CArticleLayout m_layout;
    int m_savedSection = 0;
    DWORD m_savedOffset = 0;
    int m_lastWidth = 0;
    bool m_hitScrollPending = true;
    bool m_clearOnNextDraw = true;
};
