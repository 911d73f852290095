#pragma once
// CTimeTravelMainWin: the time line's main window (8006, "Main Time Frame
// Window"). It holds the time-frame panel at the bottom, centred, and the
// thumbnail view above it, and answers the navigation messages addressed to
// the time line: 0x40E (the toolbar's Time Frame button: a Go Back entry of
// the frame on show, then the frame makes the window current), 0x410 (a
// "tf:" link: the panel shows and runs the link's date code) and 0x407 (Go
// Back to a time frame; the frame shown again goes back on the list), all
// through its message map. The window owns the panel and the view.

#include "shell/CPalMnWn.h"

#include <memory>

class CTimeFrameThumbnailView;
class CTimeMachineWin;

class CTimeTravelMainWin : public CVTMainWin {
public:
    CTimeTravelMainWin();
    ~CTimeTravelMainWin() override;

    BOOL CreateMainWin(const RECT& rect, CWnd* parent) override;
    void Print() override;
    void Activate(BOOL becomingCurrent) override;
    LRESULT ShowMainWindow(WPARAM wParam, LPARAM lParam) override;

    CTimeMachineWin* GetPanel() const { return m_panel.get(); }
    CTimeFrameThumbnailView* GetView() const { return m_view.get(); }
    // How many times the window has laid its children out.
    int GetLayoutCount() const { return m_layoutCount; }

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    const CMessageMap* GetMessageMap() const override;

private:
    LRESULT OnGoToTimeFrame(WPARAM wParam, LPARAM lParam);
    LRESULT OnGoBack(WPARAM wParam, LPARAM lParam);
    void LayOut(int cx, int cy);
    void ActivateSelf();
    // Puts the frame on show on Go Back unless the newest entry already
    // holds it (a Find has recorded it, Go Back has just brought it back, or
    // the toolbar button is pressed again while the time line is on show).
    void RecordShownFrame();

    std::unique_ptr<CTimeMachineWin> m_panel;
    std::unique_ptr<CTimeFrameThumbnailView> m_view;
    CRect m_panelRect;
    CRect m_viewRect;
    int m_layoutCount = 0;
};
