/*
 * Reads the program's variable image and drains a queue of log texts on a background thread.
 * enqueue appends under mutex_, and each pass takes at most one text, oldest first, so five
 * waiting texts need five passes.
 */
#include "app/main/codedataupdatethread.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include "program/image/program.h"
#include "robotlink/resultcode.h"
#include "store/eventlogmodel.h"

CodeDataUpdateThread::CodeDataUpdateThread() : ThreadWrapper(nullptr, kPeriodMs) {}

CodeDataUpdateThread::~CodeDataUpdateThread() {
    stopLoop();
}

void CodeDataUpdateThread::enqueue(const QString& text) {
    QMutexLocker lock(&mutex_);
    queue_.append(text);
}

int CodeDataUpdateThread::queuedCount() const {
    QMutexLocker lock(&mutex_);
    return queue_.size();
}

bool CodeDataUpdateThread::writeOperationLog() {
    QString text;
    {
        QMutexLocker lock(&mutex_);
        if (queue_.isEmpty()) {
            return false;
        }
        // Taken off whatever the record gives: a failed write loses the text, never repeats it.
        text = queue_.takeFirst();
    }
    // The lock is already released here, so a slow log write does not hold up enqueue.
    const QString info = QCoreApplication::translate("Controller", "OperationButton: %1 ").arg(text);
    return EventLogModel::getInstance()->addOperationLog(LOGLEVEL_INFO, 100005, info, QString(), QString()) ==
           ResultCode::Success;
}

void CodeDataUpdateThread::process() {
    const std::uint32_t pass = passes_.load();
    // The product runs 0, 200, 400, 600, so passes 0, 3 and 6 read the image. Paused rounds do not
    // count, because process() is not called in them.
    if (static_cast<std::uint32_t>(static_cast<std::uint32_t>(kPeriodMs) * pass) % 600u == 0) {
        MurakRobot::Program::getInstance()->readVarImage();
    }
    writeOperationLog();
    passes_.store(pass + 1);
}
