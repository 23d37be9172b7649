#pragma once

// A translator of a handful of source texts of the context "QObject", as a loaded .qm file would
// translate them. Needs QtCore only.
#include <QHash>
#include <QString>
#include <QTranslator>
#include <utility>

namespace testsupport {

class WordTranslator : public QTranslator {
public:
    explicit WordTranslator(QHash<QString, QString> words) : words_(std::move(words)) {}

    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (qstrcmp(context, "QObject") != 0) {
            return QString();
        }
        return words_.value(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> words_;
};

}  // namespace testsupport
