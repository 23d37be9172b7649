#include "widgets/embeddedicon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <memory>

namespace {

// An embedded SVG picture read when it is first drawn or measured, not when the icon is made:
// most controls are built long before they show, many on pages the operator never opens. It
// draws what the toolkit's own SVG icons draw: the picture scaled into the size asked with its
// proportions kept, the other modes (disabled, active) made from it by the style.
class DeferredSvgIconEngine : public QIconEngine {
public:
    explicit DeferredSvgIconEngine(const QString& path) : path_(path) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        QSize size = rect.size();
        if (painter->device() != nullptr) {
            size *= painter->device()->devicePixelRatioF();
        }
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return fitted(size); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const QSize fit = fitted(size);
        if (fit.isEmpty()) {
            return QPixmap();
        }
        const quint64 key =
            (quint64(quint32(fit.width())) << 32) ^ (quint64(quint32(fit.height())) << 8) ^ quint64(mode);
        const auto found = pixmaps_.constFind(key);
        if (found != pixmaps_.constEnd()) {
            return *found;
        }
        QImage image(fit, QImage::Format_ARGB32_Premultiplied);
        image.fill(0x00000000);
        QPainter painter(&image);
        renderer()->render(&painter);
        painter.end();
        QPixmap picture = QPixmap::fromImage(image);
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = app->style()->generatedIconPixmap(mode, picture, &option);
            if (!generated.isNull()) {
                picture = generated;
            }
        }
        pixmaps_.insert(key, picture);
        return picture;
    }

    QString key() const override { return QStringLiteral("svg"); }
    QIconEngine* clone() const override { return new DeferredSvgIconEngine(path_); }

private:
    QSvgRenderer* renderer() {
        if (!renderer_) {
            renderer_ = std::make_unique<QSvgRenderer>(path_);
        }
        return renderer_.get();
    }

    QSize fitted(const QSize& size) {
        QSvgRenderer* svg = renderer();
        if (!svg->isValid()) {
            return QSize();
        }
        QSize fit = svg->defaultSize();
        if (!fit.isNull()) {
            fit.scale(size, Qt::KeepAspectRatio);
        }
        return fit;
    }

    QString path_;
    std::unique_ptr<QSvgRenderer> renderer_;
    QHash<quint64, QPixmap> pixmaps_;
};

}  // namespace

QIcon embeddedIcon(const QString& path) {
    if (!path.startsWith(QLatin1Char(':'))) {
        return QIcon(path);
    }
    // Never freed, like the embedded files themselves.
    static auto* icons = new QHash<QString, QIcon>;
    auto found = icons->constFind(path);
    if (found == icons->constEnd()) {
        const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
        found = icons->insert(path, svg ? QIcon(new DeferredSvgIconEngine(path)) : QIcon(path));
    }
    return *found;
}
