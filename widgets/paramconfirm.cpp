/*
 * Collects what one operator confirm writes and reports the outcome in a message box. Live
 * confirms form a stack through gCurrent and outer_, and the static note functions find the
 * current one there, so writing code needs no reference to it. Only the outermost confirm owns a
 * watch and a report. When the watch calls back, failures noted locally and commands not written
 * are merged into one message.
 */
#include "widgets/paramconfirm.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "params/rbparamodel.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/basedynamicgroup.h"
#include "widgets/tipwindow.h"

namespace {

// The confirm in progress on the GUI thread, innermost first.
ParamConfirm* gCurrent = nullptr;

}  // namespace

ParamConfirm::ParamConfirm(QObject* context, std::function<void()> reload)
    : outer_(gCurrent), noted_(std::make_shared<Noted>()), reload_(std::move(reload)) {
    gCurrent = this;
    // A nested confirm gets no watch, since its rows and failures are noted at the outermost one;
    // a second watch would report the same commands twice.
    if (outer_ != nullptr) {
        return;
    }
    // The callback can run after this object is gone, so it holds its own share of the notes and a
    // copy of reload instead of using this.
    const std::shared_ptr<Noted> noted = noted_;
    std::function<void()> reloadShown = reload_;
    watch_ = std::make_unique<LinkOutcomes::Watch>(
        context != nullptr ? context : TipWindow::getInstance(),
        [noted, reloadShown](const QVector<LinkOutcomes::NotWritten>& queued) {
            const QVector<RobotPara>* rows = &noted->rows;
            const QVector<LinkOutcomes::NotWritten> notWritten = noted->failed + queued;
            if (notWritten.isEmpty()) {
                // Nothing was noted and nothing failed, so a confirm that changed no value stays
                // silent.
                if (rows->isEmpty()) {
                    return;
                }
                TipWindow::getInstance()->addDialogItem(
                    TipWindow::Information, qtr(QT_TRANSLATE_NOOP("QObject", "Parameters written")),
                    qtr(QT_TRANSLATE_NOOP("QObject", "The controller has taken the changed parameters: %1."))
                        .arg(rowsOf(*rows, QString())),
                    {}, QString(), qtr("affirm"));
                return;
            }
            const QString text = notWrittenText(*rows, notWritten);
            LOG_WARN("[ParamConfirm] {}", text.toStdString());
            // An array built on a value the controller never took must not be built on again.
            for (const LinkOutcomes::NotWritten& one : notWritten) {
                for (const QString& name : one.names.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
                    RbParaModel::getInstance()->forgetWritten(name);
                }
            }
            if (reloadShown) {
                reloadShown();
            }
            TipWindow::getInstance()->addDialogItem(TipWindow::Error, qtr("Parameter not written"), text, {},
                                                    QString(), qtr("affirm"));
        });
}

ParamConfirm::~ParamConfirm() {
    // Restoring the outer confirm relies on nested confirms being destroyed in reverse order of
    // their creation, as scoped objects are.
    gCurrent = outer_;
    // The watch ends here and follows what was queued.
    watch_.reset();
}

ParamConfirm* ParamConfirm::outermost() {
    ParamConfirm* confirm = this;
    while (confirm->outer_ != nullptr) {
        confirm = confirm->outer_;
    }
    return confirm;
}

void ParamConfirm::noteRows(const QVector<RobotPara>& rows) {
    if (gCurrent != nullptr) {
        gCurrent->outermost()->noted_->rows += rows;
    }
}

void ParamConfirm::noteFailure(const QVector<RobotPara>& rows, int result) {
    if (gCurrent == nullptr) {
        return;
    }
    QStringList keys;
    for (const RobotPara& row : rows) {
        // Rows without a key are left out and a repeated key is named once: keys A, B, A give "A,
        // B", the same separator that the report splits on.
        if (!row.key.isEmpty() && !keys.contains(row.key)) {
            keys << row.key;
        }
    }
    // A live read or write that broke off before anything was queued went with the link as well.
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    const bool connected = robot != nullptr && robot->link() != nullptr && robot->link()->IsConnected();
    gCurrent->outermost()->noted_->failed.append(LinkOutcomes::NotWritten{
        keys.join(QStringLiteral(", ")), result, LinkOutcomes::isLinkLoss(result, connected)});
}

// Empty names select every row, which is how the success message lists them all. With rows A, B
// and C, the names "A, C" give the labels of A and C; if no row matches, the names come back
// unchanged.
QString ParamConfirm::rowsOf(const QVector<RobotPara>& rows, const QString& names) {
    const QStringList keys = names.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    QStringList labels;
    for (const RobotPara& row : rows) {
        if (!keys.isEmpty() && !keys.contains(row.key)) {
            continue;
        }
        const QString label = BaseDynamicGroup::rowLabel(row);
        if (!labels.contains(label)) {
            labels << label;
        }
    }
    if (labels.isEmpty()) {
        return names;
    }
    return labels.join(QStringLiteral(", "));
}

// Each command keeps its own line because its result may differ: two refused commands with two
// variables each give two lines, not four.
QString ParamConfirm::notWrittenText(const QVector<RobotPara>& rows,
                                     const QVector<LinkOutcomes::NotWritten>& notWritten) {
    QStringList lines;
    for (const LinkOutcomes::NotWritten& one : notWritten) {
        lines << LinkOutcomes::notWrittenText(rowsOf(rows, one.names), one.result, one.linkLost);
    }
    return lines.join(QLatin1Char('\n'));
}
