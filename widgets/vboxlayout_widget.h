#pragma once

#include <QWidget>

class QVBoxLayout;

// A styled widget carrying a vertical layout that its subclass fills.
class Vboxlayout_Widget : public QWidget {
    Q_OBJECT
public:
    explicit Vboxlayout_Widget(QWidget* parent = nullptr);

protected:
    QVBoxLayout* layout_;
};
