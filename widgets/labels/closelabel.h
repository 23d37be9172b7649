#pragma once

#include <QFrame>

class QLayout;

// The header bar at the top of a dialog or panel, with a light rule along its bottom edge.
// "CloseLabel" in the style sheet fixes its height at 60 on #f5f5f5.
class CloseLabel : public QFrame {
    Q_OBJECT
public:
    explicit CloseLabel(QWidget* parent = nullptr);
    ~CloseLabel() override;

    // Gives the bar its contents; the widgets of a layout it held before are deleted.
    void setContentLayout(QLayout* layout);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLayout* layout_ = nullptr;
};
