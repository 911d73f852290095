#include "media/rules/TextHyphenation.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<const char*, 26> kSuffixes = {
    "OGRAPH", "ograph", "OLOGY", "ology", "IAN",  "ian",  "ism",  "ISM",  "GRAPHY", "graphy", "TION", "tion", "SION",
    "sion",   "ALD",    "ald",   "TANT",  "tant", "STER", "ster", "TING", "ting",   "SING",   "sing", "IUM",  "ium"};

using Measure = std::function<int(const CString&)>;

// A token as it is cut: what is left of it, and what was split off its end.
struct TokenCut {
    CString token;
    CString remainder;

    void MoveFrom(int r)
    {
        remainder = token.Mid(r) + remainder;
        token = token.Left(r);
    }
    bool FirstFits(int n, int room, const Measure& measure) const { return measure(token.Left(n)) < room; }
};

// Splits the token at its first ", " (or " ,") and then at its first ". ";
// false when a comma inside the token keeps it whole.
bool SplitAtPunctuation(TokenCut& cut)
{
    int r = cut.token.Find(", ");
    if (r < 1)
        r = cut.token.Find(" ,");
    if (r >= 1) {
        cut.MoveFrom(r);
    } else {
        r = cut.token.Find(',');
        if (r >= 1 && r < cut.token.GetLength() - 1)
            return false;
    }
    r = cut.token.Find(". ");
    if (r >= 1)
        cut.MoveFrom(r);
    return true;
}

// The piece before a backslash, up to a final hyphen, or before a slash
// (with a hyphen added), when the part before the mark fits.
bool CutAtMark(TokenCut& cut, int room, const Measure& measure, CString& piece)
{
    int r = cut.token.Find('\\');
    if (r >= 1 && cut.FirstFits(r, room, measure)) {
        piece = cut.token.Left(r);
        cut.MoveFrom(r);
        return true;
    }
    r = cut.token.ReverseFind('-');
    if (r >= 1 && cut.FirstFits(r, room, measure)) {
        piece = cut.token.Left(r + 1);
        cut.MoveFrom(r + 1);
        return true;
    }
    r = cut.token.Find('/');
    if (r >= 1 && cut.FirstFits(r, room, measure)) {
        piece = cut.token.Left(r) + "-";
        cut.MoveFrom(r);
        return true;
    }
    return false;
}

// The piece before the first known suffix found, when that suffix ends the
// token and what comes before it fits.
bool CutAtSuffix(TokenCut& cut, int room, const Measure& measure, CString& piece)
{
    for (const char* suffix : kSuffixes) {
        const int r = cut.token.Find(suffix);
        if (r < 0)
            continue;
        if (r >= 1 && r + CString(suffix).GetLength() == cut.token.GetLength() && cut.FirstFits(r, room, measure)) {
            piece = cut.token.Left(r) + "-";
            cut.MoveFrom(r);
            return true;
        }
        return false;
    }
    return false;
}

// All but the last four letters when they fit, else the longest prefix
// that fits less one letter; never a token of four letters or fewer.
bool CutByLength(TokenCut& cut, int room, const Measure& measure, CString& piece)
{
    const int length = cut.token.GetLength();
    if (length - 4 < 1)
        return false;
    if (cut.FirstFits(length - 4, room, measure)) {
        piece = cut.token.Left(length - 4) + "-";
        cut.MoveFrom(length - 4);
        return true;
    }
    for (int prefix = length - 4; prefix >= 1; --prefix) {
        if (measure(cut.token.Left(prefix)) <= room) {
            if (prefix - 1 < 1)
                return false;
            piece = cut.token.Left(prefix - 1) + "-";
            cut.MoveFrom(prefix - 1);
            return true;
        }
    }
    return false;
}

} // namespace

HyphenationResult HyphenateToken(CString token, CString& rest, int room, const Measure& measure)
{
    HyphenationResult result;
    token.TrimRight();
    if (token.IsEmpty())
        return result;
    if (token.FindOneOf("0123456789") >= 0) {
        result.piece = token;
        return result;
    }
    result.hyphenated = true;
    TokenCut cut{std::move(token), CString()};
    if (!SplitAtPunctuation(cut)) {
        result.piece = cut.token;
        return result;
    }
    CString piece;
    if (CutAtMark(cut, room, measure, piece) || CutAtSuffix(cut, room, measure, piece) ||
        CutByLength(cut, room, measure, piece)) {
        rest = cut.remainder + " " + rest;
        result.piece = piece;
        return result;
    }
    // Nothing fits: the token stays whole and what was split off it stays
    // in front of the rest.
    result.hyphenated = false;
    result.piece = cut.token;
    if (!cut.remainder.IsEmpty())
        rest = cut.remainder + " " + rest;
    return result;
}
