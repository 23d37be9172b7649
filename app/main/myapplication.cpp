/*
 * Turns membrane key codes into robot, program and log actions, and filters Qt events before
 * widgets receive them. Key signals from the matrix key object pass through one slot,
 * matrixKeyIndex_: while it holds a key, further presses are refused, and the release of that same
 * key frees it. Handlers reach the robot through keyTarget(), and the jog actions depend on
 * jogReady(). Mouse input takes a separate path through notify(), which drops events until
 * loadMainWidget is set and then closes keyboards and editors on outside clicks before normal
 * delivery.
 */
#include "app/main/myapplication.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <cstdlib>

#include "app/core/globalconfig.h"
#include "app/core/log.h"
#include "app/main/jogrules.h"
#include "app/main/keyboardmodel.h"
#include "app/main/linuxmatrixkey.h"
#include "app/main/pendantkeyactions.h"
#include "widgets/buttons/basebutton.h"
#include "widgets/dynamicpopup.h"
#include "widgets/moverobotbutton.h"

int MyApplication::matrixKeyIndex_ = 0;
std::map<int, bool> MyApplication::keyStates_;

namespace {
// Key 5 becomes "TPDI5". The same name serves as the variable to write and as the operation-log
// text.
QString keyVariable(int key) {
    return QStringLiteral("TPDI%1").arg(key);
}

// The walk starts at the object itself, so a container lies inside itself. A null container gives
// false, because the loop ends before null could be compared.
bool liesInside(QObject* object, QObject* container) {
    for (QObject* o = object; o != nullptr; o = o->parent()) {
        if (o == container) {
            return true;
        }
    }
    return false;
}
}  // namespace

MyApplication::MyApplication(int& argc, char** argv)
    : QApplication(argc, argv), matrixKey_(new LinuxMatrixKey(this)) {
    connect(matrixKey_, &LinuxMatrixKey::MykeyPress, this, &MyApplication::matrixKeyPress);
    connect(matrixKey_, &LinuxMatrixKey::MykeyRelease, this, &MyApplication::matrixKeyRelease);
}

MyApplication::~MyApplication() {
    // Deleting a child also removes it from its parent, so QObject cleanup does not delete it
    // twice. Doing it here means no key signal can arrive once target_ is being destroyed.
    delete matrixKey_;
}

void MyApplication::setKeyTarget(std::unique_ptr<PendantKeyTarget> target) {
    target_ = std::move(target);
}

// The real target is built on first use, so a replacement must be set before the first key if the
// real one is never to be created.
PendantKeyTarget& MyApplication::keyTarget() {
    if (!target_) {
        target_ = std::make_unique<PendantKeyActions>();
    }
    return *target_;
}

void MyApplication::loadDebugLog() {
    operationLog_ = GlobalConfig::getInstance()->getValue({"global", "debugLog"}, false).toBool();
}

bool MyApplication::isOperationLogOn() const {
    return loadMainWidget && operationLog_;
}

// Gates axis selection, jog mode, jog speed and jog start alike. Robot mode 2 is Auto, where
// jogging is refused.
bool MyApplication::jogReady() {
    PendantKeyTarget& t = keyTarget();
    // A controller that reports itself not powered takes no jog, whatever its servo word says.
    return t.linkUp() && t.controllerPowered() && t.robotMode() != 2 && t.motorOn() && !t.programRunning();
}

// The mapping reads the mechanical unit and coordinate system at the time of the call, so the same
// key can name different axes at different times.
int MyApplication::jogAxisOfKey(int key) {
    PendantKeyTarget& t = keyTarget();
    const int axis = JogRules::axisForKey(key, t.mechanicalUnit(), t.coord());
    return JogRules::clampAxis(axis, JogRules::axisLimit(t.robotMechanical(), t.robotAxisCount()));
}

