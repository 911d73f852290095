#include "media/rules/TextHyphenation.h"

#include <array>

namespace {

constexpr std::array<const char*, 26> kSuffixes = {
    "OGRAPH", "ograph", "OLOGY", "ology", "IAN",  "ian",  "ism",  "ISM",  "GRAPHY", "graphy", "TION", "tion", "SION",
    "sion",   "ALD",    "ald",   "TANT",  "tant", "STER", "ster", "TING", "ting",   "SING",   "sing", "IUM",  "ium"};

} // namespace

HyphenationResult HyphenateToken(CString token, CString& rest, int room,
                                 const std::function<int(const CString&)>& measure)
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
    CString remainder;
    const auto moveFrom = [&](int r) {
        remainder = token.Mid(r) + remainder;
        token = token.Left(r);
    };
    const auto measureFirst = [&](int n) { return measure(token.Left(n)); };
    const auto finish = [&](const CString& piece) {
        rest = remainder + " " + rest;
        result.piece = piece;
        return result;
    };

    int r = token.Find(", ");
    if (r < 1)
        r = token.Find(" ,");
    if (r >= 1) {
        moveFrom(r);
    } else {
        r = token.Find(',');
        if (r >= 1 && r < token.GetLength() - 1) {
            result.piece = token;
            return result;
        }
    }
    r = token.Find(". ");
    if (r >= 1)
        moveFrom(r);

    r = token.Find('\\');
    if (r >= 1 && measureFirst(r) < room) {
        const CString piece = token.Left(r);
        moveFrom(r);
        return finish(piece);
    }
    r = token.ReverseFind('-');
    if (r >= 1 && measureFirst(r) < room) {
        const CString piece = token.Left(r + 1);
        moveFrom(r + 1);
        return finish(piece);
    }
    r = token.Find('/');
    if (r >= 1 && measureFirst(r) < room) {
        const CString piece = token.Left(r) + "-";
        moveFrom(r);
        return finish(piece);
    }
    for (const char* suffix : kSuffixes) {
        r = token.Find(suffix);
        if (r < 0)
            continue;
        if (r >= 1 && r + CString(suffix).GetLength() == token.GetLength() && measureFirst(r) < room) {
            const CString piece = token.Left(r) + "-";
            moveFrom(r);
            return finish(piece);
        }
        break;
    }
    const auto keepWhole = [&] {
        // Nothing fits: the token stays whole and what was split off it
        // stays in front of the rest.
        result.hyphenated = false;
        result.piece = token;
        if (!remainder.IsEmpty())
            rest = remainder + " " + rest;
        return result;
    };
    const int length = token.GetLength();
    if (length - 4 < 1)
        return keepWhole();
    if (measureFirst(length - 4) < room) {
        const CString piece = token.Left(length - 4) + "-";
        moveFrom(length - 4);
        return finish(piece);
    }
    for (int prefix = length - 4; prefix >= 1; --prefix) {
        if (measureFirst(prefix) <= room) {
            if (prefix - 1 < 1)
                break;
            const CString piece = token.Left(prefix - 1) + "-";
            moveFrom(prefix - 1);
            return finish(piece);
        }
    }
    return keepWhole();
}
