#include "shell/simulationwidget.h"

#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>

#include "app/main/globalmgr.h"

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
