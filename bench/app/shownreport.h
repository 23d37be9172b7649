// How the start-up benchmark's yardsticks measure themselves, as the pendant's start-up probe does:
// the CPU time so far, the resident memory and the page faults, printed on one line when the
// event loop first runs after the window was shown.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

#include <sys/resource.h>

namespace shownreport {

inline long statusKilobytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray head(key);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(head)) {
            return line.mid(head.size()).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// Reads the figures now, prints them from the event loop and quits it.
inline void reportShownAndQuit(QCoreApplication* app) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    const double cpu = ms(usage.ru_utime) + ms(usage.ru_stime);
    const long faults = usage.ru_minflt + usage.ru_majflt;
    const long peak = statusKilobytes("VmHWM:");
    const long rss = statusKilobytes("VmRSS:");
    QTimer::singleShot(0, app, [=] {
        std::printf("TOLVANE_SHOWN elapsed_ms=0 rss_kb=%ld link=0 cpu_ms=%.1f peak_kb=%ld faults=%ld\n", rss,
                    cpu, peak, faults);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

}  // namespace shownreport
