#pragma once
// CAtlasPositionEntry: the atlas's Go Back entry (window 8003): the map's
// content number, titled with the map's name. Going back to it shows the
// map again without any place marked.

#include "shell/rules/cwayback.h"

#include <memory>

class CReference;

class CAtlasPositionEntry : public CHistoryItem {
    DECLARE_DYNAMIC(CAtlasPositionEntry)
public:
    CAtlasPositionEntry(int mapNumber, const CString& title);
    CAtlasPositionEntry(const CAtlasPositionEntry& other) = default;
    ~CAtlasPositionEntry() override;

    std::unique_ptr<CHistoryItem> Clone() const override;
    // The base fields and, from another atlas entry, the map number.
    void Assign(const CHistoryItem& other) override;
    int GetMapNumber() const { return m_mapNumber; }
    // The map to show again: a map reached by going back marks no place.
    std::unique_ptr<CReference> MapReference() const;

private:
    int m_mapNumber = 0;
};
