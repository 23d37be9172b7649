#pragma once
// What a shown window puts on the screen, counted the same way for the pendant's home screen and
// for the start-up benchmark's floor that stands in for it, so that the floor can be held to be
// alike: the visible widgets, push buttons, labels, and pictures (a button's icon or a label's
// pixmap). Header-only: the benchmark's floor program links none of the pendant's libraries.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <cstdio>

struct ScreenCensus {
    int visible = 0;
    int pushButtons = 0;
    int labels = 0;
    int pictures = 0;
};

inline ScreenCensus screenCensus(const QWidget* window) {
    ScreenCensus census;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow()) {
            continue;
        }
        ++census.visible;
        if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            census.pushButtons += qobject_cast<const QPushButton*>(w) != nullptr ? 1 : 0;
            census.pictures += button->icon().isNull() ? 0 : 1;
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            ++census.labels;
            census.pictures += label->pixmap(Qt::ReturnByValue).isNull() ? 0 : 1;
        }
    }
    return census;
}

// One "TOLVANE_SCREEN visible=<n> buttons=<n> labels=<n> pictures=<n>" line on standard output.
inline void printScreenCensus(const QWidget* window) {
    const ScreenCensus census = screenCensus(window);
    std::printf("TOLVANE_SCREEN visible=%d buttons=%d labels=%d pictures=%d\n", census.visible,
                census.pushButtons, census.labels, census.pictures);
}
