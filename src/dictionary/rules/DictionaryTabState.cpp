/*
 * Holds which view shows and two words, the one shown and the one waiting to be looked up.
 * PickWord sets both, and the next LookUp consumes the waiting one, so a picked word wins over the
 * entry line once. Toggle and Reload replace the word shown only when they are given a headword,
 * so an empty view does not erase it.
 */
#include "dictionary/rules/DictionaryTabState.h"

#include "dictionary/rules/DictionaryCodes.h"
#include "platform/core/ScrollCodes.h"

#include <algorithm>

bool DictionaryTabState::TakeCreationLookUp()
{
    const bool pending = m_creationLookUpPending;
    m_creationLookUpPending = false;
    return pending;
}

CString DictionaryTabState::TakePendingWord()
{
    CString word = m_pendingWord;
    m_pendingWord.Empty();
    return word;
}

const CString& DictionaryTabState::LookUp(const CString& entryText)
{
    if (!m_pendingWord.IsEmpty()) {
        // A waiting word is taken without trimming; only the cut below applies to it.
        m_currentWord = TakePendingWord();
    } else {
        m_currentWord = entryText;
        m_currentWord.TrimLeft();
        m_currentWord.TrimRight();
        if (m_currentWord.IsEmpty())
            m_currentWord = "a";
    }
    m_currentWord = m_currentWord.Left(kDictionaryLongestHeadword);
    m_shown = DictionaryView::Definitions;
    // The reference follows m_currentWord, so a later Toggle, Reload or PickWord can change what
    // the caller sees through it.
    return m_currentWord;
}

bool DictionaryTabState::RememberWord(const CString& word)
{
    // The first spelling stays: after "Cat", "cat" counts as listed and is not added.
    const bool listed = std::any_of(m_earlierWords.begin(), m_earlierWords.end(),
                                    [&word](const CString& earlier) { return earlier.CompareNoCase(word) == 0; });
    if (listed)
        return false;
    m_earlierWords.push_back(word);
    return true;
}

DictionaryView DictionaryTabState::Toggle(const CString& shownHeadword)
{
    if (!shownHeadword.IsEmpty())
        m_currentWord = shownHeadword;
    m_shown = m_shown == DictionaryView::Definitions ? DictionaryView::WordList : DictionaryView::Definitions;
    return m_shown;
}

DictionaryView DictionaryTabState::Reload(const CString& readerHeadword)
{
    if (!readerHeadword.IsEmpty())
        m_currentWord = readerHeadword;
    return m_shown;
}

void DictionaryTabState::PickWord(const CString& word)
{
    m_currentWord = word;
    m_pendingWord = word;
}

DictionaryKeyAction DictionaryKeyActionOf(DictionaryKey key)
{
    using Kind = DictionaryKeyAction::Kind;
    switch (key) {
    case DictionaryKey::Enter: return {Kind::LookUp, 0, false};
    case DictionaryKey::Escape: return {Kind::Close, 0, false};
    case DictionaryKey::PageUp: return {Kind::Scroll, SB_PAGEUP, true};
    case DictionaryKey::PageDown: return {Kind::Scroll, SB_PAGEDOWN, true};
    case DictionaryKey::Up: return {Kind::Scroll, SB_LINEUP, true};
    case DictionaryKey::Down: return {Kind::Scroll, SB_LINEDOWN, true};
    case DictionaryKey::Home: return {Kind::Scroll, SB_TOP, false};
    case DictionaryKey::End: return {Kind::Scroll, SB_BOTTOM, false};
    }
    // Reached only for a value outside the enumeration; the default action is LookUp, as for
    // Enter.
    return {};
}
