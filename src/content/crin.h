#pragma once
// CRin: the nine-digit content number that names every showable item, with
// its kind from one fixed table of fifteen rows, its short text name, and
// the online marker (ten-millions digit 1).

#include "platform/core/Exceptions.h"

// Thrown (as a pointer) for a number or a text name that matches no row.
class CRinException : public CException {
    DECLARE_DYNAMIC(CRinException)
public:
    enum Cause {
        badName = 0,   // a text name that matches no text mask
        badNumber = 1, // a number that matches no digit mask
    };
    explicit CRinException(int cause) : m_cause(cause) {}
    CString GetErrorText() const override;

    int m_cause;
};

class CRin {
public:
    explicit CRin(DWORD value = 0) : m_value(value) {}

    DWORD GetValue() const { return m_value; }

    // The row (0..14) whose digit mask matches the nine-digit form; throws
    // CRinException badNumber when none does. So do all kind tests.
    int FindRow() const;
    int GetKindNumber() const;
    BOOL IsTextKind() const;       // online form ".rcv"
    BOOL IsGrfKind() const;        // kept in a picture container, online form ".grf"
    BOOL IsPictureKind() const;
    BOOL IsMapKind() const;
    BOOL IsMovieKind() const;
    BOOL IsSoundKind() const;
    BOOL IsSimulationKind() const;
    // (value mod 100,000,000) div 10,000,000 is 1; never throws.
    BOOL IsOnline() const;

    // The number within its kind in the row's text form ("pc001234",
    // "am000010", "000123"); the online marker drops out.
    CString FormatName() const;
    // Sets the value from a text name (plus 10,000,000 when `online` is
    // non-zero) and returns this number; throws CRinException badName, value
    // unchanged, when no text mask matches the whole text.
    CRin& ParseName(const char* name, int online);

    [[noreturn]] static void ThrowException(int cause);

private:
    BOOL HasFlag(int flag) const;

    DWORD m_value;
};

// A mask matches when every '#' stands on a decimal digit, every other
// character equals the text's, and both end at the same place.
BOOL rin_match_mask(const char* mask, const char* text);
