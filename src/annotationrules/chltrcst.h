#pragma once
// CHiliteRecordSet: the highlighter marks of all articles, one record per
// article in an ordered array that owns them, loaded from "hilite.dat" when
// it is made and written back when it is destroyed. The file lies in the
// annotation folder, like "sticky.nte"; a file that an older release left
// at the folder name followed directly by "hilite.dat" (no separator) is
// read when there is none in the folder yet.
//
// The file has the framing of "sticky.nte": the count, then each record as
// an object (a class record "CHiliteRecord" for the first, 0x8001 for the
// others) with its topic, mark count and marks. Failures are handled as
// there (CAnnotationFile). Records without marks are left out of the file
// (they stay in the set, so a list handed out earlier is still good).
// When an article has several records, the first one is the one found.

#include "annotationrules/AnnotationRecordSet.h"

class CHiliteList;
class CHiliteRecord;
class CStoredHilite;

class CHiliteRecordSet : public CAnnotationRecordSet {
    DECLARE_DYNAMIC(CHiliteRecordSet)
public:
    CHiliteRecordSet();
    // Saves, then deletes every record from the last to the first.
    ~CHiliteRecordSet() override;

    // Load and Save are the set's (CAnnotationRecordSet); saving leaves
    // the records without marks out of the file.

    // The marks of the article, making an empty record for it when it has none.
    CHiliteList* GetArticleMarks(DWORD topic);
    // Appends a mark to the article's record; nothing without a record.
    void AddMark(DWORD topic, LONG element, LONG start, LONG length);
    // The article's first record, or null.
    CHiliteRecord* FindRecord(DWORD topic) const;
    // The record at the index, or null outside the set.
    CHiliteRecord* GetRecord(int index) const;
    // Removes and deletes the article's first record.
    void RemoveArticle(DWORD topic);
    // Removes and deletes every record.
    void RemoveAll();

    // Appends an empty record for the article.
    void AddRecord(DWORD topic);
    // Appends a record for the article with a copy of the marks.
    void AddRecordWithMarks(DWORD topic, const CHiliteList& marks);
    // Appends a copy of the mark to the article's record; nothing without a record.
    void AddMarkCopy(DWORD topic, const CStoredHilite& mark);
    // A mark of the article equal to the given one, or null.
    const CStoredHilite* FindMark(DWORD topic, const CStoredHilite& mark) const;

private:
    bool IsKeptInFile(const CObject& record) const override;
};
