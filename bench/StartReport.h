#pragma once
// What a program started by vt_startup_bench reports on standard output,
// one line each: "main T" at the start of main, "mapped T" when its first
// top-level window is exposed (the window system has mapped it), "painted
// T KB" when the message loop first goes idle with everything painted and
// "settled KB" a second later, T being the steady clock in seconds and KB
// the resident memory. vt97 and the minimal Qt program report the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace startreport {

inline double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Resident memory of this process, in KB.
inline long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

inline void Report(const char* what, double at)
{
    std::printf("%s %.6f\n", what, at);
    std::fflush(stdout);
}

inline void ReportPainted()
{
    std::printf("painted %.6f %ld\n", Now(), ResidentKb());
    std::fflush(stdout);
}

inline void ReportSettled()
{
    std::printf("settled %ld\n", ResidentKb());
    std::fflush(stdout);
}

// Reports "mapped" at the first expose of a top-level window, then leaves.
class FirstExpose : public QObject {
public:
    static void Install() { QCoreApplication::instance()->installEventFilter(new FirstExpose); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            if (auto* window = qobject_cast<QWindow*>(object); window && window->isTopLevel() && window->isExposed()) {
                Report("mapped", Now());
                QCoreApplication::instance()->removeEventFilter(this);
                deleteLater();
            }
        }
        return false;
    }
};

} // namespace startreport
