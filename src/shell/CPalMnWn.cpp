/*
 * Gives the feature windows their default answers to commands and navigation messages, and keeps
 * their palettes realised. CVTMainWin works with the toolkit's shared second palette, while
 * CPaletteMainWin overrides both palette messages to use a joined palette it owns. Both redraw
 * through RedrawTopLevel, so a colour change reaches the whole top-level window and not just the
 * one that realised it.
 */
#include "shell/CPalMnWn.h"

#include "content/cref.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDC.h"
#include "platform/ui/WindowDC.h"
#include "shell/CBaseWindow.h"
#include "shell/rules/ShellIds.h"
#include "shell/HotSpotSound.h"
#include "shell/rules/cwayback.h"
#include "toolkit/JoinedPalette.h"
#include "toolkit/ToolkitServices.h"

IMPLEMENT_DYNAMIC(CVTMainWin, CWnd)
IMPLEMENT_DYNAMIC(CPaletteMainWin, CVTMainWin)

CVTMainWin::~CVTMainWin()
{
    DestroyWindow();
}

BOOL CVTMainWin::Create(LPCTSTR className, LPCTSTR windowName, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(className, windowName, WS_CHILD | WS_CLIPCHILDREN, rect, parent, id);
}

BOOL CVTMainWin::CanPrint()
{
    return FALSE;
}

void CVTMainWin::OnUpdateCopy(CCmdUI* cmdUI)
{
    if (cmdUI)
        cmdUI->Enable(FALSE);
}

void CVTMainWin::Copy() {}

void CVTMainWin::Activate(BOOL becomingCurrent)
{
    if (becomingCurrent)
        RealizeSecondPalette(FALSE);
}

BOOL CVTMainWin::OnIdle(LONG)
{
    return FALSE;
}

LRESULT CVTMainWin::ShowMainWindow(WPARAM wParam, LPARAM)
{
    // With a parent that is not a CBaseWindow nothing is activated, and the answer is still 0.
    if (auto* frame = dynamic_cast<CBaseWindow*>(GetParent()))
        frame->ActivateMainWindow(static_cast<int>(wParam), FALSE);
    return 0;
}

const CMessageMap* CVTMainWin::GetMessageMap() const
{
    using M = CMessageMap;
    // Built once, on the first call, and chained to CWnd's map, so messages not listed here are
    // still looked up there.
    static const CMessageMap map(CWnd::GetMessageMap(), {
        M::Message(VTM_SHOWITEM, &CVTMainWin::OnShowItem),
        M::Message(VTM_SHOWHISTORY, &CVTMainWin::OnShowHistory),
        M::Message(VTM_WHICHDISC, &CVTMainWin::OnWhichDisc),
        M::Message(VTM_SHOWYOURSELF, &CVTMainWin::OnShowYourself),
    });
    return &map;
}

// A main window that shows nothing leaves the object; the message's sender
// frees it.
LRESULT CVTMainWin::OnShowItem(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CVTMainWin::OnShowHistory(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CVTMainWin::OnWhichDisc(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CVTMainWin::OnShowYourself(WPARAM wParam, LPARAM lParam)
{
    return ShowMainWindow(wParam, lParam);
}

BOOL CVTMainWin::OnQueryNewPalette()
{
    return RealizeSecondPalette(FALSE);
}

void CVTMainWin::OnPaletteChanged(CWnd* focusWnd)
{
    // A change made by this window itself is skipped, since realising again in answer could
    // announce yet another change.
    if (focusWnd != this)
        RealizeSecondPalette(TRUE);
}

BOOL CVTMainWin::RealizeSecondPalette(BOOL forceRedraw)
{
    CPalette* palette = ToolkitServices().GetSecondPalette();
    if (!m_hWnd || !palette)
        return TRUE;
    CClientDC dc(this);
    CPalette* previous = dc.SelectPalette(palette, FALSE);
    const UINT changed = dc.RealizePalette();
    // The DC is temporary, so its former palette goes back once the realising is done; the system
    // entries stay mapped.
    if (previous)
        dc.SelectPalette(previous, FALSE);
    if (changed > 0 || forceRedraw)
        RedrawTopLevel();
    return TRUE;
}

void CVTMainWin::RedrawTopLevel()
{
    // Without RDW_UPDATENOW this only invalidates; the painting follows with later WM_PAINT
    // messages.
    if (CWnd* top = GetTopLevelParent())
        top->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_NOERASE);
}

CPaletteMainWin::~CPaletteMainWin()
{
    // The window goes here, while m_ownPalette and this class's overrides still exist; both are
    // gone when the base destructor runs.
    DestroyWindow();
}

void CPaletteMainWin::BuildPalette(CPalette* extraPalette) { m_ownPalette = JoinedPalette(extraPalette); }

UINT CPaletteMainWin::RealizeOwnPalette(CDC* dc, BOOL background, BOOL forceRedraw)
{
    // Nothing is realised while a hot spot sound has a window, or before this window exists, even
    // when the caller brings a DC.
    if (const CHotSpotSound* sound = HotSpotSound(); (sound && sound->Window()) || !m_hWnd)
        return 0;
    std::unique_ptr<CClientDC> ownDc;
    if (!dc) {
        ownDc = std::make_unique<CClientDC>(this);
        dc = ownDc.get();
    }
    // This path ignores `forceRedraw` and answers 0, as no entry was changed.
    if (!m_ownPalette) {
        if (CPalette* appPalette = ToolkitServices().GetAppPalette())
            dc->SelectPalette(appPalette, TRUE);
        return 0;
    }
    // The palette stays selected on return, so a caller that passed its own DC can go on drawing
    // with it.
    dc->SelectPalette(m_ownPalette.get(), background);
    const UINT changed = dc->RealizePalette();
    // A background call does not redraw on its own: 12 changed entries with `background` set and
    // no `forceRedraw` just answer 12.
    if ((changed > 0 && !background) || forceRedraw)
        RedrawTopLevel();
    return changed;
}

BOOL CPaletteMainWin::OnQueryNewPalette()
{
    RealizeOwnPalette(nullptr, FALSE, FALSE);
    return TRUE;
}

void CPaletteMainWin::OnPaletteChanged(CWnd* focusWnd)
{
    CWnd* top = GetTopLevelParent();
    // Changes from this window's own top-level window or its descendants are ignored, which covers
    // the ones made here. A null `focusWnd` counts as a foreign change.
    if (focusWnd && (focusWnd == top || (top && top->IsChild(focusWnd))))
        return;
    RealizeOwnPalette(nullptr, FALSE, TRUE);
}
