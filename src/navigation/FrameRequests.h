#pragma once
// CFrameRequests: what a window asks of the frame when it opens something,
// in the words of the window protocol (content/WindowProtocol.h). The
// navigation service decides which request a reference needs and makes it
// here; the window side (shell/FrameMessages.h) carries each request out
// as the typed message to the frame, and a test records them. Every object
// handed over belongs to the frame from then on.

#include "platform/core/CString.h"

#include <memory>

class CReference;
class CReferenceList;
struct SharedArticleDocument;

// Whether a request is queued for the frame (posted) or handled by it
// before the call returns (sent).
enum class Delivery { Post, Send };

class CFrameRequests {
public:
    virtual ~CFrameRequests();
    // 0x401 (window, reference): the window shows the item. True when the
    // frame took the request (the post was queued, the send answered).
    virtual bool ShowItem(int window, std::unique_ptr<CReference> reference, Delivery delivery) = 0;
    // 0x41A (8001, reference): the article window shows a search hit.
    virtual void ShowSearchHit(std::unique_ptr<CReference> reference, Delivery delivery) = 0;
    // 0x402 (8005, the media Go Back entry of the reference, the media
    // offered with it, which may be null, and its selected value), posted.
    virtual void ShowMedia(const CReference& reference, const CReferenceList* media, int selected) = 0;
    // 0x401 (8004, a share of the document), posted: the table window shows
    // the document's current table.
    virtual void ShowTable(std::unique_ptr<SharedArticleDocument> document) = 0;
    // The frame's dictionary tab looks the word up.
    virtual void LookUpWord(const CString& word) = 0;
    // The message of an item whose kind opens nothing, shown to the user.
    virtual void ReportBadType(const CString& message) = 0;
};
