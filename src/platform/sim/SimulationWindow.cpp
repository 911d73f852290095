/*
 * Holds what the simulation windows share: creation, timer, palette, painting and input, with the
 * model itself left to the subclass's virtual methods. The timer started in OnCreate calls
 * Advance, which calls Step, and then asks for a repaint; OnPaint fills the background, lets the
 * subclass Draw, and adds the text strip below. The mouse handlers pass on to Press, Drag and
 * Release and keep m_pressed, which holds the model still while the button is down. Drawing and
 * mouse handling use the same ClientSize, so their coordinates agree.
 */
#include "platform/sim/SimulationWindow.h"

#include "platform/core/QtText.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/DcPainter.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowDC.h"

#include <QColor>
#include <QPainter>
#include <QSize>

#include <vector>

namespace {

constexpr UINT_PTR kStepTimer = 1;
constexpr UINT kStepMs = 40;
constexpr int kTextHeight = 16;

// The colours every simulation draws with.
const std::vector<QColor>& SimulationColours()
{
    // The order matters: OnPaint takes entry 0 as the background and entry 1 as the text colour.
    static const std::vector<QColor> colours = {
        QColor(255, 249, 224), QColor(80, 40, 68),  QColor(0, 0, 0),      QColor(255, 255, 255),
        QColor(200, 60, 40),   QColor(40, 110, 200), QColor(60, 160, 70), QColor(230, 190, 40),
        QColor(150, 150, 150), QColor(90, 60, 30),   QColor(20, 20, 60),  QColor(250, 230, 120),
    };
    return colours;
}

}  // namespace

SimulationWindow::SimulationWindow(SimulationDescription description) : m_description(std::move(description)) {}

SimulationWindow::~SimulationWindow() = default;

BOOL SimulationWindow::CreateIn(CWnd* parent, const RECT& rect)
{
    LPCTSTR cls = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW));
    return Create(cls, m_description.title.c_str(), WS_CHILD | WS_CLIPSIBLINGS, rect, parent, 0);
}

// Built on the first call and kept; the pointer stays the window's own. After a failure nothing is
// stored, so the next call tries again.
CPalette* SimulationWindow::GetPalette()
{
    if (!m_palette) {
        const auto& colours = SimulationColours();
        std::vector<BYTE> block(sizeof(LOGPALETTE) + colours.size() * sizeof(PALETTEENTRY));
        auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
        logical->palVersion = 0x300;
        logical->palNumEntries = static_cast<WORD>(colours.size());
        auto* entries = reinterpret_cast<PALETTEENTRY*>(block.data() + offsetof(LOGPALETTE, palPalEntry));
        for (std::size_t i = 0; i < colours.size(); ++i)
            entries[i] = PALETTEENTRY{static_cast<BYTE>(colours[i].red()), static_cast<BYTE>(colours[i].green()),
                                      static_cast<BYTE>(colours[i].blue()), 0};
        auto palette = std::make_unique<CPalette>();
        if (!palette->CreatePalette(logical))
            return nullptr;
        m_palette = std::move(palette);
    }
    return m_palette.get();
}

void SimulationWindow::Advance(double seconds)
{
    if (!m_pressed)
        Step(seconds);
}

QSize SimulationWindow::ClientSize() const
{
    RECT client{};
    GetClientRect(&client);
    // Leaves out the text strip at the bottom, so the height is negative in a window lower than
    // the strip.
    return QSize(client.right - client.left, client.bottom - client.top - kTextHeight);
}

int SimulationWindow::OnCreate(LPCREATESTRUCT cs)
{
    if (CWnd::OnCreate(cs) == -1)
        return -1;
    SetTimer(kStepTimer, kStepMs);
    return 0;
}

void SimulationWindow::OnDestroy()
{
    KillTimer(kStepTimer);
    CWnd::OnDestroy();
}

void SimulationWindow::OnTimer(UINT_PTR id)
{
    if (id != kStepTimer) {
        CWnd::OnTimer(id);
        return;
    }
    // Each tick counts as 0.04 seconds however late it comes, so a busy system slows the
    // simulation instead of giving the model a larger, less exact step.
    Advance(kStepMs / 1000.0);
    Invalidate(FALSE);
}

// Reports the background as done, because OnPaint fills the whole client area itself; erasing
// first would flicker.
BOOL SimulationWindow::OnEraseBkgnd(CDC*) { return TRUE; }

void SimulationWindow::OnPaint()
{
    CPaintDC dc(this);
    DcPainter painter(dc);
    if (!painter)
        return;
    const QSize size = ClientSize();
    painter->fillRect(0, 0, size.width(), size.height() + kTextHeight, SimulationColours()[0]);
    painter->setRenderHint(QPainter::Antialiasing);
    // Keeps the subclass's pens, brushes and other painter changes away from the title and hint
    // drawn afterwards.
    painter->save();
    Draw(*painter, size);
    painter->restore();
    painter->setPen(SimulationColours()[1]);
    painter->drawText(QRect(4, size.height(), size.width() - 8, kTextHeight), Qt::AlignVCenter | Qt::AlignLeft,
                      ToQString(std::string_view(m_description.title)));
    painter->drawText(QRect(4, size.height(), size.width() - 8, kTextHeight), Qt::AlignVCenter | Qt::AlignRight,
                      QString::fromLatin1(Hint()));
}

void SimulationWindow::OnLButtonDown(UINT, CPoint point)
{
    m_pressed = true;
    // With the capture, moves and the release still arrive when the pointer leaves the window;
    // otherwise m_pressed could stay set and the model would stand still.
    SetCapture();
    Press(point.x, point.y, ClientSize());
    Invalidate(FALSE);
}

void SimulationWindow::OnMouseMove(UINT, CPoint point)
{
    if (!m_pressed)
        return;
    Drag(point.x, point.y, ClientSize());
    Invalidate(FALSE);
}

void SimulationWindow::OnLButtonUp(UINT, CPoint)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    ReleaseCapture();
    Release();
}

void SimulationWindow::OnRButtonDown(UINT, CPoint)
{
    Reset();
    Invalidate(FALSE);
}

void SimulationWindow::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    if (ch == 'R') {
        Reset();
        Invalidate(FALSE);
        return;
    }
    CWnd::OnKeyDown(ch, repeatCount, flags);
}
