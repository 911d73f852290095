// A menu bar selected from the keyboard: Alt pressed and released on its
// own highlights the first menu of the bar, and the next keys choose a menu.

#include "platform/ui/MenuData.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowState.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

const char* const SelectedProperty = "vtKeyboardSelected";

// The application's style, except that the highlighted menu of a bar the
// keyboard selected is drawn as an open one is: the style shows no mere
// highlight.
class MenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget &&
            widget->property(SelectedProperty).toBool()) {
            QStyleOptionMenuItem shown = *item;
            shown.state |= State_Sunken;
            QProxyStyle::drawControl(element, &shown, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

struct Selection {
    HWND window = nullptr;
    QPointer<QMenuBar> bar;
    int index = 0; // the highlighted action of the bar
    // Alt ended the selection: its release selects nothing.
    bool altEnded = false;
};

Selection& Current()
{
    static Selection selection;
    return selection;
}

QMenuBar* BarOf(HWND window)
{
    WindowState* s = StateOf(window);
    if (!s || !s->menu || !s->menuBar || !s->menuBar->isVisible() || s->menuBar->actions().isEmpty())
        return nullptr;
    return s->menuBar;
}

// The bar highlights the action the pointer is over: a move over the
// action's middle highlights it without opening its menu.
void Highlight(QMenuBar& bar, int index)
{
    QAction* action = bar.actions().value(index);
    if (!action)
        return;
    const QPointF middle = bar.actionGeometry(action).center();
    QMouseEvent move(QEvent::MouseMove, middle, bar.mapToGlobal(middle), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &move);
}

void ClearHighlight(QMenuBar& bar)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&bar, &leave);
}

void End(bool clearHighlight)
{
    Selection& s = Current();
    if (s.bar) {
        s.bar->setProperty(SelectedProperty, false);
        if (clearHighlight)
            ClearHighlight(*s.bar);
        s.bar->update();
    }
    s.window = nullptr;
    s.bar = nullptr;
}

// The bar's highlight is still the selection's (a mouse over the bar or a
// menu it opened takes it over).
bool StillSelected(const Selection& s)
{
    return s.window && s.bar && BarOf(s.window) == s.bar && s.bar->activeAction() == s.bar->actions().value(s.index);
}

char LetterOf(UINT key)
{
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return static_cast<char>(key);
    return 0;
}

bool TakeKeyDown(Selection& s, UINT key)
{
    QMenuBar& bar = *s.bar;
    const int count = static_cast<int>(bar.actions().size());
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        s.index = (s.index + (key == VK_LEFT ? count - 1 : 1)) % count;
        Highlight(bar, s.index);
        return true;
    case VK_DOWN:
    case VK_UP:
    case VK_RETURN:
    case VK_SPACE: {
        QAction* action = bar.actions().value(s.index);
        End(false);
        if (action && action->isEnabled() && action->menu())
            OpenMenuOfBar(bar, *action);
        return true;
    }
    case VK_ESCAPE: End(true); return true;
    case VK_SHIFT: return true; // a letter may come with it
    case VK_MENU:
        End(true);
        s.altEnded = true;
        return true;
    default: break;
    }
    if (const char letter = LetterOf(key)) {
        const HWND window = s.window;
        End(true);
        if (!OpenMenuBarByKey(window, letter)) {
            MessageBeep(0);
            SelectMenuBarByKeyboard(window);
        }
        return true;
    }
    End(true);
    return false;
}

} // namespace

QStyle* MenuBarDrawing()
{
    // Made once, and deleted with the application after the windows.
    static QPointer<MenuBarStyle> style;
    if (!style) {
        style = new MenuBarStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

bool SelectMenuBarByKeyboard(HWND window)
{
    QMenuBar* bar = BarOf(window);
    if (!bar)
        return false;
    Selection& s = Current();
    if (s.bar && s.bar != bar)
        End(true);
    bar->setProperty(SelectedProperty, true);
    s.window = window;
    s.bar = bar;
    s.index = 0;
    s.altEnded = false;
    Highlight(*bar, 0);
    return true;
}

bool MenuBarSelectionTakesKey(HWND focusTopLevel, UINT virtualKey, bool down)
{
    Selection& s = Current();
    if (!s.window) {
        if (!down && virtualKey == VK_MENU && s.altEnded) {
            s.altEnded = false;
            return true;
        }
        if (down && virtualKey != VK_MENU)
            s.altEnded = false;
        return false;
    }
    if (!StillSelected(s)) {
        End(false);
        return false;
    }
    if (focusTopLevel != s.window) {
        End(true);
        return false;
    }
    return down ? TakeKeyDown(s, virtualKey) : true;
}

void EndMenuBarSelection()
{
    Selection& s = Current();
    if (s.window)
        End(StillSelected(s));
    s.altEnded = false;
}
