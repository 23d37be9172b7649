/*
 * Measures a text in its own face and turns the result into a scale, a pixel size and, if need be,
 * a cut text. paintFittedButton then draws in the widget's own face under a scaled painter, so
 * lengths handed to the style must first be divided by that scale.
 */
#include "widgets/textfit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QIcon>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

int facePixels(const QFont& font) {
    // QFont gives -1 as the pixel size of a face set in points; QFontInfo then supplies the
    // resolved size.
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

qreal scaledAdvance(const QFont& font, const QString& text, qreal scale) {
    return QFontMetricsF(font).horizontalAdvance(text) * scale;
}

TextFit fitText(const QString& text, const QFont& font, qreal room) {
    const int own = facePixels(font);
    const qreal whole = QFontMetricsF(font).horizontalAdvance(text);
    TextFit fit{text, 1.0, own};
    if (whole <= room || text.isEmpty()) {
        return fit;
    }
    // A 20 px face with a text 200 wide and room for 150 gives 15 px and scale 0.75. With room for
    // 100 the result would be 10, is raised to 12, and the text at 120 is still too wide, so it is
    // cut below.
    if (own > kSmallestFacePixels) {
        // The largest whole pixel size that fits, the rounding checked once more below.
        int pixels = static_cast<int>(std::floor(own * room / whole));
        pixels = std::min(own - 1, std::max(kSmallestFacePixels, pixels));
        while (pixels > kSmallestFacePixels && whole * pixels / own > room) {
            --pixels;
        }
        fit.pixels = pixels;
        fit.scale = static_cast<qreal>(pixels) / own;
        if (whole * fit.scale <= room) {
            return fit;
        }
    }
    // The cut is measured in the unscaled face: room 100 at scale 0.6 allows 166 there, which
    // takes up 100 when drawn.
    const int roomInFace = static_cast<int>(std::floor(room / fit.scale));
    fit.text = QFontMetrics(font).elidedText(text, Qt::ElideRight, roomInFace);
    return fit;
}

int floorWidth(const QString& text, const QFont& font) {
    if (text.isEmpty()) {
        return 0;
    }
    const int own = facePixels(font);
    const qreal scale = own > kSmallestFacePixels ? static_cast<qreal>(kSmallestFacePixels) / own : 1.0;
    // At the smallest face no glyph is narrower than a few pixels: more characters than this are
    // wider than the screen.
    constexpr int kMeasured = kScreenWidthPixels / 2;
    const qreal width = scaledAdvance(font, text.left(kMeasured), scale);
    // Rounded up with one pixel to spare: a text 100 wide at 24 px halves to 50 and gives 51.
    return std::min(kScreenWidthPixels, static_cast<int>(std::ceil(width)) + 1);
}

QRect unscaledRect(const QRect& rect, qreal scale) {
    return QRectF(rect.x() / scale, rect.y() / scale, rect.width() / scale, rect.height() / scale).toRect();
}

void paintFittedButton(QWidget* button, const QStyleOptionButton& option, const TextFit& fit) {
    QStylePainter painter(button);
    if (!fit.shrunk()) {
        QStyleOptionButton whole = option;
        whole.text = fit.text;
        painter.drawControl(QStyle::CE_PushButton, whole);
        return;
    }
    // A style sheet's face wins over the painter's in the label, so the label is drawn at a scale.
    QStyleOptionButton bare = option;
    bare.text.clear();
    bare.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, bare);
    QStyleOptionButton label = option;
    label.text = fit.text;
    // The contents rectangle is taken from the unscaled option, then enlarged so that the
    // painter's scale brings it back to its place.
    label.rect = unscaledRect(button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                              fit.scale);
    // At scale 0.5 a 16 px picture is asked for at 32 and so drawn at 16.
    label.iconSize = option.iconSize / fit.scale;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(fit.scale, fit.scale);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
}
