#include "app/main/startupprobe.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/resource.h>

#include "app/main/controller.h"
#include "robotlink/robotlinkholder.h"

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

struct Step {
    const char* name;
    double cpuMs;
    qint64 wallMs;
    long rssKb;
};

std::vector<Step>& steps() {
    static std::vector<Step> all;
    return all;
}

QElapsedTimer& processClock() {
    static QElapsedTimer clock;
    if (!clock.isValid()) {
        clock.start();
    }
    return clock;
}

}  // namespace

StartupProbe::StartupProbe(const QStringList& arguments) {
    sinceStart_.start();
    processClock();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--startup-probe")) {
            probe_ = true;
        } else if (arg == QLatin1String("--grab") && i + 1 < arguments.size()) {
            grabFile_ = arguments.at(++i);
        } else if (arg == QLatin1String("--controller") && i + 1 < arguments.size()) {
            const QString endpoint = arguments.at(++i);
            const int colon = endpoint.lastIndexOf(QLatin1Char(':'));
            bool ok = false;
            const int port = endpoint.mid(colon + 1).toInt(&ok);
            if (colon > 0 && ok && port >= 0 && port <= 65535) {
                address_ = endpoint.left(colon);
                port_ = port;
            } else {
                std::fprintf(stderr, "Tolvane: --controller wants HOST:PORT, got %s\n", qPrintable(endpoint));
            }
        }
    }
}

long StartupProbe::residentKilobytes() {
    return statusKilobytes("VmRSS:");
}

long StartupProbe::peakKilobytes() {
    return statusKilobytes("VmHWM:");
}

double StartupProbe::cpuMilliseconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        return -1;
    }
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void StartupProbe::mark(const char* step) {
    steps().push_back({step, cpuMilliseconds(), processClock().elapsed(), residentKilobytes()});
}

void StartupProbe::printShownTexts(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
        }
        if (w->isVisibleTo(window) && !text.isEmpty()) {
            std::printf("TOLVANE_TEXT %s\n",
                        text.replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8().constData());
        }
    }
}

void StartupProbe::watch(QWidget* window) {
    if (!active()) {
        return;
    }
    const qint64 shownAt = sinceStart_.elapsed();
    const double shownCpu = cpuMilliseconds();
    const long shownPeak = peakKilobytes();
    const long shownRss = residentKilobytes();
    auto* timer = new QTimer(window);
    timer->setInterval(50);
    auto waited = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, window,
            [this, window, timer, waited, shownAt, shownCpu, shownPeak, shownRss] {
                *waited += 50;
                if (Controller::getInstance()->tcpState() < 0 && *waited < 3000) {
                    return;
                }
                timer->stop();
                const int link = MurakRobot::RobotLinkHolder::getInstance().getTcpState();
                if (!grabFile_.isEmpty()) {
                    window->grab().save(grabFile_);
                    printShownTexts(window);
                }
                double cpuBefore = 0;
                qint64 wallBefore = 0;
                for (const Step& step : steps()) {
                    std::printf("TOLVANE_STEP %s cpu_ms=%.1f wall_ms=%lld rss_kb=%ld\n", step.name,
                                step.cpuMs - cpuBefore, static_cast<long long>(step.wallMs - wallBefore),
                                step.rssKb);
                    cpuBefore = step.cpuMs;
                    wallBefore = step.wallMs;
                }
                std::printf("TOLVANE_SHOWN elapsed_ms=%lld rss_kb=%ld link=%d cpu_ms=%.1f peak_kb=%ld\n",
                            static_cast<long long>(shownAt), shownRss, link, shownCpu, shownPeak);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
    timer->start();
}
