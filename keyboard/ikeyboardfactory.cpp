/*
 * Keeps a floating key window beside the widget being edited and passes each key on to it. Every
 * show triggers placement: a wished position is pushed into the bound area, then moved off the
 * widgets that must stay in sight, while a drag gets the clamping alone. A focused plain-text
 * editor receives signals and key events; a line edit, focused or stored as target, is edited
 * directly or sent key events. Without a bound widget, placement leaves the window where it is.
 * Hiding forgets the target, after which placement and keys depend on the focus.
 */
#include "keyboard/ikeyboardfactory.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>

namespace Murak {

IKeyboardFactory::IKeyboardFactory(QWidget* parent, bool toolWindow) : QWidget(parent) {
    // onKeyPressed() asks QApplication::focusWidget() where a key goes, so a click on the keyboard
    // must leave the focus alone.
    setFocusPolicy(Qt::NoFocus);
    if (toolWindow) {
        // A top-level tool window that never takes the focus from the edited widget.
        setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                       Qt::WindowDoesNotAcceptFocus | Qt::CustomizeWindowHint);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    // Lets the style sheet paint the keyboard's background.
    setAttribute(Qt::WA_StyledBackground);
}

IKeyboardFactory::~IKeyboardFactory() = default;

void IKeyboardFactory::setBoundWidget(QWidget* widget) {
    boundWidget_ = widget;
}

// targetChanged() runs last, so an override already finds the new target and its saved text in
// place. A target that is no line edit leaves the earlier saved text as it was.
void IKeyboardFactory::setTargetWidget(QWidget* widget) {
    if (widget == nullptr) {
        return;
    }
    widget->setFocus(Qt::OtherFocusReason);
    targetWidget_ = widget;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        savedText_ = edit->text();
    }
    targetChanged();
}

QRect IKeyboardFactory::boundRect() const {
    if (boundWidget_ == nullptr) {
        return QRect();
    }
    const QRect whole = globalRect(boundWidget_);
    if (!boundArea_) {
        return whole;
    }
    // An area that misses the bound widget would leave no room, so an empty overlap counts as no
    // area. A bound widget of 800 by 600 and an area of 1000 by 500, both at the origin, give 800
    // by 500.
    const QRect area = boundArea_().intersected(whole);
    return area.isEmpty() ? whole : area;
}

namespace {
const char kSightProperty[] = "keyboardKeepsInSight";
}  // namespace

void IKeyboardFactory::keepInSight(QWidget* field, const QList<QWidget*>& widgets) {
    if (field == nullptr) {
        return;
    }
    QList<QPointer<QWidget>> kept;
    for (QWidget* widget : widgets) {
        kept.append(widget);
    }
    // The list travels with the field as a dynamic property that sightOf() reads back. A second
    // call replaces the first list, and an empty list still marks the field itself as something to
    // keep in sight.
    field->setProperty(kSightProperty, QVariant::fromValue(kept));
}

QList<QRect> IKeyboardFactory::sightOf(const QWidget* target) {
    QList<QRect> rects;
    for (const QWidget* w = target; w != nullptr; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QVariant kept = w->property(kSightProperty);
        if (!kept.isValid()) {
            continue;
        }
        // The edited line edit, the field around it and what was asked for.
        rects << globalRect(target);
        if (w != target) {
            rects << globalRect(w);
        }
        for (const QPointer<QWidget>& widget : kept.value<QList<QPointer<QWidget>>>()) {
            if (widget != nullptr && widget->isVisible()) {
                rects << globalRect(widget);
            }
        }
        break;
    }
    return rects;
}

QPoint IKeyboardFactory::clearOfSight(const QPoint& pos, const QWidget* target) const {
    const QList<QRect> sight = sightOf(target);
    if (sight.isEmpty()) {
        return pos;
    }
    const QSize size = frameGeometry().size();
    // How many of the widgets in sight the keyboard would cover at the place.
    auto covered = [&sight, size](const QPoint& at) {
        const QRect keyboard(at, size);
        int count = 0;
        for (const QRect& rect : sight) {
            count += keyboard.intersects(rect) ? 1 : 0;
        }
        return count;
    };
    if (covered(pos) == 0) {
        return pos;
    }
    QRect all;
    for (const QRect& rect : sight) {
        all |= rect;
    }
    const QRect field = globalRect(target);
    // QRect::bottom() is top + height - 1, hence the extra 1 in the sums below. For a field at top
    // 100 with height 30 and a keyboard 200 high, the place under it starts at 136 and the place
    // over it at -106.
    constexpr int kGap = 6;
    // Under all of it, over all of it, then under or over the field alone.
    const int tops[] = {all.bottom() + 1 + kGap, all.top() - kGap - size.height(), field.bottom() + 1 + kGap,
                        field.top() - kGap - size.height()};
    // The first place that covers nothing; else the one that leaves the field and most of the
    // rest in sight.
    QPoint best = pos;
    int least = covered(pos);
    for (int top : tops) {
        const QPoint at = keptInArea(QPoint(pos.x(), top));
        // Counted after the clamp, because pulling a place back into the area can push it onto a
        // widget it had cleared.
        const int count = covered(at);
        if (count == 0) {
            return at;
        }
        if (count < least && !QRect(at, size).intersects(field)) {
            best = at;
            least = count;
        }
    }
    return best;
}

