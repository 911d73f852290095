#pragma once
// TimeFrameState: one time frame of the time line as the panel shows it and
// a Go Back entry keeps it: four digits (millennium, century, decade, year),
// the scale, digits or era mode, A.D. or B.C., the subject category, the era
// and the date code with its title. Two states are equal when their numbers
// and date codes are; the title takes no part.
//
// The date code is the keyword-index term of the frame: an era letter ("A"
// A.D., "B" B.C.), the digits, with one '#' in place of the digit just below
// the scale's own, and a closing letter ("D" or "C"): "A199#D" is the 1990's.
// MakeTimeFrameCode builds code and title; ReadTimeFrameCode reads a code
// back into digits, era and whether it names a year or a span.

#include "platform/core/CString.h"

enum TimeFrameScale : int { kYearScale = 0, kDecadeScale = 1, kCenturyScale = 2, kMillenniumScale = 3 };

struct TimeFrameState {
    int millennium = 1;
    int century = 9;
    int decade = 9;
    int year = 0;
    int scale = kDecadeScale;
    int eraMode = 0;  // 1: the era list chooses the frame
    int anno = 1;     // 1 A.D., 0 B.C.
    int category = 0; // 0 all, 1-8 one subject
    int eraIndex = 0; // 0 none, 1-26 an era section
    CString code = "A199#D";
    CString title = "1990's";

    // The value the four digits write.
    int Value() const { return millennium * 1000 + century * 100 + decade * 10 + year; }

    friend bool operator==(const TimeFrameState& a, const TimeFrameState& b)
    {
        return a.millennium == b.millennium && a.century == b.century && a.decade == b.decade && a.year == b.year &&
               a.scale == b.scale && a.eraMode == b.eraMode && a.anno == b.anno && a.category == b.category &&
               a.eraIndex == b.eraIndex && a.code == b.code;
    }
    friend bool operator!=(const TimeFrameState& a, const TimeFrameState& b) { return !(a == b); }
};

struct TimeFrameCode {
    CString code;
    CString title;
};

// The date code and title of the state's digits, scale and era letter.
TimeFrameCode MakeTimeFrameCode(const TimeFrameState& state);

// The keyword query that finds every year of the code's span: each digit
// after the code's '#' stands for any digit too, so that a century or a
// millennium is not only the years its zeros write (A19#0D asks A19##D,
// A1#00D asks A1###D); a decade or a year asks for the code as it is.
CString DateQueryOfCode(const CString& code);

struct ReadCode {
    int millennium = 0;
    int century = 0;
    int decade = 0;
    int year = 0;
    int anno = 1;
    bool span = false; // the code holds '#': it keeps the scale on show
};

// Reads a non-empty code: the number after its first character up to the
// first character that is neither a digit nor '#' (each '#' a 0), its last
// four digits as the four digits; 'A' first is A.D., anything else B.C.
ReadCode ReadTimeFrameCode(const CString& code);
