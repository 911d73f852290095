// Qt keys to virtual-key codes and typed characters.

#include "platform/core/CodePage.h"
#include "platform/ui/InputRouting.h"
#include "platform/ui/VirtualKeys.h"

#include <QKeyEvent>

namespace {

// The lookup runs from `qt` to `vk` only, so many rows may share one code: both `Key_Colon` and
// `Key_Semicolon` give VK_OEM_1.
struct KeyPair {
    int qt;
    UINT vk;
};

// Keys whose code does not follow from the letter, digit or F-key ranges.
// Shifted symbols of a US keyboard map to their unshifted keys.
constexpr KeyPair KeyTable[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR}, {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT}, {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU}, {Qt::Key_Pause, VK_PAUSE}, {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE}, {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END}, {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN}, {Qt::Key_Select, VK_SELECT}, {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Help, VK_HELP},
    {Qt::Key_Meta, VK_LWIN}, {Qt::Key_Super_L, VK_LWIN}, {Qt::Key_Super_R, VK_RWIN},
    {Qt::Key_Menu, VK_APPS}, {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Semicolon, VK_OEM_1}, {Qt::Key_Colon, VK_OEM_1}, {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS}, {Qt::Key_Comma, VK_OEM_COMMA}, {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS}, {Qt::Key_Underscore, VK_OEM_MINUS}, {Qt::Key_Period, VK_OEM_PERIOD},
    {Qt::Key_Greater, VK_OEM_PERIOD}, {Qt::Key_Slash, VK_OEM_2}, {Qt::Key_Question, VK_OEM_2},
    {Qt::Key_QuoteLeft, VK_OEM_3}, {Qt::Key_AsciiTilde, VK_OEM_3}, {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BraceLeft, VK_OEM_4}, {Qt::Key_Backslash, VK_OEM_5}, {Qt::Key_Bar, VK_OEM_5},
    {Qt::Key_BracketRight, VK_OEM_6}, {Qt::Key_BraceRight, VK_OEM_6}, {Qt::Key_Apostrophe, VK_OEM_7},
    {Qt::Key_QuoteDbl, VK_OEM_7}, {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'}, {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'}, {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'},
};

// Keypad keys have codes of their own.
UINT KeypadKey(int key)
{
    // Qt reports a keypad digit with the same key as the main row: `Key_7` becomes VK_NUMPAD0 + 7
    // here, not '7'.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk: return VK_MULTIPLY;
    case Qt::Key_Plus: return VK_ADD;
    case Qt::Key_Minus: return VK_SUBTRACT;
    case Qt::Key_Period:
    case Qt::Key_Comma: return VK_DECIMAL;
    case Qt::Key_Slash: return VK_DIVIDE;
    // With 0 the caller goes on to the general rules, so keypad Enter and the keypad's arrow keys
    // still get VK_RETURN, VK_LEFT and so on from the table.
    default: return 0;
    }
}

} // namespace

// The rules are tried from the most specific to the most general: keypad, letters, digits, F-keys,
// the table, and last the text of the event. The first one that fits gives the code.
UINT VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    // This has to come before the digit range and the table. Otherwise a keypad 5 would answer
    // '5', and the keypad's asterisk would answer '8', the US key that carries it when shifted.
    if (event.modifiers() & Qt::KeypadModifier)
        if (const UINT vk = KeypadKey(key))
            return vk;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + static_cast<UINT>(key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return '0' + static_cast<UINT>(key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    for (const KeyPair& pair : KeyTable)
        if (pair.qt == key)
            return pair.vk;
    // Letters with accents and the like: their upper-case Windows-1252 code.
    if (!event.text().isEmpty()) {
        // Only the first character counts, in upper case so that both cases of a letter give one
        // code: a key typing 0xE9 (e acute) answers 0xC9. Space, control characters and anything
        // without a code above 0x20 fall through to 0.
        const int byte = codepage::FromUnicode(event.text().toUpper().at(0).unicode());
        if (byte > 0x20)
            return static_cast<UINT>(byte);
    }
    return 0;
}

// The answer depends on the Qt key alone. `Key_Enter` is the keypad's Enter and `Key_Return` the
// main one; both map to VK_RETURN, so this flag is what still tells them apart.
bool IsExtendedKey(int key)
{
    switch (key) {
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_NumLock:
    case Qt::Key_Enter:
    case Qt::Key_Print:
        return true;
    default:
        return false;
    }
}

// Works from the virtual key first and from Qt's text second. The fixed control characters and
// Ctrl+letter return early, so whatever text Qt delivers for those keys is not used. An empty
// result means that the key types nothing.
std::string TypedCharacters(const QKeyEvent& event, UINT vk)
{
    const bool control = (event.modifiers() & Qt::ControlModifier) != 0;
    // Keys that type a control character whether or not Qt gives a text.
    switch (vk) {
    case VK_RETURN: return control ? "\n" : "\r";
    case VK_BACK: return control ? "\x7F" : "\b";
    case VK_TAB: return control ? "" : "\t";
    case VK_ESCAPE: return "\x1B";
    default: break;
    }
    // Ctrl with a letter types its position in the alphabet: Ctrl+A gives 1, Ctrl+C gives 3,
    // Ctrl+Z gives 26.
    if (control && vk >= 'A' && vk <= 'Z')
        return std::string(1, static_cast<char>(vk - 'A' + 1));
    std::string chars;
    for (const QChar c : event.text()) {
        const int byte = codepage::FromUnicode(c.unicode());
        // Drops control characters and DEL, which are typed only through the cases above. One
        // key-down can still give several characters when its text is longer than one.
        if (byte >= 0x20 && byte != 0x7F)
            chars += static_cast<char>(byte);
    }
    // Alt with a letter or digit types it (WM_SYSCHAR, the menus' mnemonics)
    // even where the window system gives no text with Alt.
    const bool alt = (event.modifiers() & Qt::AltModifier) != 0;
    // Letters come out in lower case: for Alt+F, 'F' - 'A' + 'a' is 'f'. A digit's virtual key
    // already equals its character. Text that Qt did deliver takes precedence.
    if (chars.empty() && alt && ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')))
        chars = std::string(1, static_cast<char>(vk >= 'A' && vk <= 'Z' ? vk - 'A' + 'a' : vk));
    return chars;
}
