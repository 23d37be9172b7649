// The USB page's 500 ms disk check over a disk of 1,000 entries: list, count and compare with the
// count of the last check (unchanged, so nothing more runs). Goal: under 5 ms.
#include <benchmark/benchmark.h>

#include "benchrun.h"
#include "shippedconfig.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/core/globalconfig.h"
#include "app/core/logmanager.h"
#include "app/main/syssettingmodel.h"
#include "pages/settings/importexportmain.h"

namespace {

// Builds a throwaway disk folder and a mount table naming it, points the settings singleton at
// both, and times repeated checks on one page object. A check before the loop must count all the
// entries, or the benchmark is skipped.
void BM_UsbDiskCheckOverAThousandEntries(benchmark::State& state) {
    QTemporaryDir dir;
    const QString disk = dir.filePath("udisk");
    QDir().mkpath(disk);
    for (int i = 0; i < 1000; ++i) {
        QFile file(QDir(disk).filePath(QStringLiteral("entry%1.json").arg(i)));
        // Opening for writing creates the empty entry; the destructor closes it each pass, so the
        // handles do not pile up.
        file.open(QIODevice::WriteOnly);
    }
    const QString table = dir.filePath("mounts");
    QFile mounts(table);
    mounts.open(QIODevice::WriteOnly);
    mounts.write("/dev/sdb1 " + disk.toLocal8Bit() + " vfat rw 0 0\n");
    // Closing flushes the buffered row to disk before anything reads the table.
    mounts.close();
    loadShippedConfigIn(dir);
    LogManager::getInstance()->init(0);
    LogManager::getInstance()->setLevel(4);
    SyssettingModel::getInstance()->setUdiskPath(disk);
    SyssettingModel::getInstance()->setMountTablePath(table);
    ImportExportMain page;
    // Takes the count to 1,000 outside the timing, so the timed checks find it unchanged.
    page.realTimeCheckDir();
    if (page.loadUsbNumber() != 1000) {
        state.SkipWithError("the disk was not counted");
        return;
    }
    for (auto _ : state) {
        page.realTimeCheckDir();
        benchmark::DoNotOptimize(page.loadUsbNumber());
    }
    // The singleton outlives dir, whose destructor deletes both paths.
    SyssettingModel::getInstance()->setUdiskPath(QString());
    SyssettingModel::getInstance()->setMountTablePath(QString());
}
BENCHMARK(BM_UsbDiskCheckOverAThousandEntries)->Unit(benchmark::kMillisecond);
BENCHRUN_GOAL(BM_UsbDiskCheckOverAThousandEntries, benchrun::timeAtMost(5),
              "the 500 ms disk check over 1,000 entries");

}  // namespace
