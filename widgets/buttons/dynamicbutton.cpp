/*
 * The row's widget type decides in the constructor which mouse signals are connected and what they
 * send; other types get no handler of their own. Values travel to the row through hand, and come
 * back through setDynamicValue, which sets the look. For the hold type, held_ pairs each press
 * with one release, whether that comes from the mouse or from hiding, disabling or destruction.
 */
#include "widgets/buttons/dynamicbutton.h"

#include <QEvent>

#include "widgets/dynamicwidget.h"

namespace {
constexpr qint16 kToggle = 6000;
constexpr qint16 kHoldToRun = 6001;
constexpr qint16 kStart = 6002;

}  // namespace

DynamicButton::DynamicButton(const RobotPara& row, QWidget* owner)
    : BaseButton(row.options.value(0), row.options.value(1), row.options.value(2), row.name, owner),
      owner_(owner) {
    switch (row.widgetType) {
        case kToggle:
            connect(this, &QPushButton::clicked, this, [this] {
                // Sends the opposite of the stored value: "1" gives "0", and anything else,
                // including a text that is no number, gives "1".
                hand(getDynamicValue().toInt() == 1 ? QStringLiteral("0") : QStringLiteral("1"));
            });
            connect(this, &QPushButton::pressed, this, [this] { setSelected(true); });
            connect(this, &QPushButton::released, this, [this] { setSelected(false); });
            break;
        case kHoldToRun:
            connect(this, &QPushButton::pressed, this, &DynamicButton::press);
            connect(this, &QPushButton::released, this, &DynamicButton::release);
            break;
        case kStart:
            connect(this, &QPushButton::clicked, this, [this] {
                // While the value is not 0 a further click does nothing.
                if (owner_ != nullptr && getDynamicValue().toInt() == 0) {
                    hand(QStringLiteral("1"));
                    // A refused write leaves the button showing 0.
                    auto* row = qobject_cast<DynamicWidget*>(owner_.data());
                    if (row == nullptr || row->lastValue() == QLatin1String("1")) {
                        setDynamicValue(QStringLiteral("1"));
                    }
                }
            });
            break;
        default:
            break;
    }
}

DynamicButton::~DynamicButton() {
    releaseIfHeld();
}

void DynamicButton::hand(const QString& text) {
    // owner_ is a QPointer, so an owner that is already gone, or is no DynamicWidget, simply means
    // nothing is sent.
    if (auto* row = qobject_cast<DynamicWidget*>(owner_.data())) {
        row->valueChange(text);
    }
}

void DynamicButton::press() {
    held_ = true;
    hand(QStringLiteral("1"));
    setSelected(true);
}

void DynamicButton::release() {
    if (!held_) {
        return;
    }
    // Cleared before the value is handed on, so a second release arriving meanwhile returns early
    // and "0" goes out once per press.
    held_ = false;
    hand(QStringLiteral("0"));
    setSelected(false);
}

void DynamicButton::releaseIfHeld() {
    if (held_) {
        // setDown(false) emits no released signal, hence the explicit release() after it.
        setDown(false);
        release();
    }
}

void DynamicButton::hideEvent(QHideEvent* event) {
    BaseButton::hideEvent(event);
    releaseIfHeld();
}

void DynamicButton::changeEvent(QEvent* event) {
    // A button disabled while down announces its release itself; this covers the rest.
    BaseButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        releaseIfHeld();
    }
}

int DynamicButton::setDynamicValue(const QString& text) {
    setSelected(text.toInt() == 1);
    return DynamicBase::setDynamicValue(text);
}

void DynamicButton::setDynamicEnabled(bool enabled, const QString&) {
    setEnabled(enabled);
}
