// The built-in simulations: a pendulum, a projectile, planets about a star
// and predators and their prey, each stepping its own small model.

#include "platform/sim/SimulationWindow.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QSize>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <numbers>
#include <vector>

namespace {

constexpr double kDegrees = std::numbers::pi / 180;
// These colours repeat entries of SimulationColours in SimulationWindow.cpp, from which the
// palette is built, so a change has to be made in both places.
const QColor kInk(80, 40, 68);
const QColor kRed(200, 60, 40);
const QColor kBlue(40, 110, 200);
const QColor kGreen(60, 160, 70);
const QColor kYellow(230, 190, 40);
const QColor kGrey(150, 150, 150);
const QColor kBrown(90, 60, 30);
const QColor kNight(20, 20, 60);

// Drag the bob to a new angle; it swings from there when let go.
class PendulumWindow : public SimulationWindow {
public:
    using SimulationWindow::SimulationWindow;
    void Reset() override
    {
        m_angle = m_description.Parameter("angle") * kDegrees;
        m_speed = 0;
    }

protected:
    // The speed is updated first and the angle then moves with the new speed; the other order
    // would make an undamped swing grow. With the defaults at 30 degrees the acceleration is -9.81
    // / 2 * 0.5 = -2.45 radians per second squared, so the first substep of 0.005 seconds gives a
    // speed of about -0.0123.
    void Step(double seconds) override
    {
        const double g = m_description.Parameter("gravity");
        const double length = m_description.Parameter("length");
        const double damping = m_description.Parameter("damping");
        constexpr int kSubsteps = 8;
        const double dt = seconds / kSubsteps;
        for (int i = 0; i < kSubsteps; ++i) {
            m_speed += (-g / length * std::sin(m_angle) - damping * m_speed) * dt;
            m_angle += m_speed * dt;
        }
    }
    void Draw(QPainter& painter, const QSize& size) const override
    {
        const QPointF pivot = Pivot(size);
        const double reach = Reach(size);
        // Angle 0 hangs straight down: y grows downwards on the screen, so the cosine is added.
        const QPointF bob(pivot.x() + reach * std::sin(m_angle), pivot.y() + reach * std::cos(m_angle));
        painter.setPen(QPen(kInk, 2));
        painter.drawLine(QPointF(pivot.x() - 30, pivot.y()), QPointF(pivot.x() + 30, pivot.y()));
        painter.drawLine(pivot, bob);
        painter.setBrush(kRed);
        painter.drawEllipse(bob, 10, 10);
    }
    const char* Hint() const override { return "drag the bob; R resets"; }
    // A press already counts as a drag, so the bob jumps to the pointer's direction at once.
    void Press(int x, int y, const QSize& size) override { Drag(x, y, size); }
    void Drag(int x, int y, const QSize& size) override
    {
        const QPointF pivot = Pivot(size);
        // The arguments are x before y because the angle is measured from straight down: a pointer
        // 50 right of and 50 below the pivot gives 45 degrees. Its distance from the pivot does
        // not matter.
        m_angle = std::atan2(x - pivot.x(), y - pivot.y());
        m_speed = 0;
    }

private:
    static QPointF Pivot(const QSize& size) { return QPointF(size.width() / 2.0, 12); }
    // The drawn length follows the window alone; the length parameter changes only how fast the
    // bob swings.
    static double Reach(const QSize& size) { return std::max(20.0, size.height() * 0.8); }
    double m_angle = 0;
    double m_speed = 0;
};

// Click to aim and fire; the shot leaves its track.
class ProjectileWindow : public SimulationWindow {
public:
    using SimulationWindow::SimulationWindow;
    // Restores the file's angle and fires at once, so a shot is in the air right after a reset.
    void Reset() override
    {
        m_aim = m_description.Parameter("angle") * kDegrees;
        Fire();
    }

protected:
    void Step(double seconds) override
    {
        if (m_landed)
            return;
        const double g = m_description.Parameter("gravity");
        const double drag = m_description.Parameter("drag");
        constexpr int kSubsteps = 4;
        const double dt = seconds / kSubsteps;
        // Each substep changes the velocity before the position. With the defaults vy starts at
        // 17.68, falls by 0.098 in the first 0.01 seconds, and lifts the shot about 0.176 metres.
        // The loop ends on landing, so the shot does not slide on.
        for (int i = 0; i < kSubsteps && !m_landed; ++i) {
            m_vx -= drag * m_vx * dt;
            m_vy -= (g + drag * m_vy) * dt;
            m_x += m_vx * dt;
            m_y += m_vy * dt;
            if (m_y <= 0) {
                m_y = 0;
                m_landed = true;
            }
        }
        // One point is kept for each step, not each substep. After the landing Step returns early,
        // so the track stops growing.
        m_track.push_back(QPointF(m_x, m_y));
    }
    void Draw(QPainter& painter, const QSize& size) const override
    {
        const double scale = Scale(size);
        const double ground = size.height() - 10.0;
        // Turns metres into pixels, with the origin 10 pixels from the left on the ground line and
        // y turned upwards.
        auto place = [&](QPointF p) { return QPointF(10 + p.x() * scale, ground - p.y() * scale); };
        painter.fillRect(QRectF(0, ground, size.width(), 10), kGreen);
        painter.setPen(QPen(kInk, 3));
        painter.drawLine(place({0, 0}), place({0, 0}) + QPointF(20 * std::cos(m_aim), -20 * std::sin(m_aim)));
        painter.setPen(QPen(kGrey, 1, Qt::DashLine));
        for (std::size_t i = 1; i < m_track.size(); ++i)
            painter.drawLine(place(m_track[i - 1]), place(m_track[i]));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBrown);
        painter.drawEllipse(place({m_x, m_y}), 5, 5);
    }
    const char* Hint() const override { return "click to aim and fire; R resets"; }
    void Press(int x, int y, const QSize& size) override
    {
        const double dx = x - 10.0;
        const double dy = (size.height() - 10.0) - y;
        // A pointer up and to the left gives more than 90 degrees and becomes 89; one below the
        // ground line gives a negative angle and becomes 1. The shot thus always goes up and to
        // the right.
        m_aim = std::clamp(std::atan2(dy, dx), 1 * kDegrees, 89 * kDegrees);
        Fire();
    }

private:
    double Scale(const QSize& size) const
    {
        // The range of a shot without drag fits the width.
        const double v = m_description.Parameter("speed");
        // This is the range at 45 degrees, the longest one. The defaults give 25 * 25 / 9.81 =
        // 63.7 metres, so a width of 320 gets 300 / 63.7 = 4.7 pixels a metre. The limits below
        // keep very short ranges from being blown up and the scale positive in a narrow window.
        const double range = v * v / m_description.Parameter("gravity");
        return std::max(0.01, (size.width() - 20) / std::max(range, 1.0));
    }
    void Fire()
    {
        const double v = m_description.Parameter("speed");
        m_x = m_y = 0;
        m_vx = v * std::cos(m_aim);
        m_vy = v * std::sin(m_aim);
        m_landed = false;
        // Drops the earlier track and starts with the launch point, so the first step already has
        // a line to draw.
        m_track.assign(1, QPointF(0, 0));
    }
    double m_aim = 0;
    double m_x = 0, m_y = 0, m_vx = 0, m_vy = 0;
    // Starts as landed, so Step does nothing until Fire has set a velocity.
    bool m_landed = true;
    std::vector<QPointF> m_track;
};

