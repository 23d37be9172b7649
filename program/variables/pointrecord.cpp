// ProgramDataModel: the robot's current position recorded into point variables.

#include <QTimer>
#include <memory>

#include "app/core/log.h"
#include "params/rbparamodel.h"
#include "program/model/programdatamodel.h"
#include "program/project/robotraskmodel.h"
#include "robotlink/linkclock.h"
#include "robotlink/resultcode.h"
#include "robotlink/robotlinkholder.h"

namespace {
// How often a fresh position is looked for, and after how long a notice says it is awaited.
constexpr int kFreshPosPollMs = 10;
// The 10 ms poll ticks about thirty times before this limit, so a position that arrives promptly
// is recorded without a notice appearing.
constexpr std::uint64_t kFreshPosNoticeMs = 300;

// One row of a request table. The type text goes out with the request and later decides in
// readPosTexts how the answer is written as text.
struct PosRequest {
    const char* name;
    const char* type;
    bool array;
    qint16 index;
};

// The 18 fields of a Points element in field order.
const PosRequest kPointRequests[] = {
    {"robCurrentPos", "float", true, 0},
    {"robCurrentPos", "float", true, 1},
    {"robCurrentPos", "float", true, 2},
    {"robCurrentPos", "float", true, 3},
    {"robCurrentPos", "float", true, 4},
    {"robCurrentPos", "float", true, 5},
    {"robCf1", "int16", false, 0},
    {"robCf4", "int16", false, 0},
    {"robCf6", "int16", false, 0},
    {"robCurrentPosType", "uint16", false, 0},
    {"robCurrentCoordNum", "uint16", false, 0},
    {"robCurrentWorkNum", "uint16", false, 0},
    {"robCurrentToolNum", "uint16", false, 0},
    {"extAxisFeedbackTheta", "float", true, 0},
    {"extAxisFeedbackTheta", "float", true, 1},
    {"extAxisFeedbackTheta", "float", true, 2},
    {"extAxisFeedbackTheta", "float", true, 3},
    {"extAxisFeedbackTheta", "float", true, 4},
};

// The order of the rows is the order of the texts updateJointPos hands out.
const PosRequest kJointRequests[] = {
    {"robCurrentAngel", "float", true, 0}, {"robCurrentAngel", "float", true, 1},
    {"robCurrentAngel", "float", true, 2}, {"robCurrentAngel", "float", true, 3},
    {"robCurrentAngel", "float", true, 4}, {"robCurrentAngel", "float", true, 5},
};

// N is deduced from the table itself, so a row can be added without keeping a count in step. The
// value text stays empty here; getValues fills it in.
template <std::size_t N>
QVector<NamedValue> requestsOf(const PosRequest (&table)[N]) {
    QVector<NamedValue> requests;
    for (const PosRequest& r : table) {
        requests.append(NamedValue(QString::fromLatin1(r.name), QString::fromLatin1(r.type), QString(),
                                   r.array, r.index));
    }
    return requests;
}
}  // namespace

// The requests are taken by value because the answers are written into them. On success texts
// holds one entry per request in the same order; on failure it stays empty, since it is cleared
// first and filled only after the read succeeded. The failure text serves the log alone.
int ProgramDataModel::readPosTexts(QVector<NamedValue> requests, QStringList& texts, const char* failure) {
    texts.clear();
    // The position comes from the link's status image: one the link did not find current within
    // its bound may be where the robot was, not where it is.
    if (!MurakRobot::RobotLinkHolder::getInstance().valuesCurrent()) {
        LOG_ERROR("[ProgramDataModel::updatePointPos] {} fail: the position is not current", failure);
        return ResultCode::PosReadFailed;
    }
    const int ret = RbParaModel::getInstance()->getValues(requests);
    if (ret != ResultCode::Success) {
        LOG_ERROR("[ProgramDataModel::updatePointPos] {} fail, ret={}", failure, ret);
        // The caller sees one code for a failed read whatever its cause; the original code is kept
        // only in the log line above.
        return ResultCode::PosReadFailed;
    }
    for (const NamedValue& request : requests) {
        QString text = request.value;
        if (request.type == QLatin1String("float")) {
            formatValueText(QStringLiteral("Float"), text);
        } else {
            // A text that is no whole number within a signed 16-bit range, such as an empty one,
            // becomes "0" and is not skipped, because a missing text would shift the fields after
            // it.
            bool ok = false;
            const short number = text.toShort(&ok);
            text = ok ? QString::number(number) : QStringLiteral("0");
        }
        texts << text;
    }
    return ResultCode::Success;
}

