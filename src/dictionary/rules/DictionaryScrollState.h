#pragma once
// DictionaryScrollState: what the dictionary's two views keep of the
// entries read, without a window. It holds the display lines read so far,
// the entry each line belongs to and the top line on show, and keeps the
// offset of the entry after the last line and of the first entry apart, so
// that reading at either end never disturbs the other. A scroll step reads
// further entries through the view's DictionaryEntrySource until a page
// lies below the top line or the top line is in; the thumb, top and bottom
// hand over to the tab. Also the numbers of the views' panes: the rows of
// a page and the scroll bar's position for the top entry.

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#include <vector>

// How a view reads one entry and lays it out.
class DictionaryEntrySource {
public:
    virtual ~DictionaryEntrySource() = default;

    struct Below {
        std::vector<CString> lines;
        DWORD next = 0;              // the entry after it
        bool endOfDictionary = false;
        bool stopped = false;        // the reader could read no further
    };
    struct Above {
        std::vector<CString> lines;
        DWORD entry = 0;             // where the entry read begins
    };
    // The entry at `entry`, laid out to go after the last line.
    virtual Below ReadBelow(DWORD entry) = 0;
    // The entry before the one at `first`, laid out to go before the first line.
    virtual Above ReadAbove(DWORD first) = 0;
    // Entries are about to be read above for the top line `top` (negative).
    virtual void FillingAbove(int top) { (void)top; }
    // `added` lines went in before the first one.
    virtual void LinesAddedAbove(int added) { (void)added; }
    // Reading above ended with `first` as the first entry read.
    virtual void FilledAbove(DWORD first) { (void)first; }
};

// What a scroll step asks of the view.
enum class DictionaryScrollOutcome {
    Unchanged,   // nothing moved
    Moved,       // the top line changed: the scroll bar and the pane follow
    SeekThumb,   // the thumb was dropped: the reader goes to its twentieth and the tab reloads
    LookUpFirst, // the first word ("a") is looked up
    LookUpLast,  // the last word ("z-zero") is looked up
};

// The words the top and bottom steps look up.
inline constexpr const char* kDictionaryFirstWord = "a";
inline constexpr const char* kDictionaryLastWord = "z-zero";

// The scroll bar's range runs from 0 to this.
inline constexpr int kDictionaryScrollRange = 20;

// As many whole rows as the pane's height holds below the text's top, at
// least one.
int DictionaryPageRows(int height, int rowsTop, int rowHeight);
// The scroll bar's position for the top entry: its twentieth of the file,
// the end when 500 bytes or fewer follow it.
int DictionaryScrollBarPosition(DWORD fileLength, DWORD topEntry);

class DictionaryScrollState {
public:
    // Starts afresh at `entry`, the lines to be laid out `width` wide.
    void Start(DWORD entry, int width);
    // Puts an entry's display lines after the last line or before the first.
    void PlaceLines(const std::vector<CString>& lines, DWORD entry, bool below);
    // The entry after the last line and whether the dictionary ends there.
    void SetBelow(DWORD next, bool atEnd);

    // Reads entries below until `rows` lines lie from the top line on or
    // the dictionary ends.
    void FillBelow(int rows, DictionaryEntrySource& source);
    // Reads entries above until `top` is not negative or the first entry is
    // in; false when nothing lies above.
    bool FillAbove(int& top, DictionaryEntrySource& source);
    // A scroll bar step (SB_...) with a page of `rows`.
    DictionaryScrollOutcome Scroll(UINT code, int rows, DictionaryEntrySource& source);

    // After a resize to `width`: the entry to lay the lines out anew from
    // (the top line's) when they wrap at another width; none (false) when
    // the lines stay and only more rows may need reading.
    bool NeedsRelayout(int width, DWORD& fromEntry) const;

    const std::vector<CString>& Lines() const { return m_lines; }
    int Top() const { return m_top; }
    DWORD FirstAbove() const { return m_firstAbove; }
    DWORD NextBelow() const { return m_nextBelow; }
    bool AtEnd() const { return m_atEnd; }

private:
    std::vector<CString> m_lines;
    std::vector<DWORD> m_lineEntries; // the offset of each line's entry
    int m_laidOutWidth = -1;
    int m_top = 0;
    DWORD m_nextBelow = 0;  // the entry after the last line
    DWORD m_firstAbove = 0; // the first entry laid out
    bool m_atEnd = false;
};
