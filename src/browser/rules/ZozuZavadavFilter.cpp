/*
 * Tracks a content choice and a category choice, each with a changed flag, and turns the pair into
 * record offsets. Choosing or restoring sets the flags, and TakeChange hands them over once. Load
 * uses whatever pair is held at that moment, so the choices must be settled before it is called.
 */
#include "browser/rules/ZozuZavadavFilter.h"

#include "browser/rules/cjldbase.h"

#include <algorithm>
#include <iterator>

const zozu::ContentChoice* ZozuZavadavFilter::ChooseContent(std::size_t position)
{
    if (position >= std::size(zozu::kContentChoices))
        position = 0;
    const zozu::ContentChoice& choice = zozu::kContentChoices[position];
    m_contentSlot = choice.slot;
    m_contentChanged = choice.letter != m_contentLetter;
    if (!m_contentChanged)
        return nullptr;
    m_contentLetter = choice.letter;
    return &choice;
}

bool ZozuZavadavFilter::ChooseCategory(int line)
{
    const char digit = line >= 1 && line <= 8 ? static_cast<char>('0' + line) : '0';
    m_categoryIndex = digit - '0';
    m_categoryChanged = digit != m_categoryDigit;
    m_categoryDigit = digit;
    return m_categoryChanged;
}

bool ZozuZavadavFilter::RestoreContent(char letter)
{
    m_contentChanged = letter != m_contentLetter;
    if (m_contentChanged) {
        const zozu::ContentChoice* choice = zozu::ContentChoiceOfLetter(letter);
        // The raw letter was compared above, so an unknown letter counts as a change even when all
        // content is already current.
        m_contentLetter = choice ? choice->letter : '0';
        m_contentSlot = choice ? choice->slot : 0;
    }
    return m_contentChanged;
}

bool ZozuZavadavFilter::RestoreCategory(char digit, long index)
{
    m_categoryChanged = digit != m_categoryDigit;
    if (m_categoryChanged) {
        m_categoryDigit = digit;
        // The index comes separately from the digit and picks a list later, so it is forced into
        // range here.
        m_categoryIndex = std::clamp<long>(index, 0, zozu::kCategoryCount - 1);
    }
    return m_categoryChanged;
}

bool ZozuZavadavFilter::TakeChange()
{
    const bool changed = m_contentChanged || m_categoryChanged;
    m_contentChanged = m_categoryChanged = false;
    return changed;
}

const zozu::ContentChoice* ZozuZavadavFilter::ContentChoice() const
{
    return zozu::ContentChoiceOfLetter(m_contentLetter);
}

BOOL ZozuZavadavFilter::Load(const CZozuZavadavDataBase& base)
{
    const ZozuZavadavFilterList list = base.GetList(static_cast<int>(m_categoryIndex), static_cast<int>(m_contentSlot));
    m_offsets.clear();
    m_itemCount = 0;
    if (list.count == 0)
        return TRUE;
    // Both checks must pass before the item count is set, so a failed load leaves no matches.
    // Equal neighbours pass as sorted.
    if (base.LoadFilterOffsets(list.start, list.count, m_offsets) &&
        std::is_sorted(m_offsets.begin(), m_offsets.end())) {
        m_itemCount = OffsetCount();
        return TRUE;
    }
    m_offsets.clear();
    return FALSE;
}
