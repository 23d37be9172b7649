#pragma once

#include <QString>
#include <QVector>
#include <functional>
#include <memory>

#include "params/linkoutcomes.h"
#include "params/robotpara.h"

// One confirm of parameter rows by the operator. It follows the commands the GUI thread queues
// while it lives and, once the controller took or refused each of them, tells the operator: the
// rows that were not written and why, or that the controller took them. Confirms nest: the
// outermost one reports for every row written inside it.
class ParamConfirm {
public:
    // The report goes with context (the page or view; none: the message box): gone, it shows
    // nothing. reload runs after a
    // confirm the controller did not wholly take, so that the page shows what the controller holds
    // instead of the values that were not written.
    explicit ParamConfirm(QObject* context, std::function<void()> reload = {});
    ~ParamConfirm();
    ParamConfirm(const ParamConfirm&) = delete;
    ParamConfirm& operator=(const ParamConfirm&) = delete;

    // The rows a write is about to queue, for the confirm in progress; none: nothing is noted.
    static void noteRows(const QVector<RobotPara>& rows);
    // A write of the rows that failed before anything was queued, with its result code.
    static void noteFailure(const QVector<RobotPara>& rows, int result);

    // The operator's names of the rows whose variables a command wrote ("group name" as the
    // pages label them), or the variable names when no row names them.
    static QString rowsOf(const QVector<RobotPara>& rows, const QString& names);
    // The message of a confirm: what was not written and why, one line per command; empty when
    // everything was taken.
    static QString notWrittenText(const QVector<RobotPara>& rows,
                                  const QVector<LinkOutcomes::NotWritten>& notWritten);

private:
    struct Noted {
        QVector<RobotPara> rows;
        QVector<LinkOutcomes::NotWritten> failed;
    };
    ParamConfirm* outermost();

    ParamConfirm* outer_;
    std::shared_ptr<Noted> noted_;
    std::function<void()> reload_;
    std::unique_ptr<LinkOutcomes::Watch> watch_;
};
