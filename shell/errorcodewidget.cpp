/*
 * Shows either a controller alarm or a compile message in two scroll areas that share one place,
 * one hidden while the other is shown. The constructor makes the six labels in a fixed order, and
 * the other methods reach them by that position. A controller code is turned into texts by
 * updateErrorCodeWidget, which reads further details from the controller for some codes, logs the
 * event and passes the entry to showErrorInfo. Confirming clears the controller's error only when
 * the alarm side is up.
 */
#include "shell/errorcodewidget.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "app/core/log.h"
#include "app/main/controller.h"
#include "catalog/orders/alarmlookup.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"
#include "shell/mainwindow.h"
#include "store/eventlogmodel.h"
#include "widgets/basesecond.h"
#include "widgets/scrollareawidget.h"

namespace {
constexpr int kOverspeed = 1008;
constexpr int kAxisBusAlarm = 1009;
constexpr int kSoftLimit = 10001;
constexpr int kUserError = 10700;
}  // namespace

// Each addLabel call appends to the managed list, so the order of the calls here must stay that of
// the Label enum: title, code, time, cause, solution, compile message. Moving a label on the page
// must not move its call past another, or texts land in the wrong place.
ErrorCodeWidget::ErrorCodeWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);

    auto* header = new QWidget(this);
    auto* headerLayout = new QHBoxLayout(header);
    QLabel* title = addLabel(header, true);
    title->setObjectName("GridWidgetLabel");
    headerLayout->addWidget(title);
    layout->addWidget(header);

    auto* details = new QWidget(this);
    details->setObjectName("SecondWidgetMain");
    details->setAttribute(Qt::WA_StyledBackground);
    auto* detailLayout = new QVBoxLayout(details);
    detailLayout->setContentsMargins(20, 20, 20, 20);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(QObject::tr("alarm code:"), details));
    codeRow->addWidget(addLabel(details, false));
    codeRow->addStretch();
    codeRow->addWidget(new QLabel(QObject::tr("time:"), details));
    codeRow->addWidget(addLabel(details, false));
    detailLayout->addLayout(codeRow);
    detailLayout->addWidget(createTitleLabel(QObject::tr("possible cause:"), details));
    detailLayout->addWidget(addLabel(details, true));
    detailLayout->addSpacing(40);
    detailLayout->addWidget(createTitleLabel(QObject::tr("solution:"), details));
    detailLayout->addWidget(addLabel(details, true));
    detailLayout->addStretch();
    detail_ = createVScrollArea(details, this, true, "ScrollAreaFFF");
    detail_->contentLayout()->setContentsMargins(20, 20, 20, 20);
    // Both areas have stretch 1; since one of them is hidden, the other gets the whole height.
    layout->addWidget(detail_, 1);

    QLabel* message = addLabel(this, true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    compile_ = createVScrollArea(message, this, true, "ScrollAreaFFF");
    compile_->contentLayout()->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(compile_, 1);

    confirm_ = createIconButton(this, ":/image/svg/demarcate/accomplish.svg", QObject::tr("confirm"),
                                "dynamicAffirm");
    connect(confirm_, &QPushButton::clicked, this, &ErrorCodeWidget::confirm);
    layout->addWidget(confirm_, 0, Qt::AlignRight);
    // The page starts on its alarm side, which matches what detailShown and compileShown then
    // report.
    compile_->hide();
}

QLabel* ErrorCodeWidget::addLabel(QWidget* parent, bool wrap) {
    auto* label = new QLabel(parent);
    // Texts may come from the controller; they are shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    widgets_.push_back(label);
    return label;
}

QString ErrorCodeWidget::labelText(Label label) const {
    const QLabel* shown = managedAt(label);
    return shown != nullptr ? shown->text() : QString();
}

bool ErrorCodeWidget::detailShown() const {
    // isHidden rather than isVisible: it tells the widget's own state even while the page or its
    // window is not on screen, when isVisible would be false.
    return !detail_->isHidden();
}

bool ErrorCodeWidget::compileShown() const {
    return !compile_->isHidden();
}

bool ErrorCodeWidget::showErrorInfo(const AlarmText& entry) {
    // The alarm side needs the first five labels, Title to Solution; the compile label is not used
    // here.
    if (managedCount() < 5) {
        return false;
    }
    compile_->hide();
    detail_->show();
    // Taken once, so that the date and the time come from the same moment even around midnight. It
    // is the time of showing, not one sent by the controller.
    const QDateTime now = QDateTime::currentDateTime();
    managedAt(Title)->setText(entry.info);
    managedAt(Code)->setText(QString::number(entry.code));
    managedAt(Time)->setText(now.toString("yyyy-MM-dd") + QLatin1Char(' ') + now.toString("hh:mm:ss"));
    managedAt(Cause)->setText(entry.cause);
    managedAt(Solution)->setText(entry.method);
    return true;
}

