/*
 * Shows a one-line reason along the foot of a page and makes room for it in the page's layout. say
 * and dismiss switch the line and its room together, while an event filter on the page keeps the
 * line in place on a resize.
 */
#include "widgets/reasonline.h"

#include <QEvent>
#include <QLayout>
#include <algorithm>

#include "widgets/freetext.h"

ReasonLine::ReasonLine(QWidget* page) : QLabel(page) {
    setObjectName(QStringLiteral("PageDisabledReason"));
    // A long reason is cut; a press held on the line reads it whole.
    markFreeText(this);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_StyledBackground);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hide();
    page->installEventFilter(this);
}

void ReasonLine::say(const QString& reason) {
    reason_ = reason;
    place();
    show();
    raise();
    reserveRoom(true);
}

void ReasonLine::dismiss() {
    hide();
    reserveRoom(false);
}

bool ReasonLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize && isVisible()) {
        place();
    }
    return false;
}

void ReasonLine::reserveRoom(bool on) {
    QLayout* layout = parentWidget()->layout();
    // The reserved_ check lets say run twice without widening the margin twice.
    if (layout == nullptr || reserved_ == on) {
        return;
    }
    // The page's own margin at its foot counts towards the line's room.
    QMargins margins = layout->contentsMargins();
    if (on) {
        // The added room is remembered so that dismiss takes off exactly as much: if kHeight were
        // 30, a margin of 9 would grow by 21 and later return to 9.
        reservedRoom_ = std::max(0, kHeight - margins.bottom());
    }
    margins.setBottom(margins.bottom() + (on ? reservedRoom_ : -reservedRoom_));
    layout->setContentsMargins(margins);
    reserved_ = on;
}

void ReasonLine::place() {
    const QWidget* page = parentWidget();
    setGeometry(0, std::max(0, page->height() - kHeight), page->width(), kHeight);
    const int room = contentsRect().width() - 24;
    const QString shown = fontMetrics().elidedText(reason_, Qt::ElideRight, std::max(0, room));
    setText(shown);
    // The tooltip carries the full reason only when the text was cut.
    setToolTip(shown == reason_ ? QString() : reason_);
}
