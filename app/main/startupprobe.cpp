/*
 * Collects start-up timings and, when the command line asks for it, brings the shown window to a
 * chosen state, reports on it and ends the program. Marks gather in one process-wide list, while
 * the constructor turns the arguments into members. watch takes the figures of the shown window at
 * once and leaves the rest to a repeating timer: wait for the link state, log in and open pages,
 * let them settle, print, quit. It therefore needs a running event loop, and the probe must
 * outlive that timer.
 */
#include "app/main/startupprobe.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/main/controller.h"
#include "app/main/screencensus.h"
#include "pages/editor/codemain.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/resultcode.h"
#include "robotlink/robotlinkholder.h"
#include "shell/tabbarmodel.h"
#include "store/loginmodel.h"
#include "widgets/basesecond.h"
#include "widgets/buttongroup.h"
#include "widgets/middlewidgetbase.h"

namespace {

// Reads a "Key:   <n> kB" line of /proc/self/status with plain system calls into a buffer on the
// stack: the probe marks every start-up step, and must not add allocations of its own to them.
long statusKilobytes(const char* key) {
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    char text[4096];
    std::size_t size = 0;
    ssize_t got = 0;
    // A read may return less than asked, so it repeats until end of file, an error or a full
    // buffer; one byte stays free for the terminating zero.
    while (size < sizeof(text) - 1 && (got = ::read(fd, text + size, sizeof(text) - 1 - size)) > 0) {
        size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    text[size] = '\0';
    const std::size_t keyLength = std::strlen(key);
    // Keys are compared at the start of a line and include their colon; strtol then skips the
    // blanks and stops at the unit, so "VmRSS:   5120 kB" gives 5120. A missing key gives -1, as
    // an unreadable file does.
    for (const char* line = text; *line != '\0';) {
        if (std::strncmp(line, key, keyLength) == 0) {
            return std::strtol(line + keyLength, nullptr, 10);
        }
        const char* end = std::strchr(line, '\n');
        if (end == nullptr) {
            break;
        }
        line = end + 1;
    }
    return -1;
}

// How long an opened page is given to build and lay out what it shows before the picture.
constexpr int kPageSettleMs = 500;

// The figures are process totals at the moment of the mark; the report turns them into per-step
// differences. name is kept as a bare pointer, so the text must live until the report, as a string
// literal does.
struct Step {
    const char* name;
    double cpuMs;
    qint64 wallMs;
    long rssKb;
    long faults;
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

// elapsed_ms counts from here. Unknown arguments are passed over, and so is an option whose value
// is missing at the end. ++i consumes a value, so one that looks like an option is not read as
// one.
StartupProbe::StartupProbe(const QStringList& arguments) {
    sinceStart_.start();
    processClock();
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--startup-probe")) {
            probe_ = true;
        } else if (arg == QLatin1String("--grab") && i + 1 < arguments.size()) {
            grabFile_ = arguments.at(++i);
        } else if (arg == QLatin1String("--page") && i + 1 < arguments.size()) {
            page_ = arguments.at(++i);
        } else if (arg == QLatin1String("--module") && i + 1 < arguments.size()) {
            module_ = arguments.at(++i);
        } else if (arg == QLatin1String("--login") && i + 1 < arguments.size()) {
            user_ = arguments.at(++i);
        } else if (arg == QLatin1String("--controller") && i + 1 < arguments.size()) {
            const QString endpoint = arguments.at(++i);
            // Splitting at the last colon lets the host hold colons itself. "robot:7000" gives
            // colon 5, host "robot" and port 7000; a missing colon gives -1 and an empty host 0,
            // and both are turned down, leaving address and port at their defaults.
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

long StartupProbe::pageFaults() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) {
        return -1;
    }
    return usage.ru_minflt + usage.ru_majflt;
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
    // Braces evaluate left to right, so CPU and wall time are taken before /proc is read, and the
    // cost of that read falls into the next step.
    steps().push_back({step, cpuMilliseconds(), processClock().elapsed(), residentKilobytes(), pageFaults()});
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

bool StartupProbe::openPage(const QString& pageClass) {
    TabBarModel* tabs = Controller::getInstance()->tabBarModel();
    if (tabs == nullptr) {
        return false;
    }
    const QByteArray name = pageClass.toLatin1();
    for (int first = 0; first < tabs->managedCount(); ++first) {
        MiddleWidgetBase* page = tabs->managedAt(first);
        if (page == nullptr) {
            continue;
        }
        if (name == page->metaObject()->className()) {
            return tabs->tabbarWidget(first) == ResultCode::Success;
        }
        for (int second = 0; second < page->managedCount(); ++second) {
            BaseSecond* secondPage = page->managedAt(second);
            if (secondPage != nullptr && name == secondPage->metaObject()->className()) {
                // The first-level tab is brought up before its column entry is clicked; if the
                // page has no button group, the result is false although the tab has changed.
                if (tabs->tabbarWidget(first) != ResultCode::Success || page->buttonGroup() == nullptr) {
                    return false;
                }
                // As the operator's tap on the page's entry in the column does.
                return page->buttonGroup()->clickButton(second);
            }
        }
    }
    return false;
}

bool StartupProbe::openModule(const QString& threadAndModule) {
    const int slash = threadAndModule.indexOf(QLatin1Char('/'));
    TabBarModel* tabs = Controller::getInstance()->tabBarModel();
    // Both halves must be non-empty: "main/grip" splits at 4 into "main" and "grip", while "/grip"
    // and "main/" are refused. A further slash would stay in the module name.
    if (slash <= 0 || slash == threadAndModule.size() - 1 || tabs == nullptr) {
        return false;
    }
    const QString thread = threadAndModule.left(slash);
    const QString module = threadAndModule.mid(slash + 1);
    RobotRaskModel* store = RobotRaskModel::getInstance();
    if (!store->listModuleFiles(thread).contains(module)) {
        return false;
    }
    for (int first = 0; first < tabs->managedCount(); ++first) {
        if (auto* code = qobject_cast<CodeMain*>(tabs->managedAt(first))) {
            if (tabs->tabbarWidget(first) != ResultCode::Success) {
                return false;
            }
            code->openModule(store->getCurProjectName(), thread, module);
            return true;
        }
    }
    return false;
}

QString StartupProbe::prepareWindow() const {
    if (!user_.isEmpty()) {
        const QByteArray password = qgetenv("TOLVANE_PASSWORD");
        LoginModel* login = Controller::getInstance()->loginModel();
        // userLogin is given the name in the current language; with no translation the name from
        // the command line passes unchanged.
        const QString shown = QCoreApplication::translate("QObject", user_.toUtf8().constData());
        if (login == nullptr || login->userLogin(shown, password.toStdString()) != ResultCode::Success) {
            return QStringLiteral("--login: %1 was refused (password from TOLVANE_PASSWORD)").arg(user_);
        }
    }
    if (!page_.isEmpty() && !openPage(page_)) {
        return QStringLiteral("--page: no page of class %1").arg(page_);
    }
    if (!module_.isEmpty() && !openModule(module_)) {
        return QStringLiteral("--module: no module %1 in the current project").arg(module_);
    }
    return QString();
}

void StartupProbe::watch(QWidget* window) {
    // Without --startup-probe or --grab nothing is scheduled, so --page, --module and --login take
    // effect only together with one of them.
    if (!active()) {
        return;
    }
    // Taken before the timer exists, so the wait, the login and the opening of pages do not enter
    // these figures.
    const qint64 shownAt = sinceStart_.elapsed();
    const double shownCpu = cpuMilliseconds();
    const long shownPeak = peakKilobytes();
    const long shownRss = residentKilobytes();
    const long shownFaults = pageFaults();
    auto* timer = new QTimer(window);
    timer->setInterval(50);
    auto waited = std::make_shared<int>(0);
    // With --login, --page or --module: the time since they were done, -1 before; a page builds and lays out
    // what it shows in the ticks after its first show.
    const bool prepare = !page_.isEmpty() || !module_.isEmpty() || !user_.isEmpty();
    // With something to prepare, -1 makes one tick do it and set 0, ten more ticks count up to
    // 500, and the next one reports. Otherwise the count starts at 500 and both stages are
    // skipped.
    auto sinceOpened = std::make_shared<int>(prepare ? -1 : kPageSettleMs);
    connect(timer, &QTimer::timeout, window,
            [this, window, timer, waited, sinceOpened, shownAt, shownCpu, shownPeak, shownRss, shownFaults] {
                *waited += 50;
                // A negative state means that the link has not been polled yet. The wait counts
                // ticks, so it ends at the 60th (60 * 50 = 3000) even when the event loop ran
                // late.
                if (Controller::getInstance()->tcpState() < 0 && *waited < 3000) {
                    return;
                }
                if (*sinceOpened < 0) {
                    const QString refused = prepareWindow();
                    if (!refused.isEmpty()) {
                        timer->stop();
                        std::fprintf(stderr, "Tolvane: %s\n", refused.toUtf8().constData());
                        std::fflush(stderr);
                        QCoreApplication::exit(1);
                        return;
                    }
                    *sinceOpened = 0;
                    return;
                }
                if (*sinceOpened < kPageSettleMs) {
                    *sinceOpened += 50;
                    return;
                }
                timer->stop();
                // Read now, after the wait, unlike the other figures of the closing line.
                const int link = MurakRobot::RobotLinkHolder::getInstance().getTcpState();
                if (!grabFile_.isEmpty()) {
                    window->grab().save(grabFile_);
                    printShownTexts(window);
                }
                // What the screen shows, for the start-up benchmark's floor to be held alike.
                printScreenCensus(window);
                // Differences of running totals: marks at 120.0 and 180.5 ms of CPU print as 120.0
                // and 60.5. The first step thus includes the CPU time and faults of everything
                // before it; resident memory is printed as it stood.
                double cpuBefore = 0;
                qint64 wallBefore = 0;
                long faultsBefore = 0;
                for (const Step& step : steps()) {
                    std::printf("TOLVANE_STEP %s cpu_ms=%.1f wall_ms=%lld rss_kb=%ld faults=%ld\n", step.name,
                                step.cpuMs - cpuBefore, static_cast<long long>(step.wallMs - wallBefore),
                                step.rssKb, step.faults - faultsBefore);
                    cpuBefore = step.cpuMs;
                    wallBefore = step.wallMs;
                    faultsBefore = step.faults;
                }
                std::printf(
                    "TOLVANE_SHOWN elapsed_ms=%lld rss_kb=%ld link=%d cpu_ms=%.1f peak_kb=%ld faults=%ld\n",
                    static_cast<long long>(shownAt), shownRss, link, shownCpu, shownPeak, shownFaults);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
    timer->start();
}
