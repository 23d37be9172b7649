/*
 * Answers each power or screen request with a logged warning and a failure code; the slots share
 * no state, so they can be called in any order.
 */
#include "app/main/powermodel.h"

#include "app/core/log.h"
#include "robotlink/resultcode.h"

PowerModel::PowerModel(QObject* parent) : QObject(parent) {
    LOG_WARN("[PowerModel::screensleep] The virtual instructor operation is invalid;");
}

int PowerModel::sysreboot() {
    LOG_WARN("[PowerModel::sysreboot] The virtual instructor operation is invalid;");
    return ResultCode::Failed;
}

int PowerModel::screensleep() {
    LOG_WARN("[PowerModel::screensleep] The virtual instructor operation is invalid;");
    return ResultCode::Failed;
}

int PowerModel::screenCalibration() {
    LOG_WARN("[PowerModel::screenCalibration] The virtual instructor operation is invalid;");
    return ResultCode::Failed;
}

// The parameter is unnamed because its value is never read: any text, even an empty one, gives the
// same failure.
int PowerModel::brighttime(QString) {
    LOG_WARN("[PowerModel::brighttime] The virtual instructor operation is invalid;");
    return ResultCode::Failed;
}

int PowerModel::screenLuminance(QString) {
    LOG_WARN("[PowerModel::screenLuminance] The virtual instructor operation is invalid;");
    return ResultCode::Failed;
}
