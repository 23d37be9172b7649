/*
 * Passes requests to one of two on-screen keyboards and re-emits their clicks as its own signals,
 * so a listener connects once, whichever keyboard is in use. Showing and binding pick the keyboard
 * through choose, which builds the full one on first need. Hiding and moving reach both keyboards
 * but never build the full one.
 */
#include "app/main/keyboardmodel.h"

#include "app/main/controller.h"
#include "shell/loginwidget.h"
#include "shell/mainwindow.h"
#include "widgets/fullscreendialog.h"

KeyboardModel::KeyboardModel() : numberKeyboard_(nullptr, 190, 190) {
    forward(&numberKeyboard_);
}

Murak::Keyboard* KeyboardModel::fullKeyboard() {
    if (keyboard_ == nullptr) {
        keyboard_ = std::make_unique<Murak::Keyboard>(nullptr, 600, 200);
        // Catches up with earlier moves: after (10, 0) and (5, 20) it starts (15, 20) away from
        // its built position. This runs once, so the sum needs no reset.
        keyboard_->move(keyboard_->pos() + pendingMove_);
        forward(keyboard_.get());
    }
    return keyboard_.get();
}

// Call it once per keyboard: a second call would connect the signals again and each click would
// arrive twice.
void KeyboardModel::forward(Murak::IKeyboardFactory* keyboard) {
    // On the pendant's screen only: dragged beside it, the keyboard would cover the drawn keys.
    keyboard->setBoundArea([] { return FullscreenDialog::screenGeometry(); });
    connect(keyboard, &Murak::IKeyboardFactory::clickedClear, this, &KeyboardModel::clickedClear);
    connect(keyboard, &Murak::IKeyboardFactory::clickedCancel, this, &KeyboardModel::clickedCancel);
    connect(keyboard, &Murak::IKeyboardFactory::clickedApply, this, &KeyboardModel::clickedApply);
    connect(keyboard, &Murak::IKeyboardFactory::clickedDelete, this, &KeyboardModel::clickedDelete);
    connect(keyboard, &Murak::IKeyboardFactory::clickedMinus, this, &KeyboardModel::clickedMinus);
    connect(keyboard, &Murak::IKeyboardFactory::clickedPeriod, this, &KeyboardModel::clickedPeriod);
}

QWidget* KeyboardModel::currentTopWindow() {
    Controller* controller = Controller::getInstance();
    QWidget* mainWindow = controller->getMainWindow();
    if (mainWindow != nullptr && !mainWindow->isHidden()) {
        return mainWindow;
    }
    return controller->getLoginWidget();
}

Murak::IKeyboardFactory* KeyboardModel::choose(int kind) {
    if (kind == kFullKeyboard) {
        return fullKeyboard();
    }
    return &numberKeyboard_;
}

Murak::IKeyboardFactory* KeyboardModel::getKeyboard(int kind) {
    Murak::IKeyboardFactory* keyboard = choose(kind);
    if (kind == kNumberKeypad || kind == kFullKeyboard) {
        // Bound anew on each call, because the top window changes between login and main window.
        keyboard->setBoundWidget(currentTopWindow());
    }
    return keyboard;
}

Murak::IKeyboardFactory* KeyboardModel::bindKeyboard(int kind) {
    Murak::IKeyboardFactory* keyboard = choose(kind);
    keyboard->setBoundWidget(currentTopWindow());
    return keyboard;
}

void KeyboardModel::showKeyboard(int kind, QWidget* target) {
    Murak::IKeyboardFactory* keyboard = getKeyboard(kind);
    keyboard->setTargetWidget(target);
    keyboard->show();
    keyboard->raise();
}

void KeyboardModel::hideKeyboard() {
    if (isKeyboardHidden()) {
        return;
    }
    if (keyboard_ != nullptr) {
        keyboard_->hide();
    }
    numberKeyboard_.hide();
}

bool KeyboardModel::isKeyboardHidden() const {
    // Reads the pointer instead of calling fullKeyboard, so that asking does not build the
    // keyboard; one not yet built counts as hidden.
    return (keyboard_ == nullptr || keyboard_->isHidden()) && numberKeyboard_.isHidden();
}

void KeyboardModel::moveKeyboard(int dx, int dy) {
    if (keyboard_ != nullptr) {
        keyboard_->move(keyboard_->pos() + QPoint(dx, dy));
    } else {
        pendingMove_ += QPoint(dx, dy);
    }
    // The keypad exists from the start, so it moves at once, by the same offset and even while
    // hidden.
    numberKeyboard_.move(numberKeyboard_.pos() + QPoint(dx, dy));
}
