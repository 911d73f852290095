#pragma once
// CPipeRecord: one '|'-separated record line of the online extras index,
// with the file offset at which the line starts. Parse keeps the line and
// the offset of every separator; the accessors copy one field out. The
// separator offsets are full-width, so a line of any length keeps its fields.

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <vector>

class CPipeRecord : public CObject {
    DECLARE_DYNAMIC(CPipeRecord)
public:
    CPipeRecord() = default;

    void Parse(LONG offset, const CString& line);

    // Copies field n into `value`; FALSE, value untouched, when the line has
    // fewer than n + 1 fields.
    BOOL GetField(int n, CString& value) const;
    BOOL GetIdField(CString& value) const { return GetField(0, value); }
    BOOL GetCategoryField(CString& value) const { return GetField(1, value); }
    BOOL GetFileField(CString& value) const { return GetField(2, value); }
    BOOL GetTitleField(CString& value) const { return GetField(5, value); }
    BOOL GetSubjectField(CString& value) const { return GetField(6, value); }
    BOOL GetDescriptionField(CString& value) const { return GetField(7, value); }

    LONG GetOffset() const { return m_offset; }
    const CString& GetLine() const { return m_line; }
    // The subject bit (1..128) of field 6, 0 when absent or unknown.
    int GetSubjectMask() const;

private:
    LONG m_offset = 0;
    CString m_line;
    // Offset of every '|' in order, then the line's length.
    std::vector<std::size_t> m_separators{0};
};
