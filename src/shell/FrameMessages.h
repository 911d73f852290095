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

// The frame a window asks: its top-level parent; null when the window is
// its own top level or has none.
CWnd* FrameOf(CWnd& window);
