/*
 * Turns choices, restored entries, activations and keys into small answers that the window carries
 * out. Choices and restores alter the shared filter, and ApplyFilter afterwards asks it whether
 * anything changed and which step follows. The other marks are plain flags, set by one call and
 * read or cleared by a later one.
 */
#include "browser/rules/ZozuZavadavBrowserState.h"

#include "browser/rules/BrowserCodes.h"
#include "browser/rules/cjlhist.h"

#include <algorithm>
#include <utility>

namespace {

// The Category list's text of a category index (0 .. 8).
CString CategoryName(long index) { return zozu::kCategoryNames[std::clamp<long>(index, 0, zozu::kCategoryCount - 1)]; }

} // namespace

ZozuZavadavBrowserState::Choice ZozuZavadavBrowserState::ChooseContent(std::size_t line)
{
    Choice choice;
    const zozu::ContentChoice* changed = m_filter.ChooseContent(line);
    choice.changed = changed != nullptr;
    // This tests the current letter, not the change, so picking all content again still resets a
    // caption that Restore had set to "All content". Picking any other current choice again leaves
    // the caption unset.
    if (m_filter.ContentLetter() == '0')
        choice.caption = CString("Content");
    else if (changed)
        choice.caption = CString(changed->caption);
    return choice;
}

ZozuZavadavBrowserState::Choice ZozuZavadavBrowserState::ChooseCategory(int line)
{
    Choice choice;
    choice.changed = m_filter.ChooseCategory(line);
    if (m_filter.CategoryDigit() == '0')
        choice.caption = CString("Categories");
    else if (choice.changed)
        choice.caption = CategoryName(m_filter.CategoryIndex());
    return choice;
}

ZozuZavadavBrowserState::RestoredCaptions ZozuZavadavBrowserState::Restore(const ZozuZavadavPositionEntry& entry)
{
    RestoredCaptions captions;
    if (m_filter.RestoreCategory(entry.GetCategoryDigit(), entry.GetCategoryIndex()))
        captions.category = CategoryName(m_filter.CategoryIndex());
    if (m_filter.RestoreContent(entry.GetContentLetter())) {
        const zozu::ContentChoice* choice = m_filter.ContentChoice();
        // A letter without a choice falls back to the first caption, "All content".
        captions.content = CString(choice ? choice->caption : zozu::kContentChoices[0].caption);
    }
    return captions;
}

ZozuZavadavBrowserState::FilterStep ZozuZavadavBrowserState::ApplyFilter()
{
    // Without a change the answer is Keep, even when the filter matches everything.
    if (!m_filter.TakeChange())
        return FilterStep::Keep;
    return m_filter.IsEverything() ? FilterStep::MatchEverything : FilterStep::ReadList;
}

ZozuZavadavBrowserState::DataFile ZozuZavadavBrowserState::Activate(bool becomingCurrent)
{
    DataFile file = DataFile::Keep;
    // The first activation keeps the file, since no earlier deactivation closed it. The calls
    // true, true, false, false, true give Keep, Keep, Close, Keep and Reopen.
    if (becomingCurrent) {
        if (m_activatedOnce && !m_current)
            file = DataFile::Reopen;
        m_activatedOnce = true;
    } else if (m_current) {
        file = DataFile::Close;
    }
    m_current = becomingCurrent;
    return file;
}

// Reading the mark also clears it, so one marking yields true once.
bool ZozuZavadavBrowserState::TakeRandomDue() { return std::exchange(m_randomDue, false); }

bool ZozuZavadavBrowserState::TakeIndexRebuildPending() { return std::exchange(m_indexRebuildPending, false); }

// With 50 matching items and 30 listed, 30 are drawn from.
int ZozuZavadavBrowserState::ItemsToDraw(int listed) const { return std::min(m_filter.ItemCount(), listed); }

ZozuZavadavBrowserState::Key ZozuZavadavBrowserState::KeyOf(bool enter, bool searchWaiting)
{
    Key key;
    if (enter) {
        // Enter never starts the pause; it runs a search only if one is waiting.
        key.openSelected = true;
        key.searchNow = searchWaiting;
    } else {
        key.startPause = true;
    }
    return key;
}
