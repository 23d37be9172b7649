#pragma once

#include "keyboard/ikeyboardfactory.h"

namespace Murak {

// The numeric keypad: digits, sign, point, delete, clear, cancel and apply.
class NumberKeyboard : public IKeyboardFactory {
    Q_OBJECT
public:
    NumberKeyboard(QWidget* parent, int width, int height);
};

}  // namespace Murak
