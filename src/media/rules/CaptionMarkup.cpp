/*
 * Turns the raw bytes of one media caption into tagged text in a single pass. Before a byte is
 * written, the current search hit decides whether a red tag opens or closes in front of it. Hit
 * offsets therefore count raw source bytes, the style codes and carriage returns included.
 */
#include "media/rules/CaptionMarkup.h"

namespace {

// The first hit of the list, from the cursor on, whose part is the caption.
CHit* NextHitOf(CHitList& hits, CHit* hit, int caption)
{
    while (hit && static_cast<int>(hit->GetPart()) != caption)
        hit = hits.GetNext();
    return hit;
}

} // namespace

CString BuildCaptionMarkup(const char* source, int caption, CHitList* hits)
{
    CHit* hit = hits ? NextHitOf(*hits, hits->GetFirst(), caption) : nullptr;
    CString markup;
    int paragraphs = 0;
    bool italic = false;
    bool bold = false;
    bool red = false;
    const UINT length = source ? static_cast<UINT>(std::char_traits<char>::length(source)) : 0;
    for (UINT p = 0; p < length; ++p) {
        if (hit && static_cast<int>(hit->GetPart()) == caption) {
            if (!red && p == hit->GetOffset()) {
                markup += "<RED>";
                red = true;
            } else if (red && p == hit->GetOffset() + hit->GetLength()) {
                // A hit at offset 5 with length 3 ends at byte 8; if the next one starts at 8, red
                // stays open and that hit takes over.
                hit = hits->GetNext();
                const bool joined = hit && static_cast<int>(hit->GetPart()) == caption && hit->GetOffset() == p;
                if (!joined) {
                    markup += "</RED>";
                    red = false;
                }
            }
        }
        const unsigned char byte = static_cast<unsigned char>(source[p]);
        switch (byte) {
        case 0x0D:
            // Returns take turns: the first closes a paragraph, the second opens one.
            markup += paragraphs % 2 == 0 ? "</P>" : "<P>";
            ++paragraphs;
            break;
        case 0x81:
            markup += "<I>";
            italic = true;
            break;
        case 0x82:
            markup += "<STRONG>";
            bold = true;
            break;
        case 0x80:
            if (italic)
                markup += "</I>";
            if (bold)
                markup += "</STRONG>";
            italic = bold = false;
            break;
        default:
            markup += static_cast<char>(byte);
        }
    }
    // A hit that reaches the end of the text does not meet its end position inside the loop.
    if (red)
        markup += "</RED>";
    markup += "<P>";
    return markup;
}
