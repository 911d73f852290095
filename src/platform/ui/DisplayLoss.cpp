#include "platform/ui/DisplayLoss.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

QtMessageHandler g_previous = nullptr;
std::function<int()>* g_end = nullptr;
bool g_gone = false;

bool OnGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

[[noreturn]] void EndForLostDisplay()
{
    g_gone = true;
    const int code = *g_end ? (*g_end)() : 0;
    std::fflush(nullptr);
    std::exit(code);
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previous)
        g_previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
    // Qt ends the process as soon as this returns; the program ends first,
    // and once only (a second warning while it ends leaves it to Qt).
    if (type == QtWarningMsg && g_end && !g_gone && OnGuiThread() &&
        IsDisplayLossWarning(message.toLocal8Bit().constData()))
        EndForLostDisplay();
}

} // namespace

DisplayLossWatch::DisplayLossWatch(std::function<int()> end) : m_end(std::move(end))
{
    // One watch at a time: a second one (a program run inside another's
    // loop, as tests do) leaves the first in charge.
    if (g_end)
        return;
    g_end = &m_end;
    g_previous = qInstallMessageHandler(HandleMessage);
}

DisplayLossWatch::~DisplayLossWatch()
{
    if (g_end != &m_end)
        return;
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    g_end = nullptr;
}

bool IsDisplayGone()
{
    return g_gone;
}

bool IsDisplayLossWarning(const char* text)
{
    if (!text)
        return false;
    for (const char* start : {"The X11 connection broke", "The Wayland connection broke",
                              "The Wayland connection experienced a fatal error"})
        if (std::strncmp(text, start, std::strlen(start)) == 0)
            return true;
    return false;
}
