#pragma once
// The routing of the navigation messages the frame receives. Feature
// windows never call each other: they send the frame a request with an
// object they allocated, and the frame finds or creates the target main
// window, makes sure the right disc is in place and hands the request on.
// Every object travels as a std::unique_ptr: handed on with the message
// (the platform frees what the target does not take), deleted when the
// request is refused. A table request (0x401 to 8004) hands over a share
// of the article window's document: refusing it drops the share, never the
// document.
//
// A main window is created on first use; every window but the media
// window (8005) needs disc 1 in place for that. A window whose creation
// failed has no system window: requests to it are refused, and the next
// request replaces it with a new one.

#include "platform/core/CString.h"
#include "shell/rules/cwayback.h"

#include <memory>

class CReference;
struct SharedArticleDocument;

// What the router needs of the frame.
class CNavigationHost {
public:
    virtual ~CNavigationHost();
    // A main window with that id exists and has its system window.
    virtual bool HasMainWindow(int id) = 0;
    // Makes the window object for the id and creates its window (a stored
    // window that failed is replaced); false for an id outside the table.
    virtual bool ConstructMainWindow(int id) = 0;
    virtual LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // Sends or posts the message with the object as its owned payload.
    virtual LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CReference> reference) = 0;
    virtual LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CHistoryItem> entry) = 0;
    virtual LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CString> text) = 0;
    virtual LRESULT SendToMainWindow(int id, UINT message, WPARAM wParam,
                                     std::unique_ptr<SharedArticleDocument> document) = 0;
    virtual BOOL PostToMainWindow(int id, UINT message, WPARAM wParam, std::unique_ptr<CHistoryItem> entry) = 0;
    // Brings the disc into place; answers the disc in place afterwards.
    virtual int EnsureDisc(int disc) = 0;
};

class CNavigationRouter {
public:
    CNavigationRouter(CNavigationHost& host, CHistoryList& history) : m_host(host), m_history(history) {}

    // Creates the window (disc 1 first, except for the media window).
    bool CreateMainWindow(int id);
    // Finds the window or creates it; true when it exists afterwards.
    bool FindOrCreateMainWindow(int id);
    // The window exists (created when needed) and accepts the disc the
    // reference needs (0x409) once it is in place.
    BOOL EnsureDiscForWindow(int id, const CReference* reference);

    // 0x401 and 0x41A: the target's answer, or 0 when refused.
    LRESULT ShowReference(UINT message, int id, std::unique_ptr<CReference> reference);
    // 0x401 to the table window: the target's answer, or 0 when refused.
    LRESULT ShowTable(int id, std::unique_ptr<SharedArticleDocument> document);
    // 0x402 (a media Go Back entry) and 0x410 (a time-frame link): no disc
    // check; the answer is 0.
    LRESULT ShowMediaEntry(int id, std::unique_ptr<CHistoryItem> entry);
    LRESULT ShowTimeFrame(int id, std::unique_ptr<CString> link);
    // 0x40D: the entry's disc in place, then 0x407 posted to the target.
    LRESULT GoToHistoryItem(int id, std::unique_ptr<CHistoryItem> entry);
    // 0x40B.
    LRESULT PushHistory(std::unique_ptr<CHistoryItem> entry);
    // Go Back: re-opens the entry before the one on show.
    void GoBack();

private:
    // Found or created, and with a system window.
    bool IsReachable(int id);
    // Asks the target which disc the object needs and brings it into place.
    bool HasDiscFor(int id, LPARAM reference);

    CNavigationHost& m_host;
    CHistoryList& m_history;
};
