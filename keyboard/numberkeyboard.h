#pragma once

#include <QList>

#include "keyboard/ikeyboardfactory.h"
#include "keyboard/keymode.h"

class QHBoxLayout;

namespace Murak {

// The numeric keypad: digits, the decimal point, a sign toggle, Backspace, Clear and Enter in
// four columns.
class NumberKeyboard : public IKeyboardFactory {
    Q_OBJECT
public:
    NumberKeyboard(QWidget* parent, int width, int height);

    // One column of keys, each with a single mode, added to the keypad's row.
    void addColumn(const QList<KeyMode>& keys, QHBoxLayout* row);

public slots:
    void onButtonPressed(const int& code, const QString& text);
};

}  // namespace Murak