int ProgramDataModel::updatePointPos(QStringList& texts) {
    return readPosTexts(requestsOf(kPointRequests), texts, "read TargetPos data");
}

int ProgramDataModel::updateJointPos(QStringList& texts) {
    return readPosTexts(requestsOf(kJointRequests), texts, "read robCurrentAngel");
}

int ProgramDataModel::recordPointPos(const QString& name) {
    QStringList texts;
    // For "P1[2]" the bracket is at 2 and base is "P1". Without a bracket indexOf gives -1, and
    // left(-1) returns the whole name.
    const QString base = name.left(name.indexOf(QLatin1Char('[')));
    if (getVarType(base, false, false) != QLatin1String("Points")) {
        return ResultCode::VarsInvalid;
    }
    // The type was tested first, so a name that is no Points variable costs no read of the robot.
    const int ret = updatePointPos(texts);
    if (ret != ResultCode::Success) {
        return ret;
    }
    return recordPointPos(name, texts);
}

// Stores texts that were read earlier. The type is tested here too because recordFreshPointPos
// comes here directly, after a wait in which the variable may have changed.
int ProgramDataModel::recordPointPos(const QString& name, const QStringList& texts) {
    const QString base = name.left(name.indexOf(QLatin1Char('[')));
    if (getVarType(base, false, false) != QLatin1String("Points")) {
        return ResultCode::VarsInvalid;
    }
    // The full name is passed on, index included, since setVarInitValue picks the array element
    // from it.
    return setVarInitValue(name, QStringLiteral("Points"), texts);
}

// Returns at once and answers through done, from a timer tick. since is a steadyMs time and must
// not lie in the future. The model owns the timer, so if the model is destroyed first, done is not
// called.
void ProgramDataModel::freshPointPos(std::uint64_t since, PointPosReady done) {
    auto* poll = new QTimer(this);
    poll->setInterval(kFreshPosPollMs);
    // The lambdas hold copies of this pointer, so finish can close a notice that a later tick put
    // into the handle.
    auto notice = std::make_shared<TipHandle>();
    auto finish = [poll, notice, done](int result, const QStringList& texts) {
        // Polling stops before done runs, so a callback that spins an event loop meets no further
        // tick. deleteLater keeps the timer, and with it the lambda being executed, alive until
        // control is back in the event loop.
        poll->stop();
        poll->deleteLater();
        notice->close();
        if (done) {
            done(result, texts);
        }
    };
    connect(poll, &QTimer::timeout, this, [this, poll, since, notice, finish] {
        if (!poll->isActive()) {
            return;  // finished by an earlier tick
        }
        MurakRobot::RobotLinkHolder& holder = MurakRobot::RobotLinkHolder::getInstance();
        const MurakRobot::LinkHealth health = holder.health();
        if (!health.connected || !health.answering) {
            LOG_ERROR("[ProgramDataModel::freshPointPos] the link is down: no position to record");
            finish(ResultCode::LinkNotConnected, {});
            return;
        }
        // The status image must hold a read that began after the tap: one from before it may
        // show where the robot was, though it is younger than the stale bound.
        if (holder.statusConfirmedAt() > since) {
            QStringList texts;
            const int ret = updatePointPos(texts);
            finish(ret, texts);
            return;
        }
        // The subtraction is unsigned: a since later than now would wrap to a huge wait and end
        // the poll as timed out.
        const std::uint64_t waited = MurakRobot::steadyMs() - since;
        if (waited > holder.staleAfterMs()) {
            LOG_ERROR("[ProgramDataModel::freshPointPos] no status read in {} ms after the tap", waited);
            finish(ResultCode::PosReadFailed, {});
            return;
        }
        // The isNull test keeps it to one notice; without it each later tick would open another.
        if (waited >= kFreshPosNoticeMs && notice->isNull()) {
            *notice =
                RobotRaskModel::showNotice(3, tr("Record Pos"), tr("Reading the robot's position......"));
        }
    });
    poll->start();
}

// A wrong type is answered through done before this call returns, the other outcomes later from
// the timer, so callers must cope with both.
void ProgramDataModel::recordFreshPointPos(const QString& name, std::uint64_t since,
                                           std::function<void(int)> done) {
    const QString base = name.left(name.indexOf(QLatin1Char('[')));
    if (getVarType(base, false, false) != QLatin1String("Points")) {
        if (done) {
            done(ResultCode::VarsInvalid);
        }
        return;
    }
    // The name is captured by copy, as the caller's string may be gone when the position arrives.
    freshPointPos(since, [this, name, done](int result, const QStringList& texts) {
        const int ret = result == ResultCode::Success ? recordPointPos(name, texts) : result;
        if (done) {
            done(ret);
        }
    });
}
