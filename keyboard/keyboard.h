#pragma once

#include <QList>

#include "keyboard/ikeyboardfactory.h"

class QPushButton;

namespace Murak {

// The full keyboard: letters, digits and the editing keys.
class Keyboard : public IKeyboardFactory {
    Q_OBJECT
public:
    Keyboard(QWidget* parent, int width, int height);

private:
    void setUpper(bool upper);

    bool upper_ = false;
    QList<QPushButton*> letterKeys_;
};

}  // namespace Murak
