#include "widgets/buttons/mainmenubutton.h"
#include "widgets/embeddedicon.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kPen = 2.0;

// The ring of a tile, drawn once per size, place within the pixel grid and colour: the home menu
// shows eight equal tiles, and an antialiased circle costs far more to draw than to copy.
QImage ringImage(const QRectF& ring, const QColor& colour, qreal ratio) {
    const QRectF bounds = ring.adjusted(-kPen, -kPen, kPen, kPen);
    const QPointF origin(std::floor(bounds.x()), std::floor(bounds.y()));
    const QRectF local = ring.translated(-origin);
    struct Key {
        QRectF rect;
        QRgb colour;
        qreal ratio;
        bool operator==(const Key& o) const {
            return rect == o.rect && colour == o.colour && ratio == o.ratio;
        }
    };
    // Never freed, like the embedded pictures. The home menu needs a handful of entries; tiles
    // resized again and again would add one per size, so the oldest go beyond a few dozen.
    static auto* cache = new QList<QPair<Key, QImage>>;
    constexpr int kKept = 32;
    const Key key{local, colour.rgba(), ratio};
    for (const auto& entry : *cache) {
        if (entry.first == key) {
            return entry.second;
        }
    }
    const QSize size(static_cast<int>(std::ceil(bounds.right() - origin.x())),
                     static_cast<int>(std::ceil(bounds.bottom() - origin.y())));
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, kPen, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(local);
    painter.end();
    if (cache->size() >= kKept) {
        cache->removeFirst();
    }
    cache->append({key, image});
    return image;
}

}  // namespace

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
    const QRectF ring = ringRect();
    QPainter painter(this);
    if (ring.width() <= 0 || ring.height() <= 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ringColor_, kPen, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring);
        return;
    }
    const QRectF bounds = ring.adjusted(-kPen, -kPen, kPen, kPen);
    painter.drawImage(QPointF(std::floor(bounds.x()), std::floor(bounds.y())),
                      ringImage(ring, ringColor_, devicePixelRatioF()));
}
