#pragma once
// Opening the topic of a sticky note: the note dialog and the Sticky Notes
// list both hand the main frame a reference for the note's topic, opened by
// its kind through the navigation service. Articles and tables go to the
// article window (8001) with a one-hit list at the note's element and text
// offset, maps to the atlas (8003), both posted; each single media kind is
// sent to the media window (8005) as the bare reference. Any other kind is
// reported and nothing is opened.

#include "platform/core/Types.h"

#include <memory>

class CFrameRequests;
class CReference;
class CStickyNote;

// Opens the reference made for the note's topic (its type already set).
void OpenNoteTopic(const CStickyNote& note, std::unique_ptr<CReference> reference, CFrameRequests& frame);
// Makes the reference for the note's topic through the link table, then as
// above.
void OpenNoteTopic(const CStickyNote& note, CFrameRequests& frame);
// The type of a topic as the link table gives it (0 when unknown).
int TopicTypeOf(DWORD topic);
