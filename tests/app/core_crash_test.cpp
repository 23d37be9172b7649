/*
 * Checks crash reporting from outside and from inside. The first test runs the crasher program as
 * a child process once for each way of dying, then reads the dump file and the standard error it
 * left behind. The other tests call the handler in this process, where nothing crashes: setup that
 * must be refused, and the return value of the dump callback.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/core/qbreakpadhandler.h"

namespace {

TEST(CoreCrashDump, EachFatalErrorLeavesOneReadableReport) {
    struct Row {
        const char* mode;
        const char* signal;
        const char* frame;
        const char* detail;
    };
    // Each row gives the crasher's argument and three texts its report must contain: the signal, a
    // function name in the backtrace, and a detail of that kind of crash. Where the address or the
    // sender varies, only the label is expected.
    const Row rows[] = {
        {"null", "signal: 11 (SIGSEGV)", "crasher_null_dereference", "fault address: 0x0000000000000000\n"},
        {"abort", "signal: 6 (SIGABRT)", "crasher_abort", "sent by process: "},
        {"exception", "signal: 6 (SIGABRT)", "crasher_uncaught_exception",
         "uncaught exception: std::runtime_error: nobody catches this\n"},
        // A stack overflow in a child thread: reported from that thread's own signal stack.
        {"overflow-worker", "signal: 11 (SIGSEGV)", "crasher_recurse", "fault address: "},
        {"overflow-thread", "signal: 11 (SIGSEGV)", "crasher_recurse", "fault address: "},
    };
    for (const Row& row : rows) {
        // A copy of the program in a folder of its own: "crashes" is made beside it.
        QTemporaryDir dir;
        const QString program = dir.filePath("crasher");
        ASSERT_TRUE(QFile::copy(CORE_CRASHER_PATH, program)) << row.mode;
        QProcess child;
        child.start(program, {row.mode});
        ASSERT_TRUE(child.waitForFinished(120000)) << row.mode;
        // CrashExit means that a signal ended the child. The crasher's own returns, 1 when arming
        // fails and 2 when no crash came, would count as a normal exit.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << row.mode;

        const QDir crashes(dir.filePath("crashes"));
        ASSERT_TRUE(crashes.exists()) << row.mode;
        const QStringList dumps = crashes.entryList(QDir::Files);
        // The folder is new for each row, so a second file could only come from the same crash.
        ASSERT_EQ(dumps.size(), 1) << row.mode;
        ASSERT_TRUE(dumps.first().endsWith(".dmp")) << row.mode;
        QFile dump(crashes.filePath(dumps.first()));
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly)) << row.mode;
        const QString report = QString::fromLocal8Bit(dump.readAll());
        EXPECT_TRUE(report.contains(row.signal)) << row.mode << "\n" << report.toStdString();
        EXPECT_TRUE(report.contains("\nbacktrace:\n")) << row.mode;
        EXPECT_TRUE(report.contains(row.frame)) << row.mode << "\n" << report.toStdString();
        EXPECT_TRUE(report.contains("\nmemory map:\n")) << row.mode;
        EXPECT_TRUE(report.contains(row.detail)) << row.mode << "\n" << report.toStdString();

        // On Linux the main thread's id equals the process id. The two ids must therefore differ
        // for the two overflow modes, which crash in a child thread, and agree for null, abort and
        // exception.
        const QRegularExpressionMatch ids =
            QRegularExpression("\nprocess: (\\d+)\nthread: (\\d+)\n").match(report);
        ASSERT_TRUE(ids.hasMatch()) << row.mode;
        EXPECT_EQ(ids.captured(1) != ids.captured(2), QString(row.mode).startsWith("overflow"))
            << row.mode << ": reported from the thread that failed";

        // Dropping the four characters of ".dmp" leaves the id; the report and the line on
        // standard error both carry it without the extension.
        const QString id = dumps.first().chopped(4);
        EXPECT_TRUE(report.contains("id: " + id + "\n")) << row.mode;
        const QString line =
            "Succeed to write minidump, dump path: " + crashes.absolutePath() + "/" + id + "\n";
        const QString err = QString::fromLocal8Bit(child.readAllStandardError());
        EXPECT_TRUE(err.contains(line)) << row.mode << "\n" << err.toStdString();
    }
}

TEST(CoreCrashDump, RefusedArgumentsAndAFolderThatCannotBeMade) {
    // Either argument missing is enough for a refusal.
    EXPECT_FALSE(initCrashFile(nullptr, QCoreApplication::instance()));
    EXPECT_FALSE(initCrashFile("crashes", nullptr));

    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QBreakpadHandler handler;
    handler.setDumpPath(dir.filePath("file/crashes"));  // below a file: cannot be made
    EXPECT_FALSE(handler.isArmed());
    EXPECT_TRUE(handler.dumpPath().isEmpty());
}

TEST(CoreCrashDump, CallbackReturnsTheClientsFlag) {
    EXPECT_TRUE(QBreakpadHandler::dumpCallback("/tmp/crashes", "id", nullptr, true));
    EXPECT_FALSE(QBreakpadHandler::dumpCallback("/tmp/crashes", "id", nullptr, false));
}

}  // namespace
