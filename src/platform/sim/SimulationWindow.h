#pragma once
// The framework window that runs one built-in simulation: a timer moves it
// on 25 times a second, the mouse changes it (each kind says how), the R
// key or the right button resets it, and it paints itself with its title
// and a hint line. Each kind is a subclass (Simulations.h) that steps, draws
// and takes the mouse in its own terms. The window owns its palette (the
// colours it draws with), which the simulation service hands out.

#include "platform/sim/SimulationFile.h"
#include "platform/ui/CPalette.h"
#include "platform/ui/CWnd.h"

#include <memory>

class QPainter;
class QSize;

class SimulationWindow : public CWnd {
public:
    explicit SimulationWindow(SimulationDescription description);
    ~SimulationWindow() override;

    // A hidden child window of the parent at the rectangle (parent client
    // coordinates).
    BOOL CreateIn(CWnd* parent, const RECT& rect);
    const SimulationDescription& Description() const { return m_description; }
    CPalette* GetPalette();
    // Moves the simulation on by `seconds` (the timer calls it; tests too).
    void Advance(double seconds);

    virtual void Reset() = 0;

protected:
    virtual void Step(double seconds) = 0;
    virtual void Draw(QPainter& painter, const QSize& size) const = 0;
    virtual const char* Hint() const = 0;
    virtual void Press(int, int, const QSize&) {}
    virtual void Drag(int, int, const QSize&) {}
    virtual void Release() {}

    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR id) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;

    SimulationDescription m_description;

private:
    QSize ClientSize() const;
    std::unique_ptr<CPalette> m_palette;
    bool m_pressed = false;
};

// A window for the description's kind (not yet created).
std::unique_ptr<SimulationWindow> MakeSimulationWindow(const SimulationDescription& description);
