// Time from starting the pendant program to its main window being shown (offscreen), and its
// resident memory at that moment, in a program folder of its own.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir& programFolder() {
    static QTemporaryDir dir;
    static bool ready = false;
    if (!ready) {
        QFile::copy(TOLVANE_EXE, dir.filePath("Tolvane"));
        QFile::setPermissions(dir.filePath("Tolvane"),
                              QFile::permissions(dir.filePath("Tolvane")) | QFileDevice::ExeOwner);
        for (const char* qm : {"Tolvane_zh_CN.qm", "Tolvane_en_tr.qm"}) {
            QFile::copy(QString(TOLVANE_PROGRAM_DIR) + "/" + qm, dir.filePath(qm));
        }
        ready = true;
    }
    return dir;
}

void BM_StartupToShownWindow(benchmark::State& state) {
    QTemporaryDir& dir = programFolder();
    double rss = 0;
    double shownInside = 0;
    for (auto _ : state) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir.path());
        QElapsedTimer clock;
        clock.start();
        process.start(dir.filePath("Tolvane"), {"--startup-probe"});
        QByteArray out;
        qint64 shownAfter = -1;
        while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
            process.waitForReadyRead(100);
            out += process.readAllStandardOutput();
            if (shownAfter < 0 && out.contains("TOLVANE_SHOWN")) {
                shownAfter = clock.nsecsElapsed();
            }
            if (clock.elapsed() > 60000) {
                process.kill();
                break;
            }
        }
        process.waitForFinished(10000);
        if (shownAfter < 0) {
            state.SkipWithError("the program did not report its window");
            break;
        }
        state.SetIterationTime(static_cast<double>(shownAfter) / 1e9);
        const QRegularExpressionMatch m =
            QRegularExpression("elapsed_ms=(\\d+) rss_kb=(\\d+)").match(QString::fromUtf8(out));
        if (m.hasMatch()) {
            shownInside = m.captured(1).toDouble();
            rss = m.captured(2).toDouble();
        }
    }
    state.counters["rss_kb"] = rss;
    state.counters["shown_ms_inside"] = shownInside;
}
BENCHMARK(BM_StartupToShownWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
