#pragma once
// CWnd: a window. Every window has a handle, a class, styles, a position
// (relative to its parent's client area, or on the screen), a client area
// inside its non-client frame, a parent and children in z-order, a control
// id, text, visibility, enabled state, an update region and a backing image
// (CSurface) covering the whole window that every device context draws
// into. Messages reach the window through WindowProc: standard messages go
// to the virtual handlers below (whose defaults do what Windows does),
// private and registered messages and commands to the handler table
// (MessageMap.h).
//
// Ownership: C++ window objects belong to whoever made them (usually as
// members); destroying a window destroys its child and owned windows but
// not their objects, except for self-deleting classes whose PostNcDestroy
// deletes them. Focus, capture and the other process-wide window pointers
// never own anything and are cleared when their window goes.

#include "platform/core/CString.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinTypes.h"

#include <memory>

class CDC;
class CFont;
class CMenu;
class CRgn;
class CScrollBar;
class CSurface;
struct WindowState;

// CW_USEDEFAULT in a creation position lets the layer choose.
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);

// Framework creation context (documents and views); the layer passes it
// through as the creation parameter.
struct CCreateContext;

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    // The window object of a handle, or null for a handle that is no
    // (longer a) window.
    static CWnd* FromHandle(HWND handle);

    // The insert-after markers of SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // --- Creation and destruction -------------------------------------
    // A null class name takes the framework's default class (double
    // clicks, redraw on resize, arrow cursor, no background brush).
    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, CCreateContext* context = nullptr);
    // For a child window `idOrMenu` is its control id; a top-level window
    // with WS_CHILD clear takes `parent` as its owner.
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, UINT idOrMenu, LPVOID param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, LPVOID param = nullptr);
    // Destroys the window: WM_DESTROY to it, then its owned and child
    // windows (each in full), then WM_NCDESTROY, then PostNcDestroy.
    virtual BOOL DestroyWindow();

    // --- Messages -------------------------------------------------------
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Sends to every child (and with `deep` to every descendant), top of
    // the z-order first.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE,
                                  BOOL onlyPermanent = FALSE);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Called by the message loop for posted and input messages before they
    // are dispatched; TRUE consumes the message.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // PreTranslateMessage of the message's window and its parents up to
    // (and including) `stop`.
    static BOOL WalkPreTranslateTree(HWND stop, MSG* msg);
    // The message being handled (of the innermost handler running).
    static const MSG* GetCurrentMessage();

    // --- Styles, id, text -----------------------------------------------
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
    // The same for the extended style; FALSE when it does not change, or
    // when it asks for WS_EX_TOPMOST or WS_EX_TOOLWINDOW, which only the
    // creation sets (SetWindowPos changes the topmost state).
    BOOL ModifyStyleEx(DWORD remove, DWORD add);
    int GetDlgCtrlID() const;
    void SetWindowText(LPCTSTR text);
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // --- Relations --------------------------------------------------------
    // The parent of a child window, the owner of a popup, else null.
    CWnd* GetParent() const;
    // Moves the window under another parent; it keeps its coordinates,
    // now relative to the new parent's client area. Returns the old parent.
    CWnd* SetParent(CWnd* newParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* owner);
    // The nearest parent or owner that has neither.
    CWnd* GetTopLevelParent() const;
    // The nearest ancestor that is not a child window (through parents only).
    CWnd* GetTopLevelOwner() const;
    CWnd* GetParentOwner() const;
    CWnd* GetWindow(UINT relation) const;
    CWnd* GetNextWindow(UINT relation = GW_HWNDNEXT) const { return GetWindow(relation); }
    CWnd* GetTopWindow() const { return GetWindow(GW_CHILD); }
    CWnd* GetDlgItem(int id) const;
    BOOL IsChild(const CWnd* window) const;
    CWnd* GetLastActivePopup() const;
    // The deepest visible, enabled window at a screen point.
    static CWnd* WindowFromPoint(POINT point);
    // A window standing for the whole screen: its DC reads the screen's
    // capabilities and its rectangle is the screen's.
    static CWnd* GetDesktopWindow();

    // --- State --------------------------------------------------------------
    BOOL IsWindowVisible() const;
    BOOL ShowWindow(int command);
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    BOOL SetForegroundWindow();
    void BringWindowToTop();

    // --- Geometry -----------------------------------------------------------
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
    void MapWindowPoints(CWnd* to, LPRECT rect) const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    // The normal (restored) rectangle of a top-level window with the frame
    // the window system draws around it, title bar included: where the user
    // sees the window. A window without such a frame: its normal rectangle.
    CRect GetNormalFrameRect() const;
    // Makes `frame` the normal rectangle with the window system's frame; a
    // window in its normal state moves there at once. Before the window
    // system has framed the window, the frame's corner goes to the corner of
    // `frame` and the window's size is fitted once the frame is known.
    void SetNormalFrameRect(const RECT& frame);
    void CenterWindow(CWnd* alternateOwner = nullptr);
    // A window region (window coordinates) clips painting and input. The
    // window takes the region over; null removes it.
    int SetWindowRgn(HRGN region, BOOL redraw);
    // Copies the window region into `region` (which must exist); ERROR when
    // the window has none.
    int GetWindowRgn(HRGN region) const;

    // --- Painting -----------------------------------------------------------
    // Marks client areas for the next WM_PAINT (null: the whole client area).
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void ValidateRect(LPCRECT rect);
    BOOL GetUpdateRect(LPRECT rect, BOOL erase = FALSE);
    // Sends WM_NCPAINT and WM_PAINT at once when there is something to paint.
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, CRgn* region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    // Moves the client pixels (or those of `rect`) by dx, dy inside `clip`,
    // moves the child windows too when no rectangle is given, and
    // invalidates what is uncovered.
    void ScrollWindow(int dx, int dy, LPCRECT rect = nullptr, LPCRECT clip = nullptr);
    int ScrollWindowEx(int dx, int dy, LPCRECT rect, LPCRECT clip, CRgn* updateRegion, LPRECT updateRect,
                       UINT flags);
    // While one window is locked, nothing is drawn into it or its
    // descendants; unlocking repaints them.
    BOOL LockWindowUpdate();
    void UnlockWindowUpdate();
    void SetRedraw(BOOL redraw = TRUE);
    CDC* BeginPaint(LPPAINTSTRUCT paint);
    void EndPaint(LPPAINTSTRUCT paint);

    // --- Timers ---------------------------------------------------------------
    // WM_TIMER with `id` every `elapse` ms (at least 10), or calls of `proc`.
    // Setting an existing id again restarts it with the new interval.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);

    // --- The window's own scroll-bar state (WS_VSCROLL, WS_HSCROLL) ---------
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE);
    int GetScrollPos(int bar) const;
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
    void GetScrollRange(int bar, LPINT minPos, LPINT maxPos) const;
    BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL);

    // --- Dialog helpers -------------------------------------------------------
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The next (or previous) control with WS_TABSTOP, wrapping around; the
    // next control in the same group (WS_GROUP starts one).
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* control, BOOL previous = FALSE) const;
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    // --- Menus ----------------------------------------------------------------
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* menu);
    void DrawMenuBar();

    // --- Platform code only -----------------------------------------------------
    WindowState* State() const { return m_state.get(); }

