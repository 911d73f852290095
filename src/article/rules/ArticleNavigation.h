#pragma once
// Finding lines in the laid-out article: the line to return to after a
// relayout, the top line that shows a search hit or an element a quarter
// page below the top, the next search hit, and the section the view
// reports after a scroll.

#include "article/rules/ArticleLine.h"
#include "platform/core/Types.h"

#include <vector>

class CHitList;

using ArticleLines = std::vector<ArticleLine>;

// The top line clamped so that the page stays filled: at most
// count - pageLines, at least 0.
int ClampTopLine(int top, int lineCount, int pageLines);
// The first line of the section at or after the text offset; -1 when none.
int FindOffsetLine(const ArticleLines& lines, int section, DWORD offset);
// A top line a quarter page above `line`; the very top when that would
// start inside the opening picture.
int QuarterPageTop(const ArticleLines& lines, int line, int pageLines);
// The element the Online Extras tab and the outline ask for: kind 0 the
// first line of section `key`, kind 1 the first line beside media
// thumbnail `key`, kind 2 beside online-extra thumbnail `key`. -1 when it
// is not laid out.
int FindElementLine(const ArticleLines& lines, int kind, int key);
// The top line that shows the search hit after the one on screen (the
// first again after the last); -1 when there is nothing to move to.
int FindNextSearchHitTop(const ArticleLines& lines, const CHitList* hits, int top, int pageLines);
// The section reported after a scroll: that of the line a quarter page
// below the top, or of the last line when the end of the text is shown.
int GetStatusSection(const ArticleLines& lines, int top, int pageLines);
