#pragma once
// The test seam of the window layer: tests answer message boxes, run modal
// dialogs and the menu bar's menus, read any window's backing image and send real
// input (Qt events delivered to the windows' widgets, which the layer turns
// into messages as it does for the user's input). Production code never
// uses it: the library is built for the tests alone.

#include "platform/core/CString.h"
#include "platform/ui/WinTypes.h"

#include <deque>
#include <functional>
#include <vector>

class CDialog;

namespace uitest {

// Creates the process's Qt application the first time a test needs one (on
// the platform the test runner sets, offscreen); it stays for the process.
// Closing the last window does not end it.
void EnsureApplication(const char* programName);

// Dispatches everything pending: posted messages, paints, timers that have
// fired and Qt's own events.
void ProcessMessages();
// Runs the event loop (timers fire) until `done` answers true or the time
// is up; answers whether `done` came true. Without `done` it runs the
// whole time.
bool RunFor(int milliseconds, const std::function<bool()>& done = {});
// Forgets posted messages and a pending WM_QUIT (between tests).
void DiscardPendingMessages();

// What the user sees of a top-level window (its image with the child
// windows on top), as pixels, for tests outside the platform.
class WindowPicture {
public:
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // 0xFFFFFFFF outside the picture.
    COLORREF Pixel(int x, int y) const;
    // Writes the picture as a PNG file; false when that fails.
    bool SavePng(const char* path) const;

private:
    friend WindowPicture ComposedPicture(HWND window);
    int m_width = 0;
    int m_height = 0;
    std::vector<COLORREF> m_pixels;
};
WindowPicture ComposedPicture(HWND window);

// A pixel of a window's backing image (window coordinates).
COLORREF WindowPixel(HWND window, int x, int y);
// The same at client coordinates.
COLORREF ClientPixel(HWND window, int x, int y);

// Message boxes: the responder answers instead of the user.
struct MessageBoxCall {
    CString text;
    CString caption;
    UINT type = 0;
    HWND owner = nullptr;
};
void SetMessageBoxResponder(std::function<int(const MessageBoxCall&)> responder);

// Answers message boxes from a list (IDOK when the list runs out) and
// records them, while it lives.
class MessageBoxScript {
public:
    explicit MessageBoxScript(std::deque<int> answers = {});
    ~MessageBoxScript();
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;
    const std::vector<MessageBoxCall>& Calls() const { return m_calls; }

private:
    std::deque<int> m_answers;
    std::vector<MessageBoxCall> m_calls;
};

// Modal dialogs: the handler runs inside the dialog's modal loop once the
// dialog is up; a dialog still open when it returns is cancelled.
void SetModalDialogHandler(std::function<void(CDialog&)> handler);

// A window's menu bar: opening a popup asks the command update of its
// items as the user's opening does.
bool OpenMenuBarPopup(HWND frame, int index);
struct MenuItemView {
    bool found = false;
    bool enabled = false;
    bool checked = false;
    CString text;
};
MenuItemView MenuBarItem(HWND frame, UINT id);
// Chooses an item of the menu bar as the user would (nothing when grayed).
bool ChooseMenuBarItem(HWND frame, UINT id);

// Input. Points are screen coordinates; `keys` are MK_SHIFT and
// MK_CONTROL, and for keys also ALT_KEY.
inline constexpr UINT ALT_KEY = 0x1000;
enum class Button { Left, Right, Middle };
POINT ToScreen(HWND window, POINT client);
void MouseMove(POINT screen, UINT keys = 0);
void MouseDown(POINT screen, Button button = Button::Left, UINT keys = 0);
void MouseUp(POINT screen, Button button = Button::Left, UINT keys = 0);
void Click(POINT screen, Button button = Button::Left, UINT keys = 0);
// The pointer leaves the top-level window for the desktop or another
// program's window: no move reaches the program any more.
void MouseLeave(HWND topLevel);
// Press, release, second press (a double click), release.
void DoubleClick(POINT screen, Button button = Button::Left, UINT keys = 0);
void Wheel(POINT screen, int delta, UINT keys = 0);
// Keys go to the open menu, else the focus window (else the active window).
void KeyDown(UINT virtualKey, UINT keys = 0, bool autoRepeat = false);
void KeyUp(UINT virtualKey, UINT keys = 0);
void PressKey(UINT virtualKey, UINT keys = 0);
// Types Windows-1252 text, one key press per character.
void TypeText(const char* text);

} // namespace uitest
