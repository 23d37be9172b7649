// The yardstick of the start-up benchmark: a bare Qt window of the pendant's size, shown, measured
// the way the pendant measures itself, then closed.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include <sys/resource.h>

namespace {

long statusKilobytes(const char* key) {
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

double cpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1053, 600);
    window.show();
    const double cpu = cpuMilliseconds();
    const long peak = statusKilobytes("VmHWM:");
    const long rss = statusKilobytes("VmRSS:");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long faults = usage.ru_minflt + usage.ru_majflt;
    QTimer::singleShot(0, &app, [&, faults] {
        std::printf("TOLVANE_SHOWN elapsed_ms=0 rss_kb=%ld link=0 cpu_ms=%.1f peak_kb=%ld faults=%ld\n", rss, cpu,
                    peak, faults);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}
