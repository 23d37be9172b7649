// Build-time tool: renders an SVG source into a picture: the splash JPEG, or a PNG with a
// transparent background (the keyboard's key images).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: makesplash <in.svg> <out.jpg|out.png>\n");
        return 2;
    }
    // No display is needed to render; fonts come from the system font database.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "makesplash: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    const bool png = out.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    QImage image(svg.defaultSize(), png ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(png ? Qt::transparent : Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    if (!(png ? image.save(out, "PNG") : image.save(out, "JPG", 92))) {
        std::fprintf(stderr, "makesplash: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