protected:
    // Creation parameters may be changed before the window is made.
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Called after WM_NCDESTROY, when the handle is gone. Self-deleting
    // windows delete themselves here.
    virtual void PostNcDestroy();

    // The standard dispatch: handler table, then the virtual handlers.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // What Windows does with a message nobody handled.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // DefWindowProc with the current message.
    LRESULT Default();

    // WM_COMMAND: reflects a control's notification to the control, then
    // routes it (OnCmdMsg). Menu and accelerator commands whose command
    // update disables them are dropped.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A parent hands a child's notification (WM_COMMAND, WM_NOTIFY,
    // WM_DRAWITEM, WM_CTLCOLOR..., scroll messages ...) back to the child
    // first; TRUE when the child dealt with it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Hands the current message to the child `child` (OnChildNotify).
    static BOOL ReflectLastMsg(HWND child, LRESULT* result = nullptr);

    // Standard message handlers. Each default does what Windows does.
    virtual int OnCreate(LPCREATESTRUCT cs);
    virtual BOOL OnNcCreate(LPCREATESTRUCT cs);
    virtual void OnDestroy();
    virtual void OnNcDestroy();
    virtual void OnClose();
    virtual void OnMove(int x, int y);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnGetMinMaxInfo(MINMAXINFO* info);
    virtual void OnWindowPosChanging(WINDOWPOS* pos);
    virtual void OnWindowPosChanged(WINDOWPOS* pos);
    virtual void OnShowWindow(BOOL show, UINT status);
    virtual void OnActivate(UINT state, CWnd* other, BOOL minimized);
    virtual BOOL OnNcActivate(BOOL active);
    virtual int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message);
    virtual void OnSetFocus(CWnd* oldWnd);
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnEnable(BOOL enable);
    virtual void OnCancelMode();
    virtual void OnCaptureChanged(CWnd* newCapture);
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnNcPaint();
    virtual void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    virtual LRESULT OnNcHitTest(CPoint point);
    virtual BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    virtual void OnMouseMove(UINT flags, CPoint point);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnRButtonDblClk(UINT flags, CPoint point);
    virtual void OnMButtonDown(UINT flags, CPoint point);
    virtual void OnMButtonUp(UINT flags, CPoint point);
    virtual void OnMButtonDblClk(UINT flags, CPoint point);
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    virtual void OnMouseLeave();
    virtual void OnNcMouseMove(UINT hitTest, CPoint point);
    virtual void OnNcLButtonDown(UINT hitTest, CPoint point);
    virtual void OnNcLButtonUp(UINT hitTest, CPoint point);
    virtual void OnNcLButtonDblClk(UINT hitTest, CPoint point);
    virtual void OnNcRButtonDown(UINT hitTest, CPoint point);
    virtual void OnNcRButtonUp(UINT hitTest, CPoint point);
    virtual void OnNcRButtonDblClk(UINT hitTest, CPoint point);
    virtual void OnNcMButtonDown(UINT hitTest, CPoint point);
    virtual void OnNcMButtonUp(UINT hitTest, CPoint point);
    virtual void OnNcMButtonDblClk(UINT hitTest, CPoint point);
    virtual void OnKeyDown(UINT ch, UINT repeatCount, UINT flags);
    virtual void OnKeyUp(UINT ch, UINT repeatCount, UINT flags);
    virtual void OnSysKeyDown(UINT ch, UINT repeatCount, UINT flags);
    virtual void OnSysKeyUp(UINT ch, UINT repeatCount, UINT flags);
    virtual void OnChar(UINT ch, UINT repeatCount, UINT flags);
    virtual void OnSysChar(UINT ch, UINT repeatCount, UINT flags);
    virtual UINT OnGetDlgCode();
    virtual void OnTimer(UINT_PTR id);
    virtual void OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar);
    virtual void OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar);
    virtual void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    virtual void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item);
    virtual int OnCompareItem(int id, LPCOMPAREITEMSTRUCT item);
    virtual void OnDeleteItem(int id, LPDELETEITEMSTRUCT item);
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind);
    virtual void OnParentNotify(UINT message, LPARAM lParam);
    virtual void OnContextMenu(CWnd* window, CPoint point);
    virtual void OnInitMenu(CMenu* menu);
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    virtual void OnSysCommand(UINT id, LPARAM lParam);
    virtual BOOL OnQueryNewPalette();
    virtual void OnPaletteChanged(CWnd* focusWnd);
    virtual void OnSysColorChange();

