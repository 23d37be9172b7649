/*
 * Fills a scrolling grid with labelled push buttons and reports a click as a position in the
 * managed list. addData only registers a button; its cell is assigned by layoutupdate, which
 * resetView also runs. That placement depends on list order and on which buttons are hidden, so it
 * has to run again after either changes.
 */
#include "pages/editor/orderexprdatawidget.h"

#include <QFrame>
#include <QGridLayout>
#include <QScrollBar>

#include "app/core/log.h"

OrderExprDataWidget::OrderExprDataWidget(QWidget* parent)
    : ScrollAreaWidget(parent, true, QStringLiteral("ScrollArea")) {
    keepLayoutOnResize_ = true;
    auto* grid = new QGridLayout;
    setContentLayout(grid, kButtonWidth, 0, 0, kSpacing);
    grid->setContentsMargins(0, kSpacing, 0, 0);
    grid->setSpacing(kSpacing);
}

OrderExprDataWidget::~OrderExprDataWidget() = default;

bool OrderExprDataWidget::addData(const QString& text) {
    auto* button = new QPushButton(text, contentFrame());
    button->setFixedSize(kButtonWidth, kButtonHeight);
    button->setObjectName(QStringLiteral("ExprEditorDataButton"));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    // A new child widget counts as hidden until it is shown, and layoutupdate would skip it.
    button->show();
    if (!isManaged(button)) {
        widgets_.push_back(button);
    }
    connect(button, &QPushButton::clicked, this, [this, button] { onClicked(button); });
    return true;
}

void OrderExprDataWidget::onClicked(QPushButton* button) {
    // Looked up at click time, so the number stays right if the list changed after the button was
    // added.
    const int index = managedIndex(button);
    if (index < 0) {
        LOG_WARN("[OrderExprDataWidget::addData] Target found at inexistence");
        return;
    }
    emit buttonClicked(index);
    LOG_DEBUG("[OrderExprDataWidget::addData] Target found at index = {} ", index);
}

void OrderExprDataWidget::layoutupdate() {
    auto* grid = qobject_cast<QGridLayout*>(contentLayout());
    if (grid == nullptr) {
        return;
    }
    // Deleting a layout item frees only its place in the grid; the button it held lives on.
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item;
    }
    int shown = 0;
    for (QPushButton* button : widgets_) {
        if (!button->isHidden()) {
            // The eighth shown button has shown = 7 and lands in row 1, column 2; hidden ones
            // leave no gap.
            grid->addWidget(button, shown / kColumns, shown % kColumns);
            ++shown;
        }
    }
    // Column 5, right of the last button column, takes the spare width.
    grid->setColumnStretch(kColumns, kSpacing);
    grid->setRowStretch(kButtonWidth / kColumns + 1, kButtonWidth);
}

void OrderExprDataWidget::resetView() {
    verticalScrollBar()->setValue(0);
    layoutupdate();
}
