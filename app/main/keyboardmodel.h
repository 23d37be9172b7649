#pragma once

#include <QObject>
#include <QPoint>
#include <memory>

#include "app/core/singleton.h"
#include "keyboard/keyboard.h"
#include "keyboard/numberkeyboard.h"

class QWidget;

// Owner of the two on-screen keyboards: kind 0 is the numeric keypad, kind 1 the full keyboard.
// Shows, binds, moves and hides them for the widget being edited. The keypad is made with the
// model; the full keyboard, which most sessions never open, when it is first asked for.
class KeyboardModel : public QObject, public Singleton<KeyboardModel> {
    Q_OBJECT
public:
    KeyboardModel();

    // The kinds callers ask for.
    static constexpr int kNumberKeypad = 0;
    static constexpr int kFullKeyboard = 1;

    // Kind 0 or 1, bound to the current top window first; any other kind gives the keypad unbound.
    Murak::IKeyboardFactory* getKeyboard(int kind);
    // The same choice, bound in every case.
    Murak::IKeyboardFactory* bindKeyboard(int kind);
    void showKeyboard(int kind, QWidget* target);
    void hideKeyboard();
    bool isKeyboardHidden() const;
    void moveKeyboard(int dx, int dy);
    // Whether the full keyboard has been made yet.
    bool isFullKeyboardBuilt() const { return keyboard_ != nullptr; }

signals:
    void clickedClear();
    void clickedCancel();
    void clickedApply();
    void clickedDelete();
    void clickedMinus(bool tag);
    void clickedPeriod(bool tag);

private:
    Murak::IKeyboardFactory* choose(int kind);
    Murak::Keyboard* fullKeyboard();
    void forward(Murak::IKeyboardFactory* keyboard);
    static QWidget* currentTopWindow();

    std::unique_ptr<Murak::Keyboard> keyboard_;
    Murak::NumberKeyboard numberKeyboard_;
    // The moves asked for before the full keyboard was made: it starts where they would have
    // taken it.
    QPoint pendingMove_;
};
