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
//   --page CLASS            before the report or the picture, open the page of that class (a
//                           first-level page such as CodeMain, or a second-level page such as
//                           CodeeditorWidget) as its menu entry would; an unknown class quits with 1
//   --module THREAD/MODULE  before the report or the picture, open that module of the current
//                           project in the program editor, as the project manager's open does
//   --login USER            before the page or the module opens, log in as USER (operator,
//                           engineer or factory) with the password in TOLVANE_PASSWORD, as the
//                           login frame would; a refused login quits with 1
// The line reads "TOLVANE_SHOWN elapsed_ms=<ms since main> rss_kb=<resident memory> link=<state>
// cpu_ms=<CPU time of the process> peak_kb=<peak resident memory> faults=<page faults>", all taken
// when the window was shown. Before it, one "TOLVANE_SCREEN visible=<n> buttons=<n> labels=<n>
// pictures=<n>" line counts what the window shows (app/main/screencensus.h), and one
// "TOLVANE_STEP <name> cpu_ms=<CPU of the step> wall_ms=<its time> rss_kb=<resident memory after
// it> faults=<page faults of the step>" line per start-up step that marked its end.
// With --grab, every text the picture shows (labels and buttons) comes before it, one
// "TOLVANE_TEXT <text>" line each, so that a test can read what the operator sees.
class StartupProbe : public QObject {
    Q_OBJECT
public:
    explicit StartupProbe(const QStringList& arguments);

    QString controllerAddress() const { return address_; }
    int controllerPort() const { return port_; }
    bool active() const { return probe_ || !grabFile_.isEmpty(); }
    QString pageClass() const { return page_; }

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
    static void printShownTexts(QWidget* window);
    // Opens the page named by --page: true once its tab shows it; false when no page has that class.
    static bool openPage(const QString& pageClass);
    // Opens "THREAD/MODULE" of the current project in the program editor; false when it cannot.
    static bool openModule(const QString& threadAndModule);
    // What --login, --page and --module ask for, in this order; an empty text when all went well,
    // else why not.
    QString prepareWindow() const;

    QElapsedTimer sinceStart_;
    QString address_;
    int port_ = -1;
    bool probe_ = false;
    QString grabFile_;
    QString page_;
    QString module_;
    QString user_;
};
