#pragma once
// CProgressCtrl: a bar showing a position from 0 to 100, drawn as blocks in
// the highlight colour, or as one smooth bar with PBS_SMOOTH.

#include "platform/ui/CWnd.h"

inline constexpr DWORD PBS_SMOOTH = 0x0001;

inline constexpr UINT PBM_SETPOS = WM_USER + 2;
inline constexpr UINT PBM_GETPOS = WM_USER + 8;

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    CProgressCtrl();
    ~CProgressCtrl() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The position is kept inside the range; returns the old position.
    int SetPos(int position);
    int GetPos() const;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr int kLower = 0;
    static constexpr int kUpper = 100;

    int Move(int position);
    void Paint();

    int m_position = 0;
};
