#include "widgets/labels/elidedlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "widgets/textfit.h"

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
    return {fontMetrics().horizontalAdvance(full_) + margins.left() + margins.right() + 2 * margin() +
                indent() + 1,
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
    // Hidden, the label has no width of its own yet: it holds the whole text until it shows.
    if (!isVisible()) {
        if (QLabel::text() != full_) {
            QLabel::setText(full_);
        }
        shown_ = full_;
        scale_ = 1.0;
        if (ownTip_) {
            setToolTip(QString());
            ownTip_ = false;
        }
        return;
    }
    const int room = std::max(0, contentsRect().width() - 2 * margin() - std::max(0, indent()));
    const TextFit fit = fitText(full_, font(), room);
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
        setToolTip(full_);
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
