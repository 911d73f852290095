#pragma once
// CAtlasPositionEntry: the atlas's Go Back entry (window 8003): the map's
// content number, titled with the map's name. Going back to it shows the
// map again without any place marked.

#include "shell/rules/cwayback.h"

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

private:
    int m_mapNumber = 0;
};
