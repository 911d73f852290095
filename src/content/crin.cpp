/*
 * Converts between content numbers and short text names through one fixed table. FindRow prints
 * the value with nine digits and searches for the row whose digit mask fits; the kind tests and
 * FormatName read their answer from that row. ParseName goes the other way, searching the text
 * masks and rebuilding the value from the row's base. No row is remembered, so each kind query
 * searches again and throws when the number fits no row.
 */
#include "content/crin.h"

#include <array>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CRinException, CException)

namespace {

enum KindFlag {
    kText = 0x01,
    kGrf = 0x02,
    kPicture = 0x04,
    kMap = 0x08,
    kMovie = 0x10,
    kSound = 0x20,
    kSimulation = 0x40,
};

// The text mask is also the text form: its letters (and the "00" of the
// movie kinds) are printed as they stand and its '#' run holds the number
// within the kind, zero-padded.
struct KindRow {
    const char* digitMask;
    const char* textMask;
    DWORD base;
    DWORD modulus;
    int kind;
    int flags;
};

constexpr DWORD kOnlineMarker = 10'000'000;

// The second character of each digit mask is '#', so the online marker in the ten-millions digit
// does not change the kind. The base must agree with the digit mask, and the modulus with the
// length of the text mask's '#' run, or FormatName and ParseName stop undoing each other:
// "am000010" is 4,010,000 + 10, and 4,010,010 mod 10,000 gives 10 back.
constexpr std::array<KindRow, 15> kKindTable{{
    {"0#0######", "######", 0, 1'000'000, 1, kText},
    {"0#1######", "pc######", 1'000'000, 1'000'000, 2, kGrf | kPicture},
    {"0#2######", "lr######", 2'000'000, 1'000'000, 3, kGrf | kPicture},
    {"0#3######", "mp######", 3'000'000, 1'000'000, 4, kPicture | kMap},
    {"0#401####", "am00####", 4'010'000, 10'000, 5, kGrf | kMovie},
    {"0#402####", "vd00####", 4'020'000, 10'000, 6, kGrf | kMovie},
    {"0#403####", "si00####", 4'030'000, 10'000, 7, kGrf | kSimulation},
    {"0#404####", "qr00####", 4'040'000, 10'000, 8, kGrf | kMovie},
    {"0#5######", "yb######", 5'000'000, 1'000'000, 9, kText},
    {"0#6######", "au######", 6'000'000, 1'000'000, 10, kGrf | kSound},
    {"0#7######", "sy######", 7'000'000, 1'000'000, 11, kText},
    {"0#8######", "ma######", 8'000'000, 1'000'000, 12, kText},
    {"0#9######", "in######", 9'000'000, 1'000'000, 13, kPicture},
    {"1#0######", "ws######", 100'000'000, 1'000'000, 14, 0},
    {"1#1######", "up######", 101'000'000, 1'000'000, 15, 0},
}};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

CString CRinException::GetErrorText() const
{
    return m_cause == badName ? "The item name matches no kind of item."
                              : "The content number matches no kind of item.";
}

BOOL rin_match_mask(const char* mask, const char* text)
{
    for (; *mask && *text; ++mask, ++text) {
        if (*mask == '#' ? !IsDigit(*text) : *mask != *text)
            return FALSE;
    }
    // The loop stops at the end of the shorter string, so a remainder on either side is a
    // mismatch: "pc12345" fails against "pc######".
    return *mask == '\0' && *text == '\0';
}

int CRin::FindRow() const
{
    // Sixteen bytes hold the ten digits of the largest DWORD. A ten-digit value is longer than
    // every mask and so ends in badNumber.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%09lu", static_cast<unsigned long>(m_value));
    for (std::size_t row = 0; row < kKindTable.size(); ++row) {
        if (rin_match_mask(kKindTable[row].digitMask, digits))
            return static_cast<int>(row);
    }
    ThrowException(CRinException::badNumber);
}

int CRin::GetKindNumber() const
{
    return kKindTable[static_cast<std::size_t>(FindRow())].kind;
}

BOOL CRin::HasFlag(int flag) const
{
    return (kKindTable[static_cast<std::size_t>(FindRow())].flags & flag) != 0;
}

BOOL CRin::IsTextKind() const { return HasFlag(kText); }
BOOL CRin::IsGrfKind() const { return HasFlag(kGrf); }
BOOL CRin::IsPictureKind() const { return HasFlag(kPicture); }
BOOL CRin::IsMapKind() const { return HasFlag(kMap); }
BOOL CRin::IsMovieKind() const { return HasFlag(kMovie); }
BOOL CRin::IsSoundKind() const { return HasFlag(kSound); }
BOOL CRin::IsSimulationKind() const { return HasFlag(kSimulation); }

BOOL CRin::IsOnline() const
{
    // The remainder drops the hundred-millions digit, so "ws" and "up" numbers are tested like the
    // others: 111,000,005 leaves 11,000,005, which gives 1.
    return (m_value % 100'000'000) / kOnlineMarker == 1;
}

CString CRin::FormatName() const
{
    const KindRow& row = kKindTable[static_cast<std::size_t>(FindRow())];
    const char* firstDigit = std::strchr(row.textMask, '#');
    // The '#' run closes each text mask, so the length from its first '#' is the field width.
    // 11,001,234 finds the "pc" row, leaves 1,234 after the modulus and becomes "pc001234".
    const int width = static_cast<int>(std::strlen(firstDigit));
    CString name(row.textMask, static_cast<int>(firstDigit - row.textMask));
    name.AppendFormat("%0*lu", width, static_cast<unsigned long>(m_value % row.modulus));
    return name;
}

CRin& CRin::ParseName(const char* name, int online)
{
    const char* text = name ? name : "";
    for (const KindRow& row : kKindTable) {
        // The text pointer advances only within a matching row, which then returns, so each row is
        // tested against the whole name.
        if (!rin_match_mask(row.textMask, text))
            continue;
        DWORD number = 0;
        for (const char* mask = row.textMask; *mask; ++mask, ++text) {
            if (*mask == '#')
                number = number * 10 + static_cast<DWORD>(*text - '0');
        }
        // The value is written only after a match. "pc001234" gives 1,001,234, or 11,001,234 when
        // online.
        m_value = number + row.base + (online ? kOnlineMarker : 0);
        return *this;
    }
    ThrowException(CRinException::badName);
}

void CRin::ThrowException(int cause)
{
    throw new CRinException(cause);
}
