#include "widgets/dynamicwidgetlayouts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/core/globaltimermodel.h"
#include "app/main/controller.h"
#include "params/rbparamodel.h"
#include "robotlink/resultcode.h"
#include "shell/mainwindow.h"
#include "widgets/dynamicbase.h"
#include "widgets/dynamicpopup.h"
#include "widgets/labels/captiontext.h"
#include "widgets/labels/elidedlabel.h"

namespace {
constexpr int kFloatingDecimals = 6;
// Refreshes (one a second) a written value waits for the controller to report it.
constexpr int kPendingRefreshes = 3;
}  // namespace

DynamicWidgetHBoxLayout::DynamicWidgetHBoxLayout(const RobotPara& row, QWidget* parent, bool leadingStretch)
    : DynamicWidget(row, parent), layout_(new QHBoxLayout), leadingStretch_(leadingStretch) {
    setUpRow();
}

DynamicWidgetHBoxLayout::DynamicWidgetHBoxLayout(const RobotPara& row, int x, int y)
    : DynamicWidget(row, Controller::getInstance()->getMainWindow()),
      layout_(new QHBoxLayout),
      leadingStretch_(false) {
    setUpRow();
    move(x, y);
    setWindowFlags(Qt::SplashScreen);
    setDynamicPopup(this);
    connect(GlobalTimerModel::getInstance(), &GlobalTimerModel::timer1000_signals, this,
            &DynamicWidgetHBoxLayout::refreshFromController);
}

void DynamicWidgetHBoxLayout::setUpRow() {
    setLayout(layout_);
    layout_->setContentsMargins(9, 5, 0, 5);
    if (leadingStretch_) {
        layout_->addStretch();
    }
    layout_->addWidget(titleLabel_, 0, Qt::AlignRight);
    titleLabel_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    titleLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (controlWidget_ != nullptr) {
        layout_->addWidget(controlWidget_);
    }
    if (!leadingStretch_) {
        layout_->addStretch();
    }
    titleLabel_->setText(withColon(titleLabel_->fullText()));
}

QBoxLayout* DynamicWidgetHBoxLayout::getLayout() {
    return layout_;
}

void DynamicWidgetHBoxLayout::setDynamicEnabled(bool enabled) {
    DynamicWidget::setDynamicEnabled(enabled, QString());
}

void DynamicWidgetHBoxLayout::valueChange(const QString& text) {
    DynamicWidget::valueChange(text);
    // Written (the row took the value): it is the controller's value once it reports it.
    if (control_ != nullptr && control_->getDynamicValue() == text) {
        pending_ = text;
        pendingRefreshes_ = kPendingRefreshes;
    }
}

void DynamicWidgetHBoxLayout::refreshFromController() {
    // Read into a copy, so that a changed value still counts as a change of this row.
    RobotPara current = row_;
    if (RbParaModel::getInstance()->getRowData(current, kFloatingDecimals) != ResultCode::Success) {
        return;
    }
    if (!pending_.isEmpty()) {
        if (current.value != pending_ && --pendingRefreshes_ > 0) {
            return;
        }
        // Reported back, or refused for good: the controller's value counts again.
        pending_.clear();
    }
    if (control_ != nullptr && control_->getDynamicValue() != current.value) {
        setDynamicValue(current.value, true);
    }
}

void DynamicWidgetHBoxLayout::showEvent(QShowEvent* event) {
    DynamicWidget::showEvent(event);
    keepInsideMainWindow(this);
}

DynamicWidget_General::DynamicWidget_General(int index, const RobotPara& row, QWidget* parent,
                                             bool leadingStretch)
    : DynamicWidgetHBoxLayout(row, parent, leadingStretch), index_(index) {
    if (!row_.defaultValue.isEmpty()) {
        lastValue_ = row_.defaultValue;
        if (control_ != nullptr) {
            control_->setDynamicValue(row_.defaultValue);
        }
        emit setValue(index_, row_.defaultValue);
    }
}

void DynamicWidget_General::valueChange(const QString& text) {
    lastValue_ = text;
    if (control_ != nullptr) {
        control_->setDynamicValue(text);
    }
    emit setValue(index_, text);
}

DynamicWidgetVBoxLayout::DynamicWidgetVBoxLayout(const RobotPara& row, QWidget* parent)
    : DynamicWidget(row, parent), layout_(new QVBoxLayout) {
    setLayout(layout_);
    layout_->setContentsMargins(5, 5, 5, 5);
    // The name over its field has the row's whole width, its text at the left: cut only where
    // the row itself is narrower than the name.
    titleLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_->addWidget(titleLabel_);
    titleLabel_->setText(withColon(titleLabel_->fullText()));
    if (controlWidget_ != nullptr) {
        layout_->addWidget(controlWidget_);
    }
}

QBoxLayout* DynamicWidgetVBoxLayout::getLayout() {
    return layout_;
}
