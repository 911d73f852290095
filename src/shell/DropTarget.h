#pragma once
// Where a word dragged out of a text view (the article text, a mini-article)
// lands in the frame, and its delivery there. The target under a screen
// point is, in this order: the toolbar's Dictionary or Search button when
// it is the window under the point; the search tab when it is on show and
// the point lies inside it; the dictionary tab likewise. The buttons come
// first because the toolbar is what the reader sees above everything else.
// The frame shows one tab at a time, so the two tabs' order only tells
// when both are on show one over the other: the search tab takes the word.

#include "platform/core/Geometry.h"
#include "shell/FrameMessages.h"
#include "shell/rules/DroppedWord.h"

class CFrameServices;

LookupTarget DropTargetAt(CFrameServices& frame, CPoint screenPoint);

// Hands on a word dropped from `view`: the dictionary looks it up through
// the view's navigation, the search tab of the frame the view reaches takes
// it as its text; no target, nothing.
void DeliverDroppedWord(const CWnd& view, const DroppedWord& dropped, FrameReach reach = FrameReach::Own);
