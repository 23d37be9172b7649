#pragma once

#include <QWidget>

class QHBoxLayout;

// A styled widget carrying a horizontal layout that its subclass fills.
class HBoxLayoutWidget : public QWidget {
    Q_OBJECT
public:
    explicit HBoxLayoutWidget(QWidget* parent = nullptr);

protected:
    QHBoxLayout* layout_;
};
