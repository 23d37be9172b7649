#include "shell/simulationwidget.h"

#include <QApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>
#include <algorithm>

#include "app/main/globalmgr.h"
#include "widgets/fullscreendialog.h"

const std::vector<SimulationWidget::Key>& SimulationWidget::keys() {
    // Rows 1 to 6 jog axes 1 to 6; user key 1 shares the minus key's look.
    static const std::vector<Key> list = [] {
        std::vector<Key> keys = {{0, 0, 1, "btnSimulationStart", 1}, {0, 1, 1, "btnSimulationStop", 2}};
        for (int row = 1; row <= 6; ++row) {
            keys.push_back({row, 0, 1, "btnSimulationAdd", static_cast<std::uint16_t>(10004 + row)});
            keys.push_back({row, 1, 1, "btnSimulationReduce", static_cast<std::uint16_t>(20004 + row)});
        }
        keys.push_back({7, 0, 2, "btnSimulationLightning", 19});
        keys.push_back({8, 0, 1, "btnSimulationReduce", 13});
        keys.push_back({8, 1, 1, "btnSimulationTwo", 14});
        keys.push_back({9, 0, 1, "btnSimulationThree", 15});
        keys.push_back({9, 1, 1, "btnSimulationFour", 16});
        return keys;
    }();
    return list;
}

SimulationWidget::SimulationWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("simulation");
    auto* grid = new QGridLayout(this);
    for (const Key& key : keys()) {
        auto* button = new QPushButton(this);
        button->setObjectName(key.objectName);
        button->setProperty("keyCode", key.code);
        if (key.row >= 1 && key.row <= 6) {
            // The jog pairs' pictures name their axes, chosen by this property in the style sheet.
            button->setProperty("axis", key.row);
        }
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(key.columnSpan == 2 ? QSize(221, 40) : QSize(100, 40));
        grid->addWidget(button, key.row, key.column, 1, key.columnSpan, Qt::AlignCenter);
        const std::uint16_t code = key.code;
        connect(
            button, &QPushButton::pressed, this, [this, code] { emit VirtulKeyPressed(code, true); },
            Qt::DirectConnection);
        connect(
            button, &QPushButton::released, this, [this, code] { emit VirtulKeyPressed(code, false); },
            Qt::DirectConnection);
    }
    connect(GlobalMgr::getInstance(), &GlobalMgr::reload_qss, this, [this] {
        style()->unpolish(this);
        style()->polish(this);
    });
    qApp->installEventFilter(this);
}

QPushButton* SimulationWidget::keyAt(const QPoint& global) const {
    if (!isVisible()) {
        return nullptr;
    }
    for (QPushButton* key : findChildren<QPushButton*>()) {
        if (key->isVisible() && key->isEnabled() &&
            QRect(key->mapToGlobal(QPoint(0, 0)), key->size()).contains(global)) {
            return key;
        }
    }
    return nullptr;
}

void SimulationWidget::touchKey(QPushButton* key, bool press) {
    const QPoint middle = key->rect().center();
    QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, middle,
                      key->mapToGlobal(middle), Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(key, &event);
}

void SimulationWidget::keepOffKeys(QWidget* popup) const {
    if (!isVisible()) {
        return;
    }
    const QRect keys(mapToGlobal(QPoint(0, 0)), size());
    const QRect screen = FullscreenDialog::screenGeometry();
    const QRect at = popup->frameGeometry();
    const bool overEdge = at.left() <= screen.right() && at.right() > screen.right();
    if (screen.isEmpty() || (!at.intersects(keys) && !overEdge)) {
        return;
    }
    // The screen is left of the keys: the pop-up ends at its edge, and starts no further left than it.
    const int shift = std::max(screen.right() - at.right(), screen.left() - at.left());
    popup->move(popup->pos() + QPoint(shift, 0));
}

bool SimulationWidget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && watched->isWidgetType()) {
        // A pop-up (a menu, a drop-down's list, completions, a tip) opens on the screen, never over
        // the keys beside it: a tap there is the key's.
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::WindowType kind = widget->windowType();
        if (widget->isWindow() && (kind == Qt::Popup || kind == Qt::ToolTip)) {
            keepOffKeys(widget);
        }
        return QWidget::eventFilter(watched, event);
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return QWidget::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonPress) {
        // An open pop-up takes every press, the keys' too: it closes, and the key is pressed.
        QWidget* popup = QApplication::activePopupWidget();
        QPushButton* key = popup != nullptr ? keyAt(mouse->globalPos()) : nullptr;
        if (key == nullptr || watched == key) {
            return QWidget::eventFilter(watched, event);
        }
        while (QWidget* open = QApplication::activePopupWidget()) {
            // Closed here: the press it would replay on the key is the one given below.
            open->setAttribute(Qt::WA_NoMouseReplay);
            open->close();
            if (QApplication::activePopupWidget() == open) {
                break;
            }
        }
        takenKey_ = key;
        touchKey(key, true);
        return true;
    }
    // The release of a held key, gone to another widget (a pop-up that opened meanwhile).
    QPushButton* held = takenKey_;
    if (held == nullptr) {
        for (QPushButton* key : findChildren<QPushButton*>()) {
            if (key->isDown()) {
                held = key;
            }
        }
    }
    if (held == nullptr || watched == held) {
        takenKey_ = nullptr;
        return QWidget::eventFilter(watched, event);
    }
    takenKey_ = nullptr;
    touchKey(held, false);
    return true;
}

QPushButton* SimulationWidget::button(std::uint16_t code) const {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->property("keyCode").toUInt() == code) {
            return button;
        }
    }
    return nullptr;
}

void SimulationWidget::paintEvent(QPaintEvent* event) {
    // A plain widget draws its style-sheet background only when asked to.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