void MyApplication::matrixKeyPress(int key) {
    // A repeated press of the held key is refused too, since any non-zero slot blocks. Take key 5
    // held and key 2 pressed: the program stops, the slot stays 5, and the later release of 2 is
    // dropped because 2 differs from 5.
    if (matrixKeyIndex_ != 0 || MoveRobotButton::isMoving() || !loadMainWidget) {
        LOG_WARN(
            "[MyApplication::matrixKeyPress] matrixKeyIndex_ = {}, key = {}; MyApplication::loadMainWidget = "
            "{}",
            matrixKeyIndex_, key, loadMainWidget);
        // Stop acts in every state: a key still held, a jog button held or a busy window never
        // keeps a program running. It takes no key slot, so the held key's release still counts.
        if (key == 2) {
            keyTarget().programRunControl(2);
        }
        return;
    }
    keyStates_[key] = true;
    // The slot is taken before the action runs, and also for codes that turn out to be unused, so
    // their release is handled like any other.
    matrixKeyIndex_ = key;
    PendantKeyTarget& t = keyTarget();
    t.setKeyState(key, true);
    t.setIOValue(keyVariable(key), true);
    LOG_DEBUG("[MyApplication::matrixKeyPress] Film button pressed; key number = {}", key);

    if (key >= 5 && key <= 10) {
        // Keys 5 to 10 only select an axis. Motion starts with keys 17 and 18, or with a combined
        // code.
        inchFunc(key);
    } else if (key >= 13 && key <= 16) {
        // Keys 13 to 16 become configurable keys 1 to 4, and the release uses the same offset.
        customizeKeyFunc(key - 12, true);
    } else if (key >= 10005 && key <= 10010) {
        // A combined key jogs the axis its axis key selects, so it obeys the same mapping and
        // the robot's axis count; the raw key offset could name an axis the robot lacks.
        jogCombinedKey(key - 10000, true);
    } else if (key >= 20005 && key <= 20010) {
        // Codes from 20005 jog in the negative direction: 20007 is axis key 7 with positive false.
        jogCombinedKey(key - 20000, false);
    } else {
        switch (key) {
            case 1:
                t.programRunControl(0);
                break;
            case 2:
                t.programRunControl(2);
                break;
            case 3:
                t.moveCodeRow(true);
                break;
            case 4:
                t.moveCodeRow(false);
                break;
            case 11:
                // Any coordinate other than 0 goes back to 0, so 3 leads to 0 and the next press
                // leads to 5.
                t.setCoord(t.coord() == 0 ? 5 : 0);
                break;
            case 12:
                if (jogReady()) {
                    t.setJogModeText(QString::number(JogRules::nextJogMode(t.jogMode())));
                }
                break;
            case 17:
                // Axis 0 is a request to use the axis currently selected on the robot, not an axis
                // number.
                setJogKeyState(true, true, 0);
                break;
            case 18:
                setJogKeyState(false, true, 0);
                break;
            case 19:
                // On what the screen shows, so a second tap while "Motor on…" shows means off.
                t.setEnableType(t.servoShownOn() ? 0 : 1);
                break;
            case 20:
            case 21:
                if (jogReady()) {
                    t.setJogSpeed(JogRules::stepJogSpeed(t.jogSpeed(), key == 20));
                }
                break;
            default:
                LOG_WARN("[MyApplication::matrixKeyPress] Film button pressed unused;key = {}", key);
                break;
        }
    }
}

void MyApplication::matrixKeyRelease(int key) {
    // An empty slot lets a release through, so a release without a recorded press still clears the
    // key's state and variable.
    if ((matrixKeyIndex_ != 0 && matrixKeyIndex_ != key) || MoveRobotButton::isMoving() || !loadMainWidget) {
        LOG_WARN(
            "[MyApplication::matrixKeyRelease] matrixKeyIndex_ = {}, key = {}; MyApplication::loadMainWidget "
            "= {}",
            matrixKeyIndex_, key, loadMainWidget);
        return;
    }
    keyStates_[key] = false;
    matrixKeyIndex_ = 0;
    PendantKeyTarget& t = keyTarget();
    t.setKeyState(key, false);
    t.setIOValue(keyVariable(key), false);
    LOG_DEBUG("[MyApplication::matrixKeyRelease] Film button release; key number = {}", key);

    if (key >= 13 && key <= 16) {
        customizeKeyFunc(key - 12, false);
    } else if (key == 17 || key == 18) {
        setJogKeyState(false, false, 0);
    } else if (key >= 10005 && key <= 10010) {
        setJogKeyState(true, false, jogAxisOfKey(key - 10000));
    } else if (key >= 20005 && key <= 20010) {
        setJogKeyState(false, false, jogAxisOfKey(key - 20000));
    }
    // Logging on release gives one entry per completed keystroke. The limit of 21 keeps the
    // combined codes, which start at 10005, out of the log.
    if (operationLog_ && key <= 21) {
        t.addOperationLog(keyVariable(key));
    }
}

void MyApplication::inchFunc(int key) {
    PendantKeyTarget& t = keyTarget();
    const int mechanical = t.mechanicalUnit();
    const int coordinate = t.coord();
    LOG_DEBUG("[MyApplication::inchFunc] inch key={}, mechanical={}, coordinate={}", key, mechanical,
              coordinate);
    // The mapped axis is passed on unclamped; optionalBearings() limits it to the robot's axes.
    optionalBearings(JogRules::axisForKey(key, mechanical, coordinate));
}

