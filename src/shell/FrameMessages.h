#pragma once
// CFrameMessages: the window side of the navigation service. Each frame
// request becomes the window protocol's typed message to the frame window:
// 0x401 and 0x41A with the reference, 0x402 with the media Go Back entry
// the media viewers register (MakeMediaEntry; without one nothing is
// asked), 0x401 to 8004 with the table's document. A word goes to the
// frame's dictionary tab; a kind that opens nothing is shown in a message
// box with the stop icon. Without a frame every request is dropped, and
// what it hands over is deleted.

#include "navigation/FrameRequests.h"
#include "navigation/NavigationService.h"

class CWnd;

class CFrameMessages : public CFrameRequests {
public:
    // The frame is not owned; it may be null.
    explicit CFrameMessages(CWnd* frame) : m_frame(frame) {}
    // The application's main window whenever a request is made.
    struct MainWindow {};
    explicit CFrameMessages(MainWindow) : m_mainWindow(true) {}

    bool ShowItem(int window, std::unique_ptr<CReference> reference, Delivery delivery) override;
    void ShowSearchHit(std::unique_ptr<CReference> reference, Delivery delivery) override;
    void ShowMedia(const CReference& reference, const CReferenceList* media, int selected) override;
    void ShowTable(std::unique_ptr<SharedArticleDocument> document) override;
    void LookUpWord(const CString& word) override;
    void ReportBadType(const CString& message) override;

private:
    CWnd* Frame() const;

    CWnd* m_frame = nullptr;
    bool m_mainWindow = false;
};

// The requests to the application's main window, whichever it is when a
// request is made: for windows that are no child of the frame (the sticky
// notes and their list).
CFrameRequests& MainWindowRequests();

// The frame a window asks: its top-level parent; null when the window is
// its own top level or has none.
CWnd* FrameOf(const CWnd& window);

// Which frame a window's requests reach: its own (outside the frame there
// is none and its requests are dropped), or the application's main frame
// and its own only while the application has none (windows that may stand
// outside the frame, as the mini-article thumbnails and the Online Extras
// tab).
enum class FrameReach { Own, ApplicationFirst };
CWnd* FrameOf(const CWnd& window, FrameReach reach);

// CFrameNavigation: the navigation service of one window over the frame
// messages to the frame it reaches, made for one request:
// NavigationOf(*this)->OpenArticle(...).
class CFrameNavigation {
public:
    explicit CFrameNavigation(CWnd* frame) : m_messages(frame) {}
    CFrameNavigation(const CFrameNavigation&) = delete;
    CFrameNavigation& operator=(const CFrameNavigation&) = delete;

    CNavigationService* operator->() { return &m_service; }

private:
    CFrameMessages m_messages;
    CNavigationService m_service{m_messages};
};

// How a window opens things: the navigation through the frame it reaches.
CFrameNavigation NavigationOf(const CWnd& window, FrameReach reach = FrameReach::Own);
