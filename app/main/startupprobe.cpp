#include "app/main/startupprobe.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "app/main/controller.h"
#include "robotlink/robotlinkholder.h"

StartupProbe::StartupProbe(const QStringList& arguments) {
    sinceStart_.start();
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
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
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
    auto* timer = new QTimer(window);
    timer->setInterval(50);
    auto waited = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, window, [this, window, timer, waited, shownAt] {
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
        std::printf("TOLVANE_SHOWN elapsed_ms=%lld rss_kb=%ld link=%d\n", static_cast<long long>(shownAt),
                    residentKilobytes(), link);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    timer->start();
}