void MyApplication::jogCombinedKey(int axisKey, bool positive) {
    // The jog request writes the selected axis together with the press flag, so the axis key's
    // own write of the same axis would only reach the controller one mailbox exchange before the
    // start, alone; the selection goes with the start in one command.
    PendantKeyTarget& t = keyTarget();
    const int mechanical = t.mechanicalUnit();
    const int coordinate = t.coord();
    LOG_DEBUG("[MyApplication::inchFunc] inch key={}, mechanical={}, coordinate={}", axisKey, mechanical,
              coordinate);
    const int axis = jogAxisOfKey(axisKey);
    // This check only decides whether the line is logged. setJogKeyState() makes its own check,
    // and that one decides whether the jog starts.
    if (jogReady()) {
        LOG_DEBUG("[MyApplication::optionalBearings] setOneDataInfo axisNum={};robotAxisNum = {}", axis,
                  JogRules::axisLimit(t.robotMechanical(), t.robotAxisCount()));
    }
    setJogKeyState(positive, true, axis);
}

// Writes the selection alone, without a press flag, so it starts no motion.
void MyApplication::optionalBearings(int axis) {
    if (!jogReady()) {
        return;
    }
    PendantKeyTarget& t = keyTarget();
    const int limit = JogRules::axisLimit(t.robotMechanical(), t.robotAxisCount());
    axis = JogRules::clampAxis(axis, limit);
    LOG_DEBUG("[MyApplication::optionalBearings] setOneDataInfo axisNum={};robotAxisNum = {}", axis, limit);
    // Clamping comes before the narrowing to 16 bits, so it is the limited axis that gets
    // converted.
    t.setAxisNum(static_cast<std::int16_t>(axis));
}

// A press needs jogReady(). A release goes out if the robot is ready or if an earlier press was
// sent; it is dropped only when neither holds.
void MyApplication::setJogKeyState(bool positive, bool pressed, int axis) {
    // The release of a press that went out always goes: the link or the servo may have gone
    // while the key was held.
    if (!jogReady() && (pressed || !jogPressSent_)) {
        return;
    }
    // Set only past the gate above, so a refused press leaves no mark that would force its release
    // out later.
    jogPressSent_ = pressed;
    PendantKeyTarget& t = keyTarget();
    if (axis == 0) {
        // The stored axis may carry a direction sign, so its magnitude is taken and the sign set
        // afresh: from -3, a positive jog sends 3 and a negative one sends -3.
        axis = std::abs(t.axisNum());
    }
    if (!positive) {
        axis = -axis;
    }
    t.setJogRequest(axis, pressed ? 1 : 0);
}

void MyApplication::customizeKeyFunc(int n, bool pressed) {
    PendantKeyTarget& t = keyTarget();
    const CustomizeKeyInfo r = t.customizeKey(n);
    // A key with mode 1 works in every robot mode. With any other mode value it is blocked while
    // the robot is in Auto.
    const bool allowedNow = r.mode == 1 || t.robotMode() != 2;
    switch (r.type) {
        case CustomizeKeyInfo::BoolVar: {
            // A key bound to a name absent from the current Bool list does nothing, instead of
            // writing to an unknown variable.
            if (!allowedNow || !t.varNames("Bool").contains(r.object)) {
                return;
            }
            switch (r.func) {
                case CustomizeKeyInfo::SetOnPress:
                    // The three OnPress functions ignore the release, so one keystroke causes one
                    // write. FollowKey acts on both edges.
                    if (pressed) {
                        t.setIOValue(r.object, true);
                    }
                    break;
                case CustomizeKeyInfo::ResetOnPress:
                    if (pressed) {
                        t.setIOValue(r.object, false);
                    }
                    break;
                case CustomizeKeyInfo::ToggleOnPress:
                    if (pressed) {
                        // False marks a Bool variable; applyKeyToOutput() passes true for an
                        // output, because the base toggle reads the two kinds differently.
                        t.toggleIOValue(r.object, false);
                    }
                    break;
                case CustomizeKeyInfo::FollowKey:
                    t.setIOValue(r.object, pressed);
                    break;
                default:
                    break;
            }
            break;
        }
        case CustomizeKeyInfo::DigitalOutput:
            if (allowedNow) {
                applyKeyToOutput(r.func, r.object, pressed);
            }
            break;
        case CustomizeKeyInfo::PointerToMain:
            if (pressed && allowedNow) {
                t.movePointerToMain();
            }
            break;
        default:
            LOG_WARN("[MyApplication::customizeKeyFunc] index = {},press = {};Thin film keys.", n, pressed);
            break;
    }
}

