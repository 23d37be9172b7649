#pragma once

#include <QList>

#include "keyboard/ikeyboardfactory.h"
#include "keyboard/keymode.h"

class QHBoxLayout;

namespace Murak {

// The numeric keypad: digits, the decimal point, a sign toggle, Backspace, Clear and Enter in
// four columns. The keypad is made at start-up but its keys (and the pictures of the function
// keys) are made when it first shows, or when code calls buildKeys() before that.
class NumberKeyboard : public IKeyboardFactory {
    Q_OBJECT
public:
    NumberKeyboard(QWidget* parent, int width, int height);

    // Makes the four columns of keys unless they are made; true when it made them.
    bool buildKeys();
    bool keysBuilt() const { return keysBuilt_; }
    void setVisible(bool visible) override;

    // One column of keys, each with a single mode, added to the keypad's row.
    void addColumn(const QList<KeyMode>& keys, QHBoxLayout* row);

public slots:
    void onButtonPressed(const int& code, const QString& text);

private:
    bool keysBuilt_ = false;
};

}  // namespace Murak
