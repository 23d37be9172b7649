#pragma once

#include <QString>
#include <QVariant>

namespace Murak {

// One mode of a key: what it sends and what it shows. A kind of 0 is derived from the text when
// the key is built (1 lower-case letter, 2 upper-case letter, 3 anything else).
struct KeyMode {
    KeyMode() = default;
    KeyMode(int key, const QString& text, int stretch, const QVariant& value, int kind, quint8 styleIndex)
        : key(key), text(text), stretch(stretch), value(value), kind(kind), styleIndex(styleIndex) {}

    int key = 0;
    QString text;
    int stretch = 0;
    QVariant value;
    int kind = 0;
    quint8 styleIndex = 0;
};

}  // namespace Murak
