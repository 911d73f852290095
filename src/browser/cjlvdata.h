#pragma once
// CJlVirtualData: the item source of the browser's find list, over
// jlmerge.dat and its title index jlmerge.idx. Records have fixed columns:
// the category digit, the two-digit content code, the item number in nine
// characters (leading blanks allowed) and the title to the line's end.
//
// The source can be restricted to a filter: an array of record offsets in
// ascending order (one list of jlfilter.ndx), which belongs to the browser
// window and must outlive the filter. While a filter is set, the items are
// the filtered records, numbered from 1 in filter order; GetCount is the
// filter's length. Without one the source is the plain CVTVData over every
// record. Titles are cut to the data base's longest title
// (CZozuZavadavDataBase::kLongestTitle; the record line end counts).
//
// Item values: the item number; the three extra values: the category
// digit's character, the content code, 0.

#include "platform/core/Types.h"
#include "toolkit/CVTVDATA.h"

class CJlVirtualData : public CVTVData {
public:
    // Opens the merged file and loads its index (built when missing or
    // damaged). `filter` and `filterCount` are kept; no filter is in force
    // until SetFilter. Failures leave an empty source.
    CJlVirtualData(const CString& mergedPath, const CString& indexPath, const LONG* filter, LONG filterCount);
    ~CJlVirtualData() override;

    // Both start the cache again at the first item of the new list.
    void SetFilter(const LONG* filter, LONG count);
    void ClearFilter();
    // The number of records of the merged file, from its index.
    int GetTotal() const { return m_total; }
    // Takes the total again after the index was rebuilt.
    void RefreshTotal();
    // After the merged file was replaced: opens it again, clears the filter,
    // builds the index from every record and takes the total again.
    BOOL ReloadMergedFile(const CString& indexPath);

    int GetCount() override;
    int CacheItem(int index) override;
    int FindString(const char* text) override;
    int ReadRecord(int* value, CString& text) override;
    BOOL ParseRecord(const char* line) override;
    int Seek(int position) override;
    int GetRecordIndex(int position) override;

private:
    // The position in the filter of its first offset not below `offset`.
    LONG FirstFilterEntryFrom(LONG offset) const;
    // The title of the filtered record at a position; empty when it cannot
    // be read.
    CString FilteredTitle(LONG position);

    const LONG* m_filter = nullptr;
    LONG m_filterCount = -1;
    bool m_filterOn = false;
    int m_total = 0;
    LONG m_readCursor = 0;

    // The fields of the last record parsed.
    char m_category = 0;
    int m_contentCode = 0;
    LONG m_itemNumber = 0;
    CString m_title;
};
