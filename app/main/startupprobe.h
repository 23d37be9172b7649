#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// Command-line options of the program for scripts, tests and benchmarks:
//   --controller HOST:PORT  connect to this controller instead of the configured one
//   --startup-probe         once the main window is up, print one line and quit
//   --grab FILE             once the main window is up, save a picture of it and quit
// The line reads "TOLVANE_SHOWN elapsed_ms=<ms since main> rss_kb=<resident memory> link=<state>
// cpu_ms=<CPU time of the process> peak_kb=<peak resident memory> faults=<page faults>", all taken
// when the window was shown. Before it, one "TOLVANE_STEP <name> cpu_ms=<CPU of the step>
// wall_ms=<its time> rss_kb=<resident memory after it> faults=<page faults of the step>" line per
// start-up step that marked its end.
// With --grab, every text the picture shows (labels and buttons) comes before it, one
// "TOLVANE_TEXT <text>" line each, so that a test can read what the operator sees.
class StartupProbe : public QObject {
    Q_OBJECT
public:
    explicit StartupProbe(const QStringList& arguments);

    QString controllerAddress() const { return address_; }
    int controllerPort() const { return port_; }
    bool active() const { return probe_ || !grabFile_.isEmpty(); }

    // Reports on the shown window once the first link poll has happened (or after 3 s).
    void watch(QWidget* window);

    static long residentKilobytes();
    static long peakKilobytes();
    // CPU time of the process so far (user and system), in milliseconds.
    static double cpuMilliseconds();
    // Page faults of the process so far; each costs CPU time in the kernel.
    static long pageFaults();
    // Marks the end of a start-up step, for the breakdown the probe prints. Cheap; always on.
    static void mark(const char* step);

private:
    void finish(QWidget* window);
    static void printShownTexts(QWidget* window);

    QElapsedTimer sinceStart_;
    QString address_;
    int port_ = -1;
    bool probe_ = false;
    QString grabFile_;
};
