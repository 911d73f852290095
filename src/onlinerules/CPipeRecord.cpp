/*
 * Parse notes every separator in one pass, and GetField cuts a field out between two neighbouring
 * ones without searching the line again.
 */
#include "onlinerules/CPipeRecord.h"

IMPLEMENT_DYNAMIC(CPipeRecord, CObject)

void CPipeRecord::Parse(LONG offset, const CString& line)
{
    m_offset = offset;
    m_line = line;
    m_separators.clear();
    const int length = line.GetLength();
    for (int i = 0; i < length; ++i)
        if (line[i] == '|')
            m_separators.push_back(static_cast<std::size_t>(i));
    // The length acts as a closing separator, so the last field needs no special case and an empty
    // line has one empty field.
    m_separators.push_back(static_cast<std::size_t>(length));
    m_separators.shrink_to_fit();
}

BOOL CPipeRecord::GetField(int n, CString& value) const
{
    if (n < 0 || static_cast<std::size_t>(n) >= m_separators.size())
        return FALSE;
    // For "ab|c" the separators are 2 and 4: field 1 runs from 3 to 4, "c", and field 2 is
    // refused.
    const std::size_t first = n == 0 ? 0 : m_separators[static_cast<std::size_t>(n) - 1] + 1;
    const std::size_t end = m_separators[static_cast<std::size_t>(n)];
    value = m_line.Mid(static_cast<int>(first), static_cast<int>(end - first));
    return TRUE;
}

int CPipeRecord::GetSubjectMask() const
{
    static constexpr struct {
        const char* code;
        int bit;
    } kSubjects[] = {{"GEO", 0x01}, {"HIS", 0x02}, {"HUM", 0x04}, {"IND", 0x08},
                     {"LIF", 0x10}, {"PHY", 0x20}, {"REC", 0x40}, {"SOC", 0x80}};
    CString subject;
    if (!GetSubjectField(subject))
        return 0;
    // The whole field must match: "geo" gives 1, "GEO HIS" gives 0.
    for (const auto& row : kSubjects)
        if (subject.CompareNoCase(row.code) == 0)
            return row.bit;
    return 0;
}
