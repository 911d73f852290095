#pragma once
// The bases of the feature main windows. Each feature window (article 8001,
// media browser 8002, atlas 8003, table 8004, media 8005, time line 8006,
// Plus 8009) is a child of the frame whose control id is its main-window
// id, derived from CVTMainWin; the windows that show pictures with palettes
// of their own derive from CPaletteMainWin, which keeps the application
// palette merged with the picture's and realises that.
//
// The frame reaches the feature windows only through these operations and
// the navigation messages. The base answers them with the least behaviour:
// 0x401 deletes the reference it brings, 0x407 the Go Back entry, 0x409
// answers disc 1 and 0x40E asks the frame to make the window current.

#include "platform/ui/CPalette.h"
#include "platform/ui/CWnd.h"

#include <memory>

class CCmdUI;
class CDC;

class CVTMainWin : public CWnd {
    DECLARE_DYNAMIC(CVTMainWin)
public:
    CVTMainWin() = default;
    ~CVTMainWin() override;

    using CWnd::Create;
    // Creates the window as a hidden child that clips its children, in the
    // default class (double clicks, redraw on resize, arrow cursor, no
    // background brush) when no class is given.
    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, const RECT& rect, CWnd* parent, UINT id);
    // File Print for the window's content.
    virtual void Print() = 0;
    virtual BOOL CanPrint();
    // Edit Copy: the base disables the command and copies nothing.
    virtual void OnUpdateCopy(CCmdUI* cmdUI);
    virtual void Copy();
    // Called with FALSE on the window being left and TRUE on the window made
    // current; the base realises the second palette on TRUE.
    virtual void Activate(BOOL becomingCurrent);
    // The application's idle counter; non-zero when more idle calls are wanted.
    virtual BOOL OnIdle(LONG counter);
    // 0x40E: asks the frame to make the window `wParam` current.
    virtual LRESULT ShowMainWindow(WPARAM wParam, LPARAM lParam);
    // Creates the window with its fixed name and main-window id inside the
    // rectangle of the parent (the frame).
    virtual BOOL CreateMainWin(const RECT& rect, CWnd* parent) = 0;

protected:
    const CMessageMap* GetMessageMap() const override;
    BOOL OnQueryNewPalette() override;
    void OnPaletteChanged(CWnd* focusWnd) override;

    // Selects and realises the second palette in a client DC; redraws the
    // top-level window when entries changed or `forceRedraw` is set.
    BOOL RealizeSecondPalette(BOOL forceRedraw);
    // Redraws the frame with its children, without erasing.
    void RedrawTopLevel();

    LRESULT OnShowItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowHistory(WPARAM wParam, LPARAM lParam);
    LRESULT OnWhichDisc(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowYourself(WPARAM wParam, LPARAM lParam);
};

class CPaletteMainWin : public CVTMainWin {
    DECLARE_DYNAMIC(CPaletteMainWin)
public:
    CPaletteMainWin() = default;
    ~CPaletteMainWin() override;

    // The own palette: the application palette's entries, then the extra
    // palette's (none: the application palette alone).
    void BuildPalette(CPalette* extraPalette = nullptr);
    // Selects and realises the own palette (in `dc`, or a DC of the window);
    // without an own palette the application palette is selected in the
    // background and nothing is realised. Answers the entries changed.
    UINT RealizeOwnPalette(CDC* dc, BOOL background, BOOL forceRedraw);
    CPalette* GetOwnPalette() const { return m_ownPalette.get(); }

protected:
    BOOL OnQueryNewPalette() override;
    void OnPaletteChanged(CWnd* focusWnd) override;

private:
    std::unique_ptr<CPalette> m_ownPalette;
};
