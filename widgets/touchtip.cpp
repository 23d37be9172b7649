#include "widgets/touchtip.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

namespace {

TouchTip* g_touchTip = nullptr;

// Room between the finger and the tip, so that the finger does not cover it.
constexpr int kFingerGap = 48;
// Room kept between the tip and the edges of the screen.
constexpr int kEdge = 8;
constexpr int kTipPixels = 20;
// What a screen of 1053 x 600 holds at that face, and more.
constexpr int kMostShownChars = 2000;

// The pointer's tool tips of Qt: hidden at once, so that only the touch tip shows.
QList<QLabel*> pointerTips() {
    QList<QLabel*> tips;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel")) {
            tips << static_cast<QLabel*>(window);
        }
    }
    return tips;
}

void hidePointerTips() {
    for (QLabel* tip : pointerTips()) {
        tip->hide();
    }
}

// Whether the widget is the viewport of a table, list or header.
bool isItemViewport(const QWidget* widget) {
    const auto* view =
        widget != nullptr ? qobject_cast<const QAbstractItemView*>(widget->parentWidget()) : nullptr;
    return view != nullptr && view->viewport() == widget;
}

// Whether a press the widget does not take goes on to its parent: a label, a bare frame.
bool passesPresses(const QWidget* widget) {
    const char* name = widget->metaObject()->className();
    return widget->testAttribute(Qt::WA_TransparentForMouseEvents) ||
           qobject_cast<const QLabel*>(widget) != nullptr || qstrcmp(name, "QWidget") == 0 ||
           qstrcmp(name, "QFrame") == 0;
}

// The widget whose release lands off it once the tip of the press was read, so that reading is
// no tap: the table, header or button the press went to; none for any other widget.
QWidget* liftTarget(QWidget* pressed) {
    for (QWidget* widget = pressed; widget != nullptr && !widget->isWindow();
         widget = widget->parentWidget()) {
        if (isItemViewport(widget) || qobject_cast<QAbstractButton*>(widget) != nullptr) {
            return widget;
        }
        if (!passesPresses(widget)) {
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace

QWidget* widgetShownAt(QWidget* root, QPoint& pos) {
    QWidget* widget = root;
    for (bool deeper = true; deeper;) {
        deeper = false;
        const QObjectList& children = widget->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto* child = qobject_cast<QWidget*>(*it);
            if (child != nullptr && !child->isWindow() && child->isVisible() &&
                child->geometry().contains(pos)) {
                pos -= child->pos();
                widget = child;
                deeper = true;
                break;
            }
        }
    }
    return widget;
}

TouchTip::TouchTip() : QObject(qApp) {
    hold_.setSingleShot(true);
    hold_.setInterval(kHoldMs);
    connect(&hold_, &QTimer::timeout, this, &TouchTip::held);
}

TouchTip::~TouchTip() {
    if (g_touchTip == this) {
        g_touchTip = nullptr;
    }
}

TouchTip* TouchTip::install() {
    if (g_touchTip == nullptr && qApp != nullptr) {
        g_touchTip = new TouchTip;
        qApp->installEventFilter(g_touchTip);
    }
    return g_touchTip;
}

TouchTip* TouchTip::instance() {
    return g_touchTip;
}

QString TouchTip::textAt(QWidget* widget, const QPoint& pos) {
    if (widget == nullptr) {
        return QString();
    }
    // The widget answers as it would answer a resting pointer: a tip of its own, the whole text
    // of a cut cell or title, or a parent's tip.
    QToolTip::hideText();
    hidePointerTips();
    QPoint at = pos;
    QWidget* target = widgetShownAt(widget, at);
    QHelpEvent help(QEvent::ToolTip, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &help);
    QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    if (text.isEmpty()) {
        for (QLabel* tip : pointerTips()) {
            if (tip->isVisible()) {
                text = tip->text();
            }
        }
    }
    QToolTip::hideText();
    hidePointerTips();
    return text;
}

bool TouchTip::isShown() const {
    return tip_ != nullptr && tip_->isVisible();
}

QString TouchTip::shownText() const {
    return isShown() ? tip_->text() : QString();
}

void TouchTip::close() {
    if (tip_ != nullptr) {
        tip_->hide();
        tip_->deleteLater();
        tip_ = nullptr;
    }
}

bool TouchTip::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* widget = qobject_cast<QWidget*>(watched);
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (widget == nullptr || mouse->button() != Qt::LeftButton) {
                break;
            }
            // The same press on its way up to the parents of the widget it was meant for.
            if (pressed_ != nullptr && mouse->globalPos() == pressGlobal_ &&
                mouse->timestamp() == lastPressTime_ &&
                (widget == pressed_ || widget->isAncestorOf(pressed_))) {
                break;
            }
            pressed(widget, mouse);
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (pressed_ != nullptr && (mouse->buttons() & Qt::LeftButton) != 0 &&
                (mouse->globalPos() - pressGlobal_).manhattanLength() > kSlopPixels) {
                // A drag (a scroll) is no hold.
                hold_.stop();
                close();
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !watched->isWidgetType()) {
                break;
            }
            // The release reaches the widget pressed first, then the parents it goes on to.
            if (watched == pressed_ || pressed_ == nullptr) {
                hold_.stop();
                liftOff_ = shownForPress_ && pressed_ != nullptr ? liftTarget(pressed_) : nullptr;
                close();
                shownForPress_ = false;
                pressed_ = nullptr;
            }
            // The release of a text that was read lands off it: it lets go without a tap. A button
            // first sees the finger slide off it, so that it lets go as it would then (a held one
            // hears its release: a jog stops).
            if (liftOff_ != nullptr && watched == liftOff_) {
                QWidget* target = liftOff_;
                liftOff_ = nullptr;
                if (qobject_cast<QAbstractButton*>(target) != nullptr) {
                    QMouseEvent slide(QEvent::MouseMove, QPointF(-1, -1), target->mapToGlobal(QPoint(-1, -1)),
                                      Qt::NoButton, mouse->buttons() | Qt::LeftButton, mouse->modifiers());
                    QCoreApplication::sendEvent(target, &slide);
                }
                mouse->setLocalPos(QPointF(-1, -1));
            }
            break;
        }
        default:
            break;
    }
    return false;
}

