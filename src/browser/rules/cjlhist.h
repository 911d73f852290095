#pragma once
// ZozuZavadavPositionEntry: the browser's Go Back entry (window 8002): the
// Content and Category choices and the items of the thumbnails on show (at
// most 30, by content number and title), which a restore shows again as
// single thumbnails. Its title, which the History list shows, says what
// the entry brings back: "Zozu Zavadav: Pictures, Geography: Neon, Nepal
// and 10 more" (a choice of everything unsaid), so that entries of one
// window can be told apart.

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "shell/rules/cwayback.h"

#include <vector>

// An item a thumbnail on show stands for: its content number and its title.
struct ZozuZavadavShownItem {
    LONG number = 0;
    CString title;
};

class ZozuZavadavPositionEntry : public CHistoryItem {
    DECLARE_DYNAMIC(ZozuZavadavPositionEntry)
public:
    static constexpr int kMaxItems = 30;

    // Keeps the first kMaxItems of `shown`.
    ZozuZavadavPositionEntry(const std::vector<ZozuZavadavShownItem>& shown, char contentLetter, char categoryDigit,
                             long contentSlot, long categoryIndex);
    ZozuZavadavPositionEntry(const ZozuZavadavPositionEntry& other) = default;
    ~ZozuZavadavPositionEntry() override;

    std::unique_ptr<CHistoryItem> Clone() const override;
    // Copies another browser entry's fields; other kinds of entry give the
    // base's fields only.
    void Assign(const CHistoryItem& other) override;

    char GetContentLetter() const { return m_contentLetter; }
    char GetCategoryDigit() const { return m_categoryDigit; }
    long GetContentSlot() const { return m_contentSlot; }
    long GetCategoryIndex() const { return m_categoryIndex; }
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    LONG GetItemNumber(int i) const { return m_items[static_cast<std::size_t>(i)].number; }
    const CString& GetItemTitle(int i) const { return m_items[static_cast<std::size_t>(i)].title; }
    // What a restore shows again in a window of `places` thumbnail places:
    // the first items, as many as fit.
    std::vector<ZozuZavadavShownItem> ItemsFor(int places) const;

private:
    // The title: the window's name, the choices and the first thumbnails.
    CString Describe() const;

    char m_categoryDigit = '0';
    long m_categoryIndex = 0;
    char m_contentLetter = '0';
    long m_contentSlot = 0;
    std::vector<ZozuZavadavShownItem> m_items;
};
