#pragma once

#include <QString>
#include <QStringList>

// Element texts the program-data tests load and expect.
namespace valuetexts {

// `count` copies of the text.
inline QStringList repeated(const QString& text, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list << text;
    }
    return list;
}

// A point's 18 member texts: the leading ones, then "0".
inline QStringList pointTexts(const QStringList& leading) {
    QStringList texts = leading;
    while (texts.size() < 18) {
        texts << QStringLiteral("0");
    }
    return texts;
}

}  // namespace valuetexts