void TouchTip::pressed(QWidget* widget, QMouseEvent* event) {
    // A tap closes a tip still shown.
    close();
    shownForPress_ = false;
    liftOff_ = nullptr;
    pressed_ = widget;
    pressAt_ = event->pos();
    pressGlobal_ = event->globalPos();
    lastPressTime_ = event->timestamp();
    hold_.start();
}

void TouchTip::held() {
    if (pressed_ == nullptr || !pressed_->isVisible()) {
        return;
    }
    const QString text = textAt(pressed_, pressAt_);
    if (text.isEmpty()) {
        return;
    }
    shownForPress_ = true;
    showTip(text, pressGlobal_, pressed_);
}

void TouchTip::showTip(const QString& text, const QPoint& finger, QWidget* over) {
    close();
    tip_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    tip_->setObjectName(QStringLiteral("TouchTip"));
    tip_->setAttribute(Qt::WA_ShowWithoutActivating);
    tip_->setTextFormat(Qt::PlainText);
    QFont font = tip_->font();
    font.setPixelSize(kTipPixels);
    tip_->setFont(font);
    // No more than the screen can hold: a text from outside (an imported log, a file) may be long.
    tip_->setText(text.size() > kMostShownChars ? text.left(kMostShownChars) + QChar(0x2026) : text);
    tip_->ensurePolished();

    // On the screen of the window pressed, inside that window where it fits.
    QRect bounds = over->window()->frameGeometry();
    if (QScreen* screen = over->screen()) {
        bounds = bounds.intersected(screen->geometry());
    }
    if (bounds.width() < 100 || bounds.height() < 60) {
        bounds = over->screen() != nullptr ? over->screen()->geometry() : QRect(0, 0, 1053, 600);
    }
    bounds.adjust(kEdge, kEdge, -kEdge, -kEdge);
    const int width = std::min(tip_->sizeHint().width(), bounds.width());
    tip_->setWordWrap(true);
    tip_->setFixedWidth(width);
    const int height = std::min(tip_->heightForWidth(width), bounds.height());
    tip_->setFixedHeight(std::max(height, tip_->minimumSizeHint().height()));

    int x = finger.x() - width / 2;
    int y = finger.y() - kFingerGap - tip_->height();
    if (y < bounds.top()) {
        y = finger.y() + kFingerGap;
    }
    x = std::clamp(x, bounds.left(), std::max(bounds.left(), bounds.right() + 1 - width));
    y = std::clamp(y, bounds.top(), std::max(bounds.top(), bounds.bottom() + 1 - tip_->height()));
    tip_->move(x, y);
    tip_->show();
    tip_->raise();
}
