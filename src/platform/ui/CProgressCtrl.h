#pragma once
// CProgressCtrl: a bar showing a position within a range (0 to 100 until
// set otherwise), drawn as blocks in the highlight colour, or as one
// smooth bar with PBS_SMOOTH.

#include "platform/ui/CWnd.h"

inline constexpr DWORD PBS_SMOOTH = 0x0001;

inline constexpr UINT PBM_SETRANGE = WM_USER + 1;
inline constexpr UINT PBM_SETPOS = WM_USER + 2;
inline constexpr UINT PBM_DELTAPOS = WM_USER + 3;
inline constexpr UINT PBM_SETSTEP = WM_USER + 4;
inline constexpr UINT PBM_STEPIT = WM_USER + 5;
inline constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
inline constexpr UINT PBM_GETRANGE = WM_USER + 7;
inline constexpr UINT PBM_GETPOS = WM_USER + 8;

struct PBRANGE {
    int iLow = 0;
    int iHigh = 0;
};

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    CProgressCtrl();
    ~CProgressCtrl() override;

    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // The position is kept inside the range; each returns the old position.
    int SetPos(int position);
    int GetPos() const;
    int OffsetPos(int delta);
    int SetStep(int step);
    // Advances by the step, starting over from the bottom past the top.
    int StepIt();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int Move(int position);
    LRESULT ChangeRange(int lower, int upper);
    void Paint();
    // PBM_GETRANGE: fills the range when given one; the lower or upper end.
    LRESULT AnswerRange(bool lower, PBRANGE* range) const;
    // One step on, starting over from the bottom past the top.
    int StepFrom(int position) const;

    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
    int m_step = 10;
};
