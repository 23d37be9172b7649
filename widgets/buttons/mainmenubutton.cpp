#include "widgets/buttons/mainmenubutton.h"
#include "widgets/embeddedicon.h"

#include <QIcon>
#include <QPainter>
#include <algorithm>

namespace {
constexpr double kPen = 2.0;
}

MainMenuButton::MainMenuButton(int radius, const QString& iconPath, QWidget* parent)
    : QPushButton(parent), radius_(radius), iconPath_(iconPath) {
    setIcon(embeddedIcon(iconPath));
}

QRectF MainMenuButton::ringRect() const {
    // Inside the button with its pen, also when the button is smaller than the ring.
    const double side = std::min(2.0 * radius_, std::min(width(), height()) - 2.0 * kPen);
    return {(width() - side) / 2.0, (height() - side) / 2.0, side, side};
}

void MainMenuButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ringColor_, kPen, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ringRect());
}
