/*
 * Lets the operator connect to and disconnect from the controller by IP address and port. The
 * widget does not open the link itself: its buttons emit signals, and connectClicked turns the
 * result code that comes back into a dialog. Two flags decide together whether the fields can be
 * edited: the network status sets linkDown_ through showLinkAddress, and setOperable sets
 * operable_.
 */
#include "pages/settings/commuwidget.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/log.h"
#include "app/core/qobjecttr.h"
#include "app/main/controller.h"
#include "params/rbparamodel.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"
#include "widgets/basesecond.h"
#include "widgets/inputs/dynamiclineedit.h"
#include "widgets/tipwindow.h"

namespace {

MurakRobot::IGeneralEthernet* pendantLink() {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    return robot != nullptr ? robot->link() : nullptr;
}

}  // namespace

CommuWidget::CommuWidget(QWidget* parent)
    : QWidget(parent),
      addressEdit_(new IPLineEdit(this)),
      portEdit_(new TemplateLineEdit<std::uint16_t>(this)),
      connectButton_(new QPushButton(QIcon(QStringLiteral(":/image/svg/setting/connect.svg")),
                                     qtr(QT_TRANSLATE_NOOP("QObject", "connection")), this)),
      disconnectButton_(new QPushButton(QIcon(QStringLiteral(":/image/svg/setting/disconnect.svg")),
                                        qtr(QT_TRANSLATE_NOOP("QObject", "disconnect")), this)) {
    Controller::getInstance()->setCommuWidget(this);
    connectButton_->setObjectName(QStringLiteral("dynamicAffirm"));
    disconnectButton_->setObjectName(QStringLiteral("dynamicCancel"));
    portEdit_->setRange({QStringLiteral("0"), QStringLiteral("65535"), QStringLiteral("502")});
    portEdit_->setDynamicValue(QStringLiteral("502"));
    // Has to follow the 502 above, which is only a starting value: when there is a link, its own
    // port replaces it here.
    showLinkAddress(MurakRobot::RobotLinkHolder::getInstance().linkState() == TCPState_NotConnect);
    // With this widget as the context object, the connection ends when the widget is destroyed.
    connect(Controller::getInstance(), &Controller::update_network_status, this,
            [this](TCPState state) { showLinkAddress(state == TCPState_NotConnect); });
    connect(disconnectButton_, &QPushButton::clicked, this, [this] { emit discontroller(); });
    connect(connectButton_, &QPushButton::clicked, this, &CommuWidget::connectClicked);
    createLayout();
}

void CommuWidget::setOperable(bool operable) {
    operable_ = operable;
    connectButton_->setEnabled(operable);
    disconnectButton_->setEnabled(operable);
    applyEditable();
}

void CommuWidget::applyEditable() {
    // The fields need both conditions while the buttons follow operable_ alone: with the link up
    // and operable_ true, the fields are locked but disconnect can still be pressed.
    const bool on = linkDown_ && operable_;
    addressEdit_->setEditEnabled(on);
    portEdit_->setEditEnabled(on);
}

void CommuWidget::showLinkAddress(bool editable) {
    linkDown_ = editable;
    applyEditable();
    // Runs on each status change too, so text typed but not yet used is replaced by the link's
    // address; without a link, the fields keep what they show.
    if (MurakRobot::IGeneralEthernet* link = pendantLink()) {
        addressEdit_->setDynamicValue(QString::fromStdString(link->NetworkAddress()));
        const QString port = QString::number(link->NetworkPort());
        // The third entry, 502 at construction, follows the link's port as well.
        portEdit_->setRange({QString(), QString(), port});
        portEdit_->setDynamicValue(port);
    }
}

void CommuWidget::connectClicked() {
    // Covers calls that do not come from the button, which setOperable disables in this state.
    if (!operable_) {
        return;
    }
    const QString title = qtr(QT_TRANSLATE_NOOP("QObject", "Controller connection"));
    const QString affirm = qtr(QT_TRANSLATE_NOOP("QObject", "affirm"));
    // A signal's return value is that of the last slot run, so the receiver must be connected
    // directly: a queued connection would give back a default value without waiting for the
    // attempt.
    const int result = emit connectcontroller(addressEdit_->getText(), portEdit_->getText());
    TipWindow* tips = TipWindow::getInstance();
    if (result == ResultCode::Success) {
        LOG_INFO("[CommuWidget::connectcontroller] Controller connected successfully");
        // The robot type check is handed to the dialog as its action and is not run at this point.
        tips->addDialogItem(
            TipWindow::Information, title,
            qtr(QT_TRANSLATE_NOOP("QObject", "Controller connected successfully")),
            [] { RbParaModel::getInstance()->checkRobotType(); }, QString(), affirm);
    } else if (result == ResultCode::CommuAlreadyConnected) {
        LOG_WARN("[CommuWidget::connectcontroller] Controller connected repetition");
        tips->addDialogItem(TipWindow::Warning, title,
                            qtr(QT_TRANSLATE_NOOP("QObject", "Controller connected repetition")), {},
                            QString(), affirm);
    } else {
        LOG_ERROR("[CommuWidget::connectcontroller] Controller connected fail");
        tips->addDialogItem(TipWindow::Error, title,
                            qtr(QT_TRANSLATE_NOOP("QObject", "Controller connected fail")), {}, QString(),
                            affirm);
    }
}

QVBoxLayout* CommuWidget::createFieldColumn(const QString& label, QWidget* edit) {
    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    auto* caption = new QLabel(label, this);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Above its field: as wide as its text (60 at least).
    caption->ensurePolished();
    // A text 80 wide gives 84; one 30 wide gives 34 and is raised to 60.
    caption->setMinimumWidth(std::max(60, caption->fontMetrics().horizontalAdvance(label) + 4));
    column->addWidget(caption);
    column->addWidget(edit);
    return column;
}

void CommuWidget::createLayout() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    layout->addWidget(createTitleLabel(qtr(QT_TRANSLATE_NOOP("QObject", "Controller connection")), this));
    layout->addSpacing(40);
    // addLayout takes ownership of the column, which createFieldColumn returns without a parent.
    layout->addLayout(createFieldColumn(QStringLiteral("IP:"), addressEdit_));
    layout->addLayout(createFieldColumn(qtr(QT_TRANSLATE_NOOP("QObject", "port:")), portEdit_));
    layout->addSpacing(60);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(64);
    buttons->addSpacing(12);
    buttons->addWidget(connectButton_);
    buttons->addWidget(disconnectButton_);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
}
