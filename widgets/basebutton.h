#pragma once

#include <QPushButton>

// The program's own button. Its clicks go to the operation log while that is on, so the
// application's event filter leaves them alone.
class BaseButton : public QPushButton {
    Q_OBJECT
public:
    explicit BaseButton(const QString& text = QString(), QWidget* parent = nullptr);
};
