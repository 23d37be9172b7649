#pragma once

#include <QStringList>

// The pictures of a control whose choices have a selected and an unselected look; element i of
// both lists belongs to choice i.
struct IconListPair {
    QStringList onIcons;
    QStringList offIcons;

    friend bool operator==(const IconListPair& a, const IconListPair& b) {
        return a.onIcons == b.onIcons && a.offIcons == b.offIcons;
    }
    friend bool operator!=(const IconListPair& a, const IconListPair& b) { return !(a == b); }
};
