#pragma once
// Go Back entries and the frame's Go Back list.
//
// CHistoryItem is the abstract base of every entry: which main window shows
// it, the title the History dialog lists and a flag for the entry's own use
// (1 unless a subclass changes it). Each feature window derives the entry
// that brings its view back. CHistoryList is the frame's list, newest
// first, at most thirty entries; it owns them.

#include "platform/core/CObList.h"
#include "platform/core/CString.h"

#include <memory>

class CHistoryItem : public CObject {
    DECLARE_DYNAMIC(CHistoryItem)
public:
    CHistoryItem() = default;
    CHistoryItem(const CHistoryItem& other);
    ~CHistoryItem() override = 0;
    CHistoryItem& operator=(const CHistoryItem&) = delete;

    // Copies window id, title and flag unless `other` is this entry.
    virtual void Assign(const CHistoryItem& other);
    // The disc the entry's content is on; entries of disc-2 content answer 2.
    virtual int GetDiscNumber() const;
    // A copy of the same class.
    virtual std::unique_ptr<CHistoryItem> Clone() const = 0;

    void SetWindowId(int id) { m_windowId = id; }
    int GetWindowId() const { return m_windowId; }
    void SetTitle(const CString& title) { m_title = title; }
    const CString& GetTitle() const { return m_title; }
    void SetFlag(int flag) { m_flag = flag; }
    int GetFlag() const { return m_flag; }

private:
    int m_windowId = 0;
    int m_flag = 1;
    CString m_title;
};

class CHistoryList : public CObList {
    DECLARE_DYNAMIC(CHistoryList)
public:
    static constexpr int kMaxEntries = 30;

    CHistoryList() : CObList(10) {}
    // Deletes every entry.
    ~CHistoryList() override;
    CHistoryList(const CHistoryList&) = delete;
    CHistoryList& operator=(const CHistoryList&) = delete;

    // Adds the entry at the head; a 31st entry pushes the oldest out and
    // deletes it. A null entry is ignored.
    void Push(std::unique_ptr<CHistoryItem> entry);
    // Takes the newest entry out; null when the list is empty.
    std::unique_ptr<CHistoryItem> Pop();
    // The newest entry, left in the list; null when the list is empty.
    CHistoryItem* Peek() const;
    // The entry at a position (newest first), for the History dialog.
    CHistoryItem* GetEntry(POSITION& position) const;
};
