/*
 * Turns check state changes into "1" or "0" and sends them either to the owning DynamicWidget or
 * out as a signal, but not both. Which way is settled by the constructor used, and notify_
 * silences both.
 */
#include "widgets/buttons/basecheckbox.h"

#include "widgets/dynamicwidget.h"

namespace {
QString stateText(int state) {
    return state == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
}
}  // namespace

BaseCheckBox::BaseCheckBox(const QString& text, DynamicWidget* owner)
    : QCheckBox(text, owner), owner_(owner) {
    setUp();
}

BaseCheckBox::BaseCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    setUp();
}

void BaseCheckBox::setUp() {
    setObjectName(QStringLiteral("BaseCheckBox"));
    connect(this, &QCheckBox::stateChanged, this, &BaseCheckBox::onStateChanged);
}

void BaseCheckBox::onStateChanged(int state) {
    if (!notify_) {
        return;
    }
    const QString value = stateText(state);
    if (owner_ != nullptr) {
        owner_->valueChange(value);
    } else {
        emit stateChangedBaseCheckBox(value);
    }
}

int BaseCheckBox::setDynamicValue(const QString& text) {
    // setChecked emits stateChanged before it returns, so lowering the flag around it keeps a
    // value loaded from code from being written back.
    notify_ = false;
    setChecked(text == QLatin1String("1"));
    notify_ = true;
    return DynamicBase::setDynamicValue(text);
}

void BaseCheckBox::setDynamicEnabled(bool enabled, const QString&) {
    setEnabled(enabled);
}

QString BaseCheckBox::getCurrentValue() {
    return stateText(checkState());
}
