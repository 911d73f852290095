#pragma once
// DictionaryTabState: the dictionary tab's decisions, without a window.
// It knows which view shows, the word waiting to be looked up (handed in by
// another view or picked in one of the tab's), the word shown, the words of
// the entry line's list and whether the look-up of "a" that creation asks
// for is still to run. A look-up shows the definitions; the toggle shows
// the other view from the headword on top of the one shown; a dropped
// scroll thumb shows the same view again from the reader's headword. The
// tab carries out what it answers: it locates the word through the engine
// and shows the view.
// Also what a key pressed in the tab means.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

enum class DictionaryView { WordList, Definitions };

class DictionaryTabState {
public:
    // The look-up creation asks for, to run when the tab is first shown or
    // asked for a word (so that start-up reads no dictionary file).
    void AskForCreationLookUp() { m_creationLookUpPending = true; }
    // True once, when that look-up is to run now.
    bool TakeCreationLookUp();

    // A word to look up next, before whatever the entry line holds.
    void SetPendingWord(const CString& word) { m_pendingWord = word; }
    // The word waiting, which then no longer waits.
    CString TakePendingWord();

    // A look-up: the word waiting, else the entry line's text without outer
    // blanks, else "a"; cut to the longest headword. It becomes the word
    // shown and the definitions show after it.
    const CString& LookUp(const CString& entryText);
    // Puts the word in the entry line's list unless it is there (in any
    // case): true when it went in.
    bool RememberWord(const CString& word);

    // The toggle: the other view. The word shown becomes the headword on
    // top of the view that showed, when it has one (true).
    DictionaryView Toggle(const CString& shownHeadword);
    // The thumb was dropped: the same view, from the reader's headword when
    // it has one.
    DictionaryView Reload(const CString& readerHeadword);

    // A view picked a word: it waits and is the word shown.
    void PickWord(const CString& word);

    DictionaryView Shown() const { return m_shown; }
    const CString& CurrentWord() const { return m_currentWord; }
    const std::vector<CString>& EarlierWords() const { return m_earlierWords; }

private:
    bool m_creationLookUpPending = false;
    DictionaryView m_shown = DictionaryView::WordList;
    CString m_pendingWord;
    CString m_currentWord;
    // The words of the entry line's list, each once.
    std::vector<CString> m_earlierWords;
};

// The keys the tab answers.
enum class DictionaryKey { Enter, Escape, PageUp, PageDown, Up, Down, Home, End };

struct DictionaryKeyAction {
    enum class Kind { LookUp, Close, Scroll } kind = Kind::LookUp;
    UINT scroll = 0;          // the shown view's scroll step (SB_...) for Scroll
    bool clearsEntry = false; // the entry line is emptied first
};

// Enter looks up, Escape closes the tab, the others scroll the view on
// show; the line and page steps empty the entry line first.
DictionaryKeyAction DictionaryKeyActionOf(DictionaryKey key);
