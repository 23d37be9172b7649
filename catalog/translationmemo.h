#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

// The translations of the literal texts of a table, each looked up once while the table is built.
// Rows that share a text share one copy of the literal (the compiler keeps one of equal texts), so
// the literal's address is the key. Lives as long as one build: a language change makes a new one.
class TranslationMemo {
public:
    explicit TranslationMemo(int expected = 0) { done_.reserve(expected); }

    // The translation of source in the "QObject" context; empty for a null text.
    QString operator()(const char* source) {
        if (source == nullptr) {
            return QString();
        }
        auto it = done_.constFind(source);
        if (it == done_.constEnd()) {
            it = done_.insert(source, QCoreApplication::translate("QObject", source));
        }
        return *it;
    }

private:
    QHash<const char*, QString> done_;
};
