#include "widgets/labels/elidedlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "widgets/textfit.h"

namespace {

// More characters than the widest screen line holds even in the smallest face: what lies past
// them is never drawn, so it is never measured either.
constexpr int kMeasuredChars = 1024;

// The tip reads a cut text whole up to a few screens of it; a longer one only as far as that.
constexpr int kTipChars = 8192;

// The text, or its first `chars` characters (a surrogate pair kept whole) followed by "…".
QString leading(const QString& text, int chars) {
    if (text.size() <= chars) {
        return text;
    }
    int end = chars;
    if (text.at(end - 1).isHighSurrogate()) {
        --end;
    }
    return text.left(end) + QChar(0x2026);
}

// The part of the text a label can show.
QString measuredPart(const QString& text) {
    return leading(text, kMeasuredChars);
}

}  // namespace

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent, Kind kind) : QLabel(parent), kind_(kind) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    setText(text);
}

void ElidedLabel::setText(const QString& text) {
    full_ = text;
    shown_ = QLabel::text();
    updateGeometry();
    refresh();
}

void ElidedLabel::setKind(Kind kind) {
    if (kind != kind_) {
        kind_ = kind;
        updateGeometry();
        refresh();
    }
}

QSize ElidedLabel::minimumSizeHint() const {
    const QSize hint = QLabel::minimumSizeHint();
    const QMargins margins = contentsMargins();
    const int frame = margins.left() + margins.right() + 2 * margin();
    // A free text as wide as "…" at least; a caption as wide as it reads whole at the smallest
    // face. As high as one line.
    const int text = kind_ == FreeText ? fontMetrics().horizontalAdvance(QChar(0x2026))
                                       : floorWidth(full_, font()) + std::max(0, indent());
    return {text + frame, hint.height()};
}

QSize ElidedLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(measuredPart(full_)) + margins.left() + margins.right() +
                2 * margin() + indent() + 1,
            QLabel::sizeHint().height()};
}

void ElidedLabel::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    refresh();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    refresh();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        refresh();
    }
}

void ElidedLabel::refresh() {
    // A text set through QLabel directly becomes the whole text.
    if (QLabel::text() != shown_ && QLabel::text() != full_) {
        full_ = QLabel::text();
    }
    // Hidden, the label has no width of its own yet: it holds what it can show until it shows.
    if (!isVisible()) {
        // What QLabel measures for its hints: never more than a screen could show.
        const QString held = measuredPart(full_);
        if (QLabel::text() != held) {
            QLabel::setText(held);
        }
        shown_ = held;
        scale_ = 1.0;
        if (ownTip_) {
            setToolTip(QString());
            ownTip_ = false;
        }
        return;
    }
    const int room = std::max(0, contentsRect().width() - 2 * margin() - std::max(0, indent()));
    const TextFit fit = fitText(measuredPart(full_), font(), room);
    const QString shown = fit.text;
    shown_ = shown;
    if (fit.scale != scale_) {
        scale_ = fit.scale;
        update();
    }
    if (shown != QLabel::text()) {
        QLabel::setText(shown);
    }
    if (shown != full_) {
        setToolTip(leading(full_, kTipChars));
        ownTip_ = true;
    } else if (ownTip_) {
        setToolTip(QString());
        ownTip_ = false;
    }
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
    if (scale_ >= 1.0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (indent() > 0) {
        if (align & Qt::AlignLeft) {
            room.setLeft(room.left() + indent());
        } else if (align & Qt::AlignRight) {
            room.setRight(room.right() - indent());
        }
    }
    painter.scale(scale_, scale_);
    style()->drawItemText(&painter, unscaledRect(room, scale_), static_cast<int>(align), palette(),
                          isEnabled(), QLabel::text(), foregroundRole());
}