// The result tells whether the name is a known output, not whether anything was written: releasing
// a SetOnPress key returns true without a write.
bool MyApplication::applyKeyToOutput(int func, const QString& name, bool pressed) {
    PendantKeyTarget& t = keyTarget();
    if (!t.varNames("DO").contains(name)) {
        return false;
    }
    switch (func) {
        case CustomizeKeyInfo::SetOnPress:
            if (pressed) {
                t.setIOValue(name, true);
            }
            break;
        case CustomizeKeyInfo::ResetOnPress:
            if (pressed) {
                t.setIOValue(name, false);
            }
            break;
        case CustomizeKeyInfo::ToggleOnPress:
            if (pressed) {
                t.toggleIOValue(name, true);
            }
            break;
        case CustomizeKeyInfo::FollowKey:
            t.setIOValue(name, pressed);
            break;
        default:
            break;
    }
    return true;
}

// Returns true when the keyboards were hidden. Qt hands a click to the QWidgetWindow before the
// actual widget, so reacting to the window would hide the keyboard even for clicks on its own
// keys.
bool MyApplication::hideKeyboardOnOutsideClick(QObject* receiver) {
    KeyboardModel* keyboards = KeyboardModel::getInstance();
    QWidget* number = keyboards->bindKeyboard(0);
    QWidget* full = keyboards->bindKeyboard(1);
    QWidget* focus = focusWidget();
    if (liesInside(receiver, number) || liesInside(receiver, full) ||
        (focus != nullptr && liesInside(receiver, focus)) || receiver->inherits("QWidgetWindow") ||
        receiver->inherits("QLineEdit")) {
        return false;
    }
    if (focus != nullptr) {
        focus->clearFocus();
    }
    keyboards->hideKeyboard();
    return true;
}

// Returns false when the click belongs to the editor or is still at window level. With no editor
// open it returns true, and the delayed close then finds nothing to do.
bool MyApplication::closeFloatingEditor(QObject* receiver, bool atOnce) {
    QWidget* editor = DynamicPopup::current();
    if ((editor != nullptr && liesInside(receiver, editor)) || receiver->inherits("QWidgetWindow")) {
        return false;
    }
    if (atOnce) {
        closeDynamicPopup();
    } else {
        // Only the editor tapped outside of: one opened before the delay ends stays open.
        QTimer::singleShot(100, [tapped = QPointer<QWidget>(editor)] {
            // The pointer turns null if the editor is destroyed during the 100 ms. Without the
            // null test, a null pointer would equal a null current() and trigger a close with no
            // editor open.
            if (!tapped.isNull() && DynamicPopup::current() == tapped) {
                closeDynamicPopup();
            }
        });
    }
    return true;
}

bool MyApplication::notify(QObject* receiver, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                // Returning true ends the event here, so widgets get no right-button release.
                return true;
            }
            if (mouse->button() != Qt::LeftButton) {
                break;
            }
            if (!loadMainWidget) {
                return true;
            }
            if (KeyboardModel::hasInstance() && !KeyboardModel::getInstance()->isKeyboardHidden() &&
                !hideKeyboardOnOutsideClick(receiver)) {
                // A release on a keyboard or input field is delivered at once, skipping both the
                // editor check and the operation log.
                return QApplication::notify(receiver, event);
            }
            // After an outside click is handled, the release still reaches its widget, so one tap
            // can close the editor and press a button.
            if (DynamicPopup::current() != nullptr && !closeFloatingEditor(receiver, false)) {
                return QApplication::notify(receiver, event);
            }
            if (operationLog_) {
                auto* button = qobject_cast<QAbstractButton*>(receiver);
                // BaseButton and its subclasses are left out of this log path. The captions are
                // compared in translated form, so the exclusion follows the interface language.
                if (button != nullptr && qobject_cast<BaseButton*>(button) == nullptr) {
                    const QString text = button->text();
                    if (!text.isEmpty() && text != tr("last") && text != tr("next")) {
                        keyTarget().addOperationLog(text);
                    }
                }
            }
            break;
        }
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (!loadMainWidget) {
                return true;
            }
            break;
        case QEvent::Move:
            if (!loadMainWidget) {
                return true;
            }
            if (receiver->inherits("MainWindow") && DynamicPopup::current() != nullptr) {
                // A moving main window closes the editor immediately, without the 100 ms delay
                // used for clicks.
                closeFloatingEditor(receiver, true);
            }
            break;
        default:
            break;
    }
    return QApplication::notify(receiver, event);
}
