/*
 * Implements a push button that holds a list of modes, shows the label of the current one and
 * sends that mode's code and text when pressed. The constructor completes the modes, and the
 * switch methods then choose among them by kind or by label. The mode left behind is remembered,
 * so the symbol page can be undone. While a key is held it also filters the application's events,
 * so that a press whose release goes elsewhere still ends.
 */
#include "keyboard/keybutton.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QRegExp>

namespace Murak {

namespace {

KeyMode emptyMode() {
    return KeyMode(0, QString(), 0, QVariant(QString()), 0, 0);
}

// Null means that no label was given. An empty string is a label of its own and keeps the key
// blank.
bool isNullValue(const QVariant& value) {
    return value.isNull() || (value.type() == QVariant::String && value.toString().isNull());
}

// Kind 1 is one lower-case letter, 2 one upper-case letter and 3 everything else: "q" gives 1, "Q"
// gives 2, and "1", "ab" and an empty text give 3.
int kindOfText(const QString& text) {
    if (QRegExp(QStringLiteral("[a-z]")).exactMatch(text)) {
        return 1;
    }
    if (QRegExp(QStringLiteral("[A-Z]")).exactMatch(text)) {
        return 2;
    }
    return 3;
}

}  // namespace

const QStringList& KeyButton::styleSheets() {
    static const QStringList sheets{
        QStringLiteral(
            "Murak--KeyButton { background: #cccccc; border-radius: 1px;margin: 5px;icon-size: "
            "24px;font-size: 20px; color: white;}Murak--KeyButton:pressed { background: #047cbc; }"),
        QStringLiteral(
            "Murak--KeyButton { background: #808080; border-radius: 1px;margin: 5px;icon-size: "
            "24px;font-size: 20px; color: white;}Murak--KeyButton:pressed { background: #047cbc; }"),
    };
    return sheets;
}

KeyButton::KeyButton(const QList<KeyMode>& modes, QWidget* parent)
    : QPushButton(parent), previous_(emptyMode()), current_(emptyMode()) {
    setFocusPolicy(Qt::NoFocus);
    if (modes.isEmpty()) {
        return;
    }
    const KeyMode& first = modes.first();
    if (first.key == Qt::Key_Enter) {
        // Enter acts when the finger lifts, once.
        setAutoRepeat(false);
        connect(this, &QAbstractButton::released, this, &KeyButton::onPressed);
    } else {
        setAutoRepeat(true);
        connect(this, qOverload<>(&QAbstractButton::pressed), this, &KeyButton::onPressed);
    }
    if (first.styleIndex < styleSheets().size()) {
        setStyleSheet(styleSheets().at(first.styleIndex));
    }
    for (KeyMode mode : modes) {
        // Fills the gaps in a copy of the mode: text "q" with kind 0 and a null value becomes kind
        // 1 with the label "q".
        if (mode.kind == 0) {
            mode.kind = kindOfText(mode.text);
        }
        if (isNullValue(mode.value)) {
            mode.value = QVariant(mode.text);
        }
        modes_.append(mode);
    }
    current_ = modes_.first();
    previous_ = current_;
    showValue(current_.value);
}

void KeyButton::connectPressed(QObject* receiver, const QString& slot) {
    connect(this, "2pressed(int,QString)", receiver, slot.toLatin1().constData());
}

// Connected in the constructor, ahead of the keyboard's mode switches, so a press is reported with
// the mode the key had before it switches.
void KeyButton::onPressed() {
    emit pressed(current_.key, current_.text);
}

void KeyButton::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    // Checked after the base class has sent the press, since a slot may have hidden the key and
    // ended the press already.
    if (isDown() && !watching_) {
        // Only while held: what happens elsewhere that takes the finger from this key.
        watching_ = true;
        qApp->installEventFilter(this);
    }
}

void KeyButton::mouseReleaseEvent(QMouseEvent* event) {
    QPushButton::mouseReleaseEvent(event);
    if (!isDown() && watching_) {
        watching_ = false;
        qApp->removeEventFilter(this);
    }
}

void KeyButton::hideEvent(QHideEvent* event) {
    endPress();
    QPushButton::hideEvent(event);
}

bool KeyButton::eventFilter(QObject* watched, QEvent* event) {
    // Only widgets count: a window system hands the pointer's events to the key's window first
    // (a QWindow), on their way to this key.
    if (watched != this && watched->isWidgetType()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::TouchBegin:
            case QEvent::TouchEnd:
            case QEvent::TouchCancel:
                // The pointer's next press or its release went to another widget.
                endPress();
                break;
            case QEvent::Show: {
                auto* widget = qobject_cast<QWidget*>(watched);
                // Only true pop-ups count; a tool tip has another window type and leaves the press
                // alone.
                if (widget != nullptr && widget->isWindow() && widget->windowType() == Qt::Popup) {
                    // A pop-up takes the pointer: this key's release will not come here.
                    endPress();
                }
                break;
            }
            default:
                break;
        }
    }
    // The filter only observes: events go on to their own widgets.
    return QPushButton::eventFilter(watched, event);
}

void KeyButton::endPress() {
    if (watching_) {
        watching_ = false;
        qApp->removeEventFilter(this);
    }
    if (isDown()) {
        // setDown(false) stops the auto-repeat and emits no released(), so an Enter key cut short
        // this way does not act.
        setDown(false);
    }
}

KeyMode KeyButton::findMode(int kind) const {
    for (const KeyMode& mode : modes_) {
        if (mode.kind == kind) {
            return mode;
        }
    }
    return modes_.value(0, emptyMode());
}

KeyMode KeyButton::nextMode() const {
    for (int i = 0; i < modes_.size(); ++i) {
        // Modes are told apart by label, so labels within a key must differ. After the last mode
        // the index wraps: with two modes, (1 + 1) % 2 = 0.
        if (modes_.at(i).value == current_.value) {
            return modes_.at((i + 1) % modes_.size());
        }
    }
    return modes_.value(0, emptyMode());
}

// Changes the look only and leaves the current mode alone, which lets the keyboard show "En" on a
// language key that is in another mode.
void KeyButton::showValue(const QVariant& value) {
    if (value.type() == QVariant::String) {
        setText(value.toString());
    } else if (value.userType() == qMetaTypeId<QIcon>()) {
        setIcon(value.value<QIcon>());
        setIconSize(QSize(int(width() * 1.2), int(height() * 1.2)));
    }
}

void KeyButton::switchCase() {
    if (current_.kind == 3) {
        return;
    }
    previous_ = current_;
    current_ = findMode(current_.kind == 1 ? 2 : 1);
    showValue(current_.value);
}

void KeyButton::switchSymbols() {
    if (current_.kind == 3) {
        // A letter key returns to the case it had: "Q" goes to "1" and back to "Q". A key with
        // only symbol modes goes to its first mode, since nothing else was ever remembered for it.
        current_ = previous_;
    } else {
        previous_ = current_;
        current_ = findMode(3);
    }
    showValue(current_.value);
}

void KeyButton::advanceMode() {
    // The remembered mode is left alone on purpose of the symbol switch, which relies on it to
    // bring the language key back to "En".
    current_ = nextMode();
    showValue(current_.value);
}

}  // namespace Murak