QPoint IKeyboardFactory::keptInArea(const QPoint& pos) const {
    if (!boundArea_ || boundWidget_ == nullptr) {
        return pos;
    }
    // The whole window, its frame too, inside the area.
    const QRect b = boundRect();
    const QSize frame = frameGeometry().size();
    // The upper limit is applied first and the lower one last, so a frame wider than the area
    // still starts at its left edge. With an area from 0 to 800 and a frame of 300, x = 600
    // becomes 500.
    const int x = std::max(b.x(), std::min(pos.x(), b.x() + b.width() - frame.width()));
    const int y = std::max(b.y(), std::min(pos.y(), b.y() + b.height() - frame.height()));
    return QPoint(x, y);
}

QRect IKeyboardFactory::globalRect(const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

void IKeyboardFactory::sendKey(QWidget* receiver, int key, const QString& value) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, value, false, 1);
    QCoreApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, value, false, 1);
    QCoreApplication::sendEvent(receiver, &release);
}

// A focused line edit comes before the stored target, which serves when the focus is in neither
// kind of editor. With no widget at all the key is dropped, yet the result is true.
bool IKeyboardFactory::onKeyPressed(const int& key, const QString& value) {
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QPlainTextEdit*>(focus) != nullptr) {
        return deliverToPlainText(focus, key, value);
    }
    QWidget* widget = qobject_cast<QLineEdit*>(focus) != nullptr ? focus : targetWidget_.data();
    if (widget == nullptr) {
        return true;
    }
    if (qobject_cast<QLineEdit*>(widget) == nullptr) {
        return false;
    }
    deliverToLineEdit(widget, key, value);
    return true;
}

bool IKeyboardFactory::deliverToPlainText(QWidget* editor, int key, const QString& value) {
    // Tested by text and ahead of the codes, because the full keyboard's "." key sends
    // Qt::Key_unknown.
    if (value == QLatin1String(".")) {
        emit clickedPeriod(true);
        if (key != Qt::Key_Minus) {
            emit clickedMinus(false);
        }
        if (key != Qt::Key_Period) {
            emit clickedPeriod(false);
        }
        sendKey(editor, key, value);
    } else if (key == Qt::Key_Minus) {
        emit clickedMinus(true);
        emit clickedPeriod(false);
        sendKey(editor, key, value);
    } else if (key == Qt::Key_Enter) {
        // From here to Backspace no key event is sent: the editor's text changes only if a
        // listener of the signal changes it.
        emit clickedApply();
        hide();
    } else if (key == Qt::Key_Escape) {
        emit clickedCancel();
        hide();
    } else if (key == Qt::Key_Clear) {
        emit clickedClear();
    } else if (key == Qt::Key_Backspace) {
        emit clickedDelete();
    } else {
        emit clickedMinus(false);
        emit clickedPeriod(false);
        sendKey(editor, key, value);
    }
    return true;
}

void IKeyboardFactory::deliverToLineEdit(QWidget* widget, int key, const QString& value) {
    auto* edit = static_cast<QLineEdit*>(widget);
    switch (key) {
        case Qt::Key_Enter:
            edit->clearFocus();
            hide();
            break;
        case Qt::Key_Escape:
            // The text goes back before the focus leaves, so a slot on editingFinished() reads the
            // restored text, not the abandoned one.
            edit->setText(savedText_);
            savedText_.clear();
            edit->clearFocus();
            hide();
            break;
        case Qt::Key_Clear:
            edit->setText(QString());
            break;
        default:
            sendKey(edit, key, value);
            break;
    }
}

void IKeyboardFactory::placeNearTarget() {
    QWidget* target = targetWidget_;
    if (target == nullptr && QApplication::focusWidget() != nullptr) {
        target = QApplication::focusWidget()->focusWidget();
    }
    if (target == nullptr || boundWidget_ == nullptr) {
        return;
    }
    const QRect t = globalRect(target);
    const QRect b = boundRect();
    const int w = width();
    const int h = height();
    const int maxX = b.x() + b.width() - w;
    const int maxY = b.y() + b.height() - h;
    int x = std::max(t.x(), b.x());
    int y = std::max(t.y() + t.height() + 6, b.y());
    if (x + w > maxX && x > t.width() + w) {
        x -= t.width();
    }
    // Too close to the bottom: above the edited widget instead of under it.
    if (y + h > maxY && y > 3 * t.height() + h) {
        // For a widget at top 700 with height 30 and a keyboard 200 high, y drops from 736 to 446.
        // The keyboard then ends at 646, two widget heights less 6 above the widget.
        y -= 3 * t.height() + h;
    }
    move(clearOfSight(keptInArea(QPoint(x, y)), target));
    boundWidget_->update();
}

void IKeyboardFactory::moveWithin(const QPoint& pos) {
    if (boundWidget_ == nullptr) {
        move(pos);
        return;
    }
    const QRect b = boundRect();
    const int x = std::min(std::max(pos.x(), b.x() + 6), b.x() + b.width() - width());
    const int y = std::min(std::max(pos.y(), b.y()), b.y() + b.height() - height() - 6);
    move(keptInArea(QPoint(x, y)));
    boundWidget_->update();
}

void IKeyboardFactory::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeNearTarget();
}

void IKeyboardFactory::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    targetWidget_ = nullptr;
}

void IKeyboardFactory::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressPoint_ = event->pos();
    }
}

void IKeyboardFactory::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        // The press point is in the window's own coordinates. Pressed at (10, 10) and dragged to
        // (15, 10), a window at (100, 50) goes to (105, 50), which puts the pointer over (10, 10)
        // again.
        moveWithin(pos() + event->pos() - pressPoint_);
    }
    QWidget::mouseMoveEvent(event);
}

void IKeyboardFactory::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressPoint_ = QPoint();
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace Murak