// Planets on circular orbits at Kepler's rates; a click pauses or goes on.
class OrbitsWindow : public SimulationWindow {
public:
    using SimulationWindow::SimulationWindow;
    void Reset() override
    {
        // The cast drops a fraction, so 4.7 planets become 4; the lower bound of 1 in the file's
        // rules leaves at least one.
        m_angles.assign(static_cast<std::size_t>(m_description.Parameter("planets")), 0);
        // The starting angles are 1.3 radians apart, so the planets do not begin in one line.
        for (std::size_t i = 0; i < m_angles.size(); ++i)
            m_angles[i] = i * 1.3;
        m_paused = false;
    }

protected:
    void Step(double seconds) override
    {
        if (m_paused)
            return;
        // Planet i has the relative radius i + 1, and its angular rate falls with that radius to
        // the power 1.5: the fourth planet turns at 1 / 8 of the first one's rate.
        const double rate = std::sqrt(m_description.Parameter("star")) * m_description.Parameter("speed");
        for (std::size_t i = 0; i < m_angles.size(); ++i)
            m_angles[i] += seconds * rate / std::pow(static_cast<double>(i + 1), 1.5);
    }
    void Draw(QPainter& painter, const QSize& size) const override
    {
        painter.fillRect(QRect(QPoint(0, 0), size), kNight);
        const QPointF centre(size.width() / 2.0, size.height() / 2.0);
        // Dividing by one more than the number of planets leaves a free ring outside the last
        // orbit. Four planets in a drawing area 224 high give 112 / 5 = 22.4 pixels a step and an
        // outer radius of 89.6.
        const double step = std::min(size.width(), size.height()) / 2.0 / (m_angles.size() + 1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kYellow);
        painter.drawEllipse(centre, step * 0.4, step * 0.4);
        const QColor colours[] = {kRed, kBlue, kGreen, kGrey, kBrown};
        for (std::size_t i = 0; i < m_angles.size(); ++i) {
            const double radius = step * (i + 1);
            painter.setPen(QPen(kGrey, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, radius, radius);
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours[i % std::size(colours)]);
            painter.drawEllipse(centre + QPointF(radius * std::cos(m_angles[i]), -radius * std::sin(m_angles[i])), 5, 5);
        }
    }
    const char* Hint() const override { return "click pauses; R resets"; }
    void Press(int, int, const QSize&) override { m_paused = !m_paused; }

private:
    std::vector<double> m_angles;
    bool m_paused = false;
};

