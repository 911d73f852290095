/*
 * Cuts a text into display tokens from the front, one per call.
 */
#include "media/TextTokens.h"

CString NextTextToken(CString& text)
{
    const int length = text.GetLength();
    if (length == 0)
        return CString();
    int c = text.FindOneOf(" ;:!?\n)");
    if (c < 0)
        c = length - 1;
    // A closing bracket right after the break stays with the word, along with the character behind
    // it: "why?) so" gives "why?) ".
    if (c + 1 < length && text[c + 1] == ')')
        c = std::min(c + 2, length - 1);
    const CString candidate = text.Left(c + 1);
    int cut = c + 1;
    const int bar = candidate.Find('|');
    if (candidate[0] == '|') {
        cut = 1;
    } else if (bar > 0) {
        cut = bar;
    } else {
        const int g = candidate.FindOneOf("<&#");
        const int h = candidate.FindOneOf(">;");
        if (g >= 1 && g < h)
            cut = g;
        else if (g == 0 && h > 0)
            cut = h + 1;
    }
    const CString token = text.Left(cut);
    text = text.Mid(cut);
    return token;
}
