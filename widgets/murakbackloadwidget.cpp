/*
 * Fills a page on its first show and runs a hook after each show. The factory's layout is
 * installed before loadWidgetComplete goes out, so its handlers find it in place.
 */
#include "widgets/murakbackloadwidget.h"

#include <QLayout>
#include <utility>

MurakBackLoadWidget::MurakBackLoadWidget(QWidget* parent, std::function<QLayout*()> layoutFactory,
                                         std::function<void()> showHook)
    : QWidget(parent), layoutFactory_(std::move(layoutFactory)), showHook_(std::move(showHook)) {}

MurakBackLoadWidget::~MurakBackLoadWidget() {
    // The hooks may refer to the page's children; they go before the widget does.
    showHook_ = nullptr;
    layoutFactory_ = nullptr;
}

void MurakBackLoadWidget::showEvent(QShowEvent* event) {
    if (!loaded_) {
        // Set before the factory runs, so a show nested inside the loading cannot build the
        // content twice.
        loaded_ = true;
        if (layoutFactory_) {
            if (QLayout* layout = layoutFactory_()) {
                setLayout(layout);
            }
        }
        emit loadWidgetComplete(this);
    }
    QWidget::showEvent(event);
    if (showHook_) {
        showHook_();
    }
    hidden_ = false;
}

void MurakBackLoadWidget::hideEvent(QHideEvent* event) {
    hidden_ = true;
    QWidget::hideEvent(event);
}