private:
    friend class WindowFactory;

    BOOL DispatchStandard(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    BOOL DispatchMouse(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    BOOL DispatchNonClientMouse(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    BOOL DispatchKeyboard(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The scroll, owner-draw, colour, menu and palette messages.
    BOOL DispatchChildrenAndMenus(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Each takes a message's parameters apart for its handler.
    void HandleActivate(WPARAM wParam, LPARAM lParam);
    LRESULT HandleMouseActivate(WPARAM wParam, LPARAM lParam);
    void HandleNcCalcSize(WPARAM wParam, LPARAM lParam);
    LRESULT HandleSetCursor(WPARAM wParam, LPARAM lParam);
    LRESULT HandleMouseWheel(WPARAM wParam, LPARAM lParam);
    void HandleScroll(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleDrawItem(WPARAM wParam, LPARAM lParam);
    LRESULT HandleMeasureItem(WPARAM wParam, LPARAM lParam);
    LRESULT HandleCompareItem(WPARAM wParam, LPARAM lParam);
    LRESULT HandleDeleteItem(WPARAM wParam, LPARAM lParam);
    LRESULT HandleCtlColor(UINT message, WPARAM wParam, LPARAM lParam);
    void HandleInitMenuPopup(WPARAM wParam, LPARAM lParam);

    // Made for the insert-after markers only.
    explicit CWnd(HWND marker);

    std::unique_ptr<WindowState> m_state;
};

BOOL IsWindow(HWND window);
BOOL ReleaseCapture();