// Prey and predators after Lotka and Volterra, drawn as two curves over
// time; a click sets the prey to the height clicked.
class PredatorsWindow : public SimulationWindow {
public:
    using SimulationWindow::SimulationWindow;
    void Reset() override
    {
        m_prey = m_description.Parameter("prey");
        m_predators = m_description.Parameter("predators");
        m_history.clear();
    }

protected:
    void Step(double seconds) override
    {
        const double birth = m_description.Parameter("birth");
        const double capture = m_description.Parameter("catch");
        const double growth = m_description.Parameter("growth");
        const double death = m_description.Parameter("death");
        constexpr int kSubsteps = 10;
        // Model time runs at twice real time: a tick of 0.04 seconds makes ten substeps of 0.008.
        const double dt = seconds * 2 / kSubsteps;
        for (int i = 0; i < kSubsteps; ++i) {
            // Both new values are worked out from the old pair before either is stored. With the
            // defaults of 40 and 9 the prey gain (44 - 14.4) * 0.008 = 0.24, while the predators'
            // growth and death are both 3.6 and cancel out.
            const double prey = m_prey + (birth * m_prey - capture * m_prey * m_predators) * dt;
            const double predators = m_predators + (growth * m_prey * m_predators - death * m_predators) * dt;
            // Every term is a multiple of its own population, so one that reaches 0 stays there; a
            // click can bring back the prey, but only a reset the predators.
            m_prey = std::clamp(prey, 0.0, kCeiling);
            m_predators = std::clamp(predators, 0.0, kCeiling);
        }
        m_history.push_back({m_prey, m_predators});
        // At 25 steps a second 300 points are 12 seconds. Until then the curves grow to the right;
        // afterwards the oldest point goes and they scroll.
        if (m_history.size() > kHistory)
            m_history.pop_front();
    }
    void Draw(QPainter& painter, const QSize& size) const override
    {
        // The scale follows the highest value still held, so the curves shrink or stretch as peaks
        // come and go.
        const double top = std::max(1.0, Top());
        auto place = [&](std::size_t i, double value) {
            return QPointF(i * size.width() / static_cast<double>(kHistory), size.height() - value / top * (size.height() - 4));
        };
        painter.setPen(QPen(kGrey, 1));
        painter.drawLine(QPointF(0, size.height() - 1), QPointF(size.width(), size.height() - 1));
        for (int curve = 0; curve < 2; ++curve) {
            painter.setPen(QPen(curve == 0 ? kGreen : kRed, 2));
            for (std::size_t i = 1; i < m_history.size(); ++i)
                painter.drawLine(place(i - 1, m_history[i - 1][curve]), place(i, m_history[i][curve]));
        }
    }
    const char* Hint() const override { return "green prey, red predators; click sets the prey"; }
    void Press(int, int y, const QSize& size) override
    {
        const double top = std::max(1.0, Top());
        // Uses the same top as Draw: with 44 at the top, a click half way up sets the prey to 22.
        // The lower limit of 1 keeps a click at the bottom from wiping them out, and the divisor
        // is at least 1 for a window without height.
        m_prey = std::clamp((size.height() - y) * top / std::max(1, size.height()), 1.0, kCeiling);
    }

private:
    static constexpr double kCeiling = 100000;
    static constexpr std::size_t kHistory = 300;
    double Top() const
    {
        // Starts from the current values because the history is empty after a reset. The factor
        // below leaves some room above the highest point.
        double top = std::max(m_prey, m_predators);
        for (const auto& point : m_history)
            top = std::max({top, point[0], point[1]});
        return top * 1.1;
    }
    double m_prey = 0;
    double m_predators = 0;
    std::deque<std::array<double, 2>> m_history;
};

}  // namespace

// The caller owns the result and still has to create the window with CreateIn. Each kind needs a
// case here, since Reset is called on the pointer without a check.
std::unique_ptr<SimulationWindow> MakeSimulationWindow(const SimulationDescription& description)
{
    std::unique_ptr<SimulationWindow> window;
    switch (description.kind) {
    case SimulationKind::Pendulum: window = std::make_unique<PendulumWindow>(description); break;
    case SimulationKind::Projectile: window = std::make_unique<ProjectileWindow>(description); break;
    case SimulationKind::Orbits: window = std::make_unique<OrbitsWindow>(description); break;
    case SimulationKind::Predators: window = std::make_unique<PredatorsWindow>(description); break;
    }
    // Loads the starting state from the parameters. The base constructor could not do it, as a
    // virtual call there does not reach the subclass.
    window->Reset();
    return window;
}
