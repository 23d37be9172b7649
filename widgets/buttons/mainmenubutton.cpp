#include "widgets/buttons/mainmenubutton.h"

#include <QIcon>
#include <QPainter>

MainMenuButton::MainMenuButton(int radius, const QString& iconPath, QWidget* parent)
    : QPushButton(parent), radius_(radius), iconPath_(iconPath) {
    setIcon(QIcon(iconPath));
}

QRectF MainMenuButton::ringRect() const {
    const double side = 2.0 * radius_;
    return {(width() - side) / 2.0, (height() - side) / 2.0, side, side};
}

void MainMenuButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ringColor_, 2, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ringRect());
}
