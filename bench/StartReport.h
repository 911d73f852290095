#pragma once
// What a program started by vt_startup_bench reports on standard output,
// one line each: "main T" at the start of main, "mapped T" when its first
// top-level window is exposed (the window system has mapped it), "painted
// T KB C F" when the message loop first goes idle with everything painted
// and "settled KB" a second later, T being the steady clock in seconds, KB
// the resident memory, C the processor time the process has used, in
// seconds (which a busy machine stretches less than T), and F the page
// faults it has taken without reading the disc (each a page of memory or of
// a library touched for the first time). vt97 and the minimal Qt program
// report the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <sys/resource.h>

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

// User and system time of this process, in seconds.
inline double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Page faults this process has taken that needed no reading from disc.
inline long MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

inline void ReportPainted()
{
    std::printf("painted %.6f %ld %.6f %ld\n", Now(), ResidentKb(), ProcessorSeconds(), MinorFaults());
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
