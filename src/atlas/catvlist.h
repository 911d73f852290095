#pragma once
// CAtlasLocationData: the places of the atlas's map search, read from the
// place file map_loc.dat of disc 1 through the virtual list's record cache
// and its sparse index map_loc.ndx (CVTVData).
//
// The place file is a run of 132-byte records (PlaceRecord says how one
// reads). A record reports the map number as its value, the hit part, offset
// and length as its three extra values, and the place name as its text. The
// file is read as bytes, never as text.
//
// A position given to Seek that falls inside a record moves on to the next
// record start, so the cache, which refills a block by seeking one byte
// before the block's first record, reads every record whole.

#include "atlas/rules/PlaceRecord.h"
#include "platform/core/CString.h"
#include "toolkit/CVTVDATA.h"

class CAtlasLocationData : public CVTVData {
public:
    static constexpr int kRecordSize = PlaceRecord::kSize;
    static constexpr int kCodeStore = PlaceRecord::kCodeStore;
    static constexpr int kKindStore = PlaceRecord::kKindStore;
    static constexpr int kNameStore = PlaceRecord::kNameStore;

    // Opens folder + "map_loc.dat" and loads folder + "map_loc.ndx" (built
    // anew when missing or damaged). A place file that cannot be opened
    // gives an empty list.
    explicit CAtlasLocationData(const CString& dataFolder);

    int ReadRecord(int* value, CString& text) override;
    BOOL ParseRecord(const char* line) override;
    int Seek(int position) override;
    int GetRecordIndex(int position) override;

    // The fields of the record parsed last.
    const CString& GetCode() const { return m_code; }
    int GetMapNumber() const { return m_mapNumber; }
    const CString& GetKind() const { return m_kind; }
    const CString& GetPlaceName() const { return m_placeName; }
    int GetHitValue(int n) const { return n >= 0 && n < 3 ? m_currentExtra[n] : 0; }

private:
    CString m_code;
    int m_mapNumber = 0;
    CString m_kind;
    CString m_placeName;
};