// Fills a2 and a3, the detail texts for the catalogue entry, in a way that depends on the code; a
// code without a branch leaves both empty. The event is logged before the labels are filled, so it
// is recorded even if showErrorInfo returns false.
bool ErrorCodeWidget::updateErrorCodeWidget(int code) {
    QString a2;
    QString a3;
    RbParaModel* model = RbParaModel::getInstance();
    if (code == kOverspeed || code == kSoftLimit) {
        NamedValue index(QStringLiteral("robOverRunAxisIndex"), QStringLiteral("int16"));
        // The value carries the axis in its size and the direction in its sign: -3 with code 1008
        // gives "Axis 3 Negative overspeed" before translation. A failed read counts as 0, which
        // names no axis and leaves a2 empty.
        const int axis = model->getOneValue(index) == ResultCode::Success ? index.value.toInt() : 0;
        if (axis != 0) {
            const QString direction = axis < 0 ? QObject::tr("Negative") : QObject::tr("Positive");
            const QString text = code == kOverspeed ? QObject::tr("Axis %1 %2 overspeed")
                                                    : QObject::tr("Axis %1 exceeds the %2 limit");
            a2 = text.arg(std::abs(axis)).arg(direction);
        }
    } else if (code == kAxisBusAlarm) {
        QVector<NamedValue> codes;
        // One request per axis, numbered from 0, all read in a single getValues call. Without axes
        // the list is empty and nothing is asked.
        for (int k = 0; k < model->robotModel().axisCount; ++k) {
            codes.push_back(NamedValue(QStringLiteral("robAxisCode"), QStringLiteral("uint32"), QString(),
                                       true, static_cast<qint16>(k)));
        }
        if (!codes.isEmpty() && model->getValues(codes) == ResultCode::Success) {
            for (int k = 0; k < codes.size(); ++k) {
                // The values come back as text, and "0" means nothing to report for that axis. The
                // others are joined in axis order, with axis numbers shown from 1: index 2 is axis
                // 3.
                if (codes[k].value != QLatin1String("0")) {
                    const QString axis = QString::number(k + 1);
                    const AlarmText part = alarmText(codes[k].value.toInt(), axis, axis, axis);
                    a2 += part.cause;
                    a3 += part.method;
                }
            }
        }
        LOG_DEBUG("[ErrorCodeWidget::updateErrorCodeWidget] cause = {}; method = {}", a2, a3);
    } else if (code == kUserError) {
        quint16 kind = 0;
        quint16 thread = 0;
        QString text = model->readControllerMessage(kind, thread);
        // An empty first answer is read once more. The acknowledge follows the last read in either
        // case, even when no text came.
        if (text.isEmpty()) {
            text = model->readControllerMessage(kind, thread);
        }
        model->acknowledgeControllerMessage();
        // A message of another type is no user error text: the general rule.
        if (kind == 0) {
            a2 = text;
        }
    }
    const AlarmText entry = alarmText(code, QString(), a2, a3);
    // Codes below 10000 are logged as errors, the rest as warnings: 1008 is an error, 10001 and
    // 10700 are warnings. The log gets the detail texts a2 and a3, not the finished entry.
    EventLogModel::getInstance()->addLog(code < 10000 ? LOGLEVEL_ERROR : LOGLEVEL_WARN, code, QString(), a2,
                                         a3);
    return showErrorInfo(entry);
}

void ErrorCodeWidget::showCompileError(const QString& text) {
    const QString title = QObject::tr("program compilation");
    managedAt(Title)->setText(title);
    managedAt(CompileMessage)->setText(text);
    compile_->show();
    detail_->hide();
    EventLogModel::getInstance()->addOperationLog(LOGLEVEL_WARN, 100001, title, text, QString());
}

void ErrorCodeWidget::confirm() {
    // A compile message is not the controller's error, so confirming one writes nothing to it.
    // Both sides then call showErrorCode(0) on the main window, if there is one.
    if (!detail_->isHidden()) {
        RbParaModel::getInstance()->setOneValue(
            NamedValue(QStringLiteral("clearError"), QStringLiteral("uint16"), QStringLiteral("1")));
    }
    if (MainWindow* window = Controller::getInstance()->getMainWindow()) {
        window->showErrorCode(0);
    }
}
