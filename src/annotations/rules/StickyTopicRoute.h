#pragma once
// Opening the topic of a sticky note: the note dialog and the Sticky Notes
// list both hand the main frame a reference for the note's topic, routed by
// the topic's type. Articles and tables go to the article window (8001)
// with a one-hit list at the note's element and text offset, maps to the
// atlas (8003), both posted; the media kinds are sent to the media window
// (8005). Any other type is reported and nothing is opened.

#include "platform/core/CString.h"

#include <memory>

class CReference;
class CStickyNote;

enum class StickyRouteKind { post, send, refuse };

struct StickyTopicRoute {
    StickyRouteKind kind = StickyRouteKind::refuse;
    int window = 0; // main-window id; 0 when refused
    bool withHit = false;
};

StickyTopicRoute RouteForTopicType(int type);

// Where the reference goes; the frame owns it once it is handed on.
class CStickyNavigator {
public:
    virtual ~CStickyNavigator();
    virtual void Post(int window, std::unique_ptr<CReference> reference) = 0;
    virtual void Send(int window, std::unique_ptr<CReference> reference) = 0;
    virtual void ReportBadType(const CString& message) = 0;
};

// The application's main frame, through message 0x401; a reference the
// frame cannot be given (no frame, a failed post) is deleted.
class CFrameNavigator : public CStickyNavigator {
public:
    void Post(int window, std::unique_ptr<CReference> reference) override;
    void Send(int window, std::unique_ptr<CReference> reference) override;
    void ReportBadType(const CString& message) override;
};

// Routes the reference made for the note's topic (its type already set).
void OpenNoteTopic(const CStickyNote& note, std::unique_ptr<CReference> reference, CStickyNavigator& navigator);
// Makes the reference for the note's topic through the link table, then as
// above.
void OpenNoteTopic(const CStickyNote& note, CStickyNavigator& navigator);
// The type of a topic as the link table gives it (0 when unknown).
int TopicTypeOf(DWORD topic);
