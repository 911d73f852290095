/*
 * Picks the text style for a code; unlisted bytes mean plain, 0.
 */
#include "dictionary/rules/DictionaryCodes.h"

int dictcode::StyleOf(BYTE code)
{
    switch (code) {
    case 0xB3:
    case 0xB5:
    case 0xBB: return 1;
    case 0xB6:
    case 0xB7:
    case 0xB8: return 2;
    default: return 0;
    }
}
