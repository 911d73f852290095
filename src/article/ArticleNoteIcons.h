#pragma once
// The sticky-note icons of the article text view: one hidden icon child
// per note of the article the note manager named, moved beside its line
// (ArticleMarks.h says where) whenever the view paints.

#include "article/rules/ArticleMarks.h"
#include "platform/ui/CBrush.h"

#include <memory>
#include <vector>

class CStatic;
class CWnd;

class ArticleNoteIcons {
public:
    static constexpr UINT kIconId = 20020;
    static constexpr UINT kIconResource = 146;

    ArticleNoteIcons();
    ~ArticleNoteIcons();
    ArticleNoteIcons(const ArticleNoteIcons&) = delete;
    ArticleNoteIcons& operator=(const ArticleNoteIcons&) = delete;

    // Destroys the icons and forgets the notes.
    void Clear();
    // Replaces the notes by the `count` raw 8-byte note positions at `raw`
    // (none when `raw` is null), each with a hidden icon child of `parent`.
    void Take(CWnd& parent, int count, const BYTE* raw);

    const std::vector<NotePlace>& GetPlaces() const { return m_places; }
    CStatic* GetIcon(int index) const { return m_icons[static_cast<std::size_t>(index)].get(); }

    // What the icons stand on: the page colour.
    HBRUSH GetBackground();

    // Moves and shows the icon of every note whose element is laid out;
    // the others stay as they are. `documentTop` is the client y of line 0.
    void Place(const std::vector<ArticleLine>& lines, int lineHeight, int documentTop);

private:
    std::vector<NotePlace> m_places;
    std::vector<std::unique_ptr<CStatic>> m_icons;
    CBrush m_background;
};
