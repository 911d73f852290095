#pragma once
// TimeFrameResults: what the time-frame panel asks of the view that shows a
// frame's items. Before a query the view is emptied (its thumbnails gone,
// scrolled to the top and redrawn at once); after it the view is given the
// items found, which it copies.

class CReferenceList;

class TimeFrameResults {
public:
    virtual ~TimeFrameResults() = default;
    virtual void ClearForQuery() = 0;
    virtual void ShowReferences(const CReferenceList& references) = 0;
};
